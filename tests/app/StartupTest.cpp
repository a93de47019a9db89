// Start-up, the first-run notice and shutdown of the whole program.
#include "ProgramFixture.h"
#include "Unit5.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace brickvault;
using namespace brickvault::testing;

namespace {

class Startup : public ProgramFixture {};

QByteArray DefaultRecord()
{
    QByteArray record(28, '\0');
    record[0] = 6;
    record.replace(1, 6, "Nobody");
    return record;
}

} // namespace

TEST_F(Startup, FirstStartShowsTheNoticeOnceAndLeavesDefaultFiles)
{
    SeenBox notice;
    {
        ModalAnswer answer({ModalAnswer::PressButton(QMessageBox::Ok, &notice)});
        Start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.allAnswered(); }, 5000));
    }
    EXPECT_EQ(notice.title, "Brickvault First run");
    EXPECT_EQ(notice.icon, int(QMessageBox::NoIcon));
    EXPECT_TRUE(notice.text.startsWith("Brickvault has the possibility to submit your highscores "
                                       "to the harbrook Brickvault Highscore list!\n"));
    EXPECT_TRUE(notice.text.endsWith("(it's enabled by default!).\n\nNote: You will see this "
                                     "message only once!"));
    // The defaults before any file exists.
    EXPECT_TRUE(Mainform->Musicon1->isChecked());
    EXPECT_TRUE(Mainform->Soundon1->isChecked());
    EXPECT_TRUE(DlgOnlineScore->ChkBoxOnlineSubmit->isChecked());
    EXPECT_FALSE(DlgOnlineScore->editProxyServer->isEnabled());
    EXPECT_EQ(Mainform->HighScores[10].Name(), "Nobody");
    Stop();

    EXPECT_EQ(ReadFile("settings.dat"),
              "[brickvault]\r\nmusicon=1\r\nsoundon=1\r\nFirststarted=0\r\n"
              "Online score submitting=1\r\nAutomatic Submitting=0\r\nUse Proxy=0\r\n"
              "Proxy server=\r\nProxy port=1\r\n");
    EXPECT_EQ(ReadFile("highscore.dat"), DefaultRecord().repeated(10));

    // The second start shows no notice.
    Start();
    QTest::qWait(300);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Startup, ADamagedHighScoreFileShowsTheErrorAndStartUpGoesOn)
{
    QByteArray bytes = DefaultRecord().repeated(3);
    bytes += QByteArray(16, 'x');
    WriteFile("highscore.dat", bytes);
    SeenBox error;
    ModalAnswer answer({ModalAnswer::PressButton(QMessageBox::Ok, &error),
                        ModalAnswer::PressButton(QMessageBox::Ok)});
    Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.allAnswered(); }, 5000));
    EXPECT_EQ(error.title, "Brickvault");
    EXPECT_EQ(error.text, "Read beyond end of file.");
    EXPECT_EQ(Mainform->HighScores[3].Name(), "Nobody");
    EXPECT_EQ(Mainform->HighScores[5].Name(), "");
    // The program goes on: the settings dialog was created and loaded after it.
    ASSERT_NE(DlgOnlineScore, nullptr);
    EXPECT_TRUE(DlgOnlineScore->ChkBoxOnlineSubmit->isChecked());
    Stop();
    EXPECT_EQ(ReadFile("highscore.dat").size(), 280);
}

TEST_F(Startup, SettingsAndTableChangedInARunAreThereAtTheNextStart)
{
    StartAndDismissNotice();
    DlgOnlineScore->chkboxUseProxy->click();
    DlgOnlineScore->editProxyServer->setText("proxy.example");
    Mainform->HighScores.InsertAt(1, "Ann", 900);
    Stop();

    Start();
    EXPECT_TRUE(DlgOnlineScore->chkboxUseProxy->isChecked());
    EXPECT_TRUE(DlgOnlineScore->editProxyServer->isEnabled());
    EXPECT_EQ(DlgOnlineScore->editProxyServer->text(), "proxy.example");
    EXPECT_EQ(Mainform->HighScores[1].Name(), "Ann");
    EXPECT_EQ(Mainform->HighScores[1].Score(), 900);
}

TEST_F(Startup, ExitDuringAGameAbandonsItAndWritesTheTableUnchanged)
{
    StartAndDismissNotice();
    QTest::keyClick(Mainform, Qt::Key_F2);
    ASSERT_TRUE(Mainform->game().Playing);
    Mainform->game().Points = 5000; // would enter the table if the game ended
    Mainform->Exit1->trigger();
    EXPECT_FALSE(Mainform->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no name prompt";
    Stop();
    EXPECT_EQ(ReadFile("highscore.dat"), DefaultRecord().repeated(10));
}

TEST_F(Startup, AFailedSaveAtExitShowsTheErrorAndShutdownGoesOn)
{
    StartAndDismissNotice();
    Stop();
    ASSERT_TRUE(QFile::setPermissions(folder.filePath("highscore.dat"), QFile::ReadOwner));
    const QByteArray before = ReadFile("highscore.dat");

    Start();
    Mainform->HighScores.InsertAt(1, "Lost", 77);
    SeenBox error;
    ModalAnswer answer({ModalAnswer::PressButton(QMessageBox::Ok, &error)});
    Stop();
    EXPECT_TRUE(answer.allAnswered());
    EXPECT_EQ(error.text, "File access denied.");
    EXPECT_EQ(Mainform, nullptr) << "shutdown went on";
    EXPECT_EQ(ReadFile("highscore.dat"), before);
    EXPECT_TRUE(ReadFile("settings.dat").contains("Firststarted=0")) << "settings were written first";
}
