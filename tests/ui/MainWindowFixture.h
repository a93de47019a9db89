#pragma once
// A main window with a reproducible game, created as at start-up.

#include "MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace brickvault::testing {

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<MainWindow>(std::make_unique<FixedSeedRandom>(12345));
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

    std::unique_ptr<MainWindow> window;
};

} // namespace brickvault::testing
