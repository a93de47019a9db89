// The standard error box: errors escaping event handlers are shown, and the
// program goes on.
#include "ErrorBox.h"
#include "support/ModalAnswer.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace brickvault;
using brickvault::testing::ModalAnswer;
using brickvault::testing::SeenBox;

TEST(StandardErrorBox, AppendsAFullStopAfterLettersOnly)
{
    EXPECT_EQ(StandardErrorText("Read beyond end of file"), "Read beyond end of file.");
    EXPECT_EQ(StandardErrorText("I/O error 5"), "I/O error 5.");
    EXPECT_EQ(StandardErrorText("Done."), "Done.");
    EXPECT_EQ(StandardErrorText("Really!"), "Really!");
    EXPECT_EQ(StandardErrorText("(a)"), "(a)");
    EXPECT_EQ(StandardErrorText(""), "");
}

TEST(StandardErrorBox, AnErrorEscapingAnEventHandlerIsShownAndTheProgramGoesOn)
{
    SeenBox seen;
    ModalAnswer answer({ModalAnswer::PressButton(QMessageBox::Ok, &seen)});
    bool laterEventRan = false;
    QTimer::singleShot(0, [] { throw std::runtime_error("Disk full"); });
    QTimer::singleShot(50, [&] { laterEventRan = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return laterEventRan && answer.allAnswered(); }, 5000));
    EXPECT_EQ(seen.title, "Brickvault");
    EXPECT_EQ(seen.text, "Disk full.");
    EXPECT_EQ(seen.icon, int(QMessageBox::Critical));
    EXPECT_TRUE(laterEventRan);
}

TEST(StandardErrorBox, RunHandlerShowsTheErrorAndReturns)
{
    SeenBox seen;
    ModalAnswer answer({ModalAnswer::PressButton(QMessageBox::Ok, &seen)});
    RunHandler([] { throw std::runtime_error("File access denied"); });
    EXPECT_TRUE(answer.allAnswered());
    EXPECT_EQ(seen.text, "File access denied.");
}

// Right after a dialog closes no window may be active yet; the box still
// belongs to the main window, so that a window system that places a box by
// its owner puts it over the game.
TEST(StandardErrorBox, WithNoWindowActiveTheBoxBelongsToTheOpenMainWindow)
{
    QMainWindow main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    {
        // Once a dialog has closed, no window is active here until the
        // window system says so.
        QDialog dialog(&main);
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        dialog.exec();
    }
    QWidget* owner = nullptr;
    ModalAnswer answer({[&](QWidget* modal) {
        owner = modal->parentWidget();
        return ModalAnswer::PressButton(QMessageBox::Ok)(modal);
    }});
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    ShowStandardErrorBox("Disk full");
    EXPECT_TRUE(answer.allAnswered());
    EXPECT_EQ(owner, &main);
}
