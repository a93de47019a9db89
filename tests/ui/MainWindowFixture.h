#pragma once
// A main window with a reproducible game, created as at start-up, with the
// music and the sound off until a test switches them on.

#include "MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace brickvault::testing {

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings.musicOn = false;
        settings.soundOn = false;
        window = std::make_unique<MainWindow>(settings, std::make_unique<FixedSeedRandom>(12345));
    }
    void TearDown() override { window.reset(); }

    // Shows the window and makes it active, so that menu shortcuts reach it.
    void ShowActive()
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    Game& game() { return window->game(); }

    Settings settings;
    std::unique_ptr<MainWindow> window;
};

} // namespace brickvault::testing
