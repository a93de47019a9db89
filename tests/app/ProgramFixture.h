#pragma once
// The whole program in this process: its seven windows created and
// destroyed as at start-up and shutdown, in a fresh temporary working folder.

#include "Startup.h"
#include "Unit1.h"
#include "support/ModalAnswer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace brickvault::testing {

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }

    void TearDown() override
    {
        if (Mainform)
            DestroyWindows();
        QDir::setCurrent(previousFolder);
    }

    // Creates the windows with a reproducible game and shows the main
    // window, which may bring up the first-run notice.
    void Start()
    {
        CreateWindows(std::make_unique<FixedSeedRandom>(2024));
        Mainform->show();
    }

    // Makes the main window active, so that its menu shortcuts work.
    void Activate()
    {
        Mainform->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Mainform));
    }

    // Starts, answers the first-run notice with OK and activates the window.
    void StartAndDismissNotice()
    {
        ModalAnswer notice({ModalAnswer::PressButton(QMessageBox::Ok)});
        Start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return notice.allAnswered(); }, 5000));
        Activate();
    }

    void Stop() { DestroyWindows(); }

    QByteArray ReadFile(const QString& name) const
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A well so full that the next lock ends the game.
    void FillWellToTheTop()
    {
        Game& game = Mainform->game();
        for (int y = 2; y < kWellHeight; ++y)
            for (int x = 0; x < kWellWidth; ++x)
                game.PlayField[x][y] = x == (y % 2) ? 0 : 3;
        game.BlockY = 0;
    }

    QTemporaryDir folder;
    QString previousFolder;
};

} // namespace brickvault::testing
