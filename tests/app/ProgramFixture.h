#pragma once
// The whole program in this process: its seven windows created and
// destroyed as at start-up and shutdown, in a fresh temporary working folder.

#include "AboutBox.h"
#include "GameProgram.h"
#include "HighScoresWindow.h"
#include "MainWindow.h"
#include "NameDialog.h"
#include "OnlineScoresNotice.h"
#include "OnlineSettingsDialog.h"
#include "SubmitWindow.h"
#include "support/ModalAnswer.h"

#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QPushButton>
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
        Stop();
        QDir::setCurrent(previousFolder);
    }

    // Creates the windows with a reproducible game and shows the main
    // window, which may bring up the first-run notice.
    void Start()
    {
        program = std::make_unique<GameProgram>(std::make_unique<FixedSeedRandom>(2024));
        mainWindow().show();
    }

    // Makes the main window active, so that its menu shortcuts work.
    void Activate()
    {
        mainWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    }

    // Starts, answers the first-run notice with OK and activates the window.
    void StartAndDismissNotice()
    {
        ModalAnswer notice({ModalAnswer::PressButton(QMessageBox::Ok)});
        Start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return notice.allAnswered(); }, 5000));
        Activate();
    }

    // Shuts the program down. It stays reachable through `program` until its
    // shutdown is over, so that a test can look at the windows from an error
    // box shown during it.
    void Stop()
    {
        delete program.get();
        program.release();
    }

    MainWindow& mainWindow() { return program->mainWindow(); }

    // Works the online settings dialog as the player does: Setup opens it,
    // `whileOpen` looks at or changes its controls, and OK closes it.
    void InOnlineSettingsDialog(const std::function<void(OnlineSettingsDialog&)>& whileOpen)
    {
        ModalAnswer answer({[&](QWidget* modal) {
            auto* dialog = qobject_cast<OnlineSettingsDialog*>(modal);
            if (!dialog || !dialog->isVisible())
                return false;
            whileOpen(*dialog);
            dialog->okButton->click();
            return true;
        }});
        const bool wasActive = mainWindow().isActiveWindow();
        mainWindow().Run(Command::OnlineSetup);
        ASSERT_TRUE(answer.allAnswered()) << "the settings dialog did not open";
        // The menu's shortcuts reach the main window once it is active again.
        if (wasActive)
            Activate();
    }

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
        Game& game = mainWindow().game();
        for (int y = 2; y < kWellHeight; ++y)
            for (int x = 0; x < kWellWidth; ++x)
                game.playField[x][y] = x == (y % 2) ? 0 : 3;
        game.blockY = 0;
    }

    std::unique_ptr<GameProgram> program;
    QTemporaryDir folder;
    QString previousFolder;
};

} // namespace brickvault::testing
