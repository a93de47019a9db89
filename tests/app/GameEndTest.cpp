// The end of a game: name entry, the table, online submission.
#include "ProgramFixture.h"
#include "RecordingServer.h"
#include "SpinEdit.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

using namespace brickvault;
using namespace brickvault::testing;

namespace {

class GameEnd : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        StartAndDismissNotice();
        Mainform->game().SoundOn = false; // keeps the many locks quick
    }

    // Types into the name dialog and presses one of its buttons.
    static ModalAnswer::Step AnswerNameDialog(const char* typed, bool add)
    {
        return [typed, add](QWidget* modal) {
            auto* dialog = qobject_cast<THighscorenameDlg*>(modal);
            if (!dialog)
                return false;
            QTest::keyClicks(dialog->HighscoreName, typed);
            (add ? dialog->OKBtn : dialog->Button1)->click();
            return true;
        };
    }

    // Sees the high-score window and closes it.
    ModalAnswer::Step CloseHighScoreWindow()
    {
        return [this](QWidget* modal) {
            if (modal != highscoresfrm)
                return false;
            tableShown = true;
            tableImage = highscoresfrm->HighscoresImg->image().copy();
            modal->close();
            return true;
        };
    }

    // Ends the running game on the next Down key, with the given score.
    void EndGameWithPoints(int points)
    {
        QTest::keyClick(Mainform, Qt::Key_F2);
        FillWellToTheTop();
        Mainform->game().Points = points - 1; // the Down key adds the last point
        QTest::keyClick(Mainform, Qt::Key_Down);
    }

    bool tableShown = false;
    QImage tableImage;
};

} // namespace

TEST_F(GameEnd, AWholeGameEntersItsNameSendsItThroughTheProxyAndShowsTheTable)
{
    RecordingServer proxy;
    DlgOnlineScore->ChkBoxAutomaticSubmit->click();
    DlgOnlineScore->chkboxUseProxy->click();
    DlgOnlineScore->editProxyServer->setText("127.0.0.1");
    DlgOnlineScore->SpinPort->setValue(proxy.port());

    ModalAnswer answers({AnswerNameDialog("Ab-c 1!", true), CloseHighScoreWindow()}, 60000);
    QTest::keyClick(Mainform, Qt::Key_F2);
    for (int press = 0; press < 3000 && Mainform->game().Playing; ++press)
        QTest::keyClick(Mainform, Qt::Key_Down);
    ASSERT_FALSE(Mainform->game().Playing);
    ASSERT_TRUE(answers.allAnswered());

    const int points = Mainform->game().Points;
    EXPECT_GT(points, 0);
    EXPECT_EQ(HighscorenameDlg->PointsLabel->text(), QString("Points: %1").arg(points));
    EXPECT_EQ(Mainform->HighScores[1].Name(), "Abc 1"); // the hyphen and "!" were dropped
    EXPECT_EQ(Mainform->HighScores[1].Score(), points);
    EXPECT_EQ(Mainform->HighScores[2].Name(), "Nobody");
    EXPECT_EQ(HighscorenameDlg->HighscoreName->text(), "") << "cleared after an entry";

    EXPECT_EQ(proxy.connections, 1);
    // The program here is built for the score server at LOOPBACK_SERVER;
    // the Host line names its host alone.
    const QString server = QStringLiteral(LOOPBACK_SERVER);
    EXPECT_EQ(QString::fromLatin1(proxy.received).toStdString(),
              QString("GET %2/php/score.php/?action=add"
                      "&game=Brickvault&name=Abc%201&score=%1 HTTP/1.0\r\n"
                      "Proxy-Connection: Keep-Alive\r\n"
                      "Host: %3\r\n"
                      "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"
                      "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n"
                      "Referer: Harbrook Highscore submit\r\n"
                      "Content-type: application/x-www-form-urlencoded\r\n"
                      "\r\n").arg(points).arg(server, QUrl(server).host())
                  .toStdString());

    ASSERT_TRUE(tableShown);
    // Row 1 carries text; row 10 is at y = 210; below the rows the field is clean.
    EXPECT_NE(tableImage.copy(0, 21, 328, 16), highscoresfrm->HighscoresBackupimg.copy(0, 21, 328, 16));
    EXPECT_EQ(tableImage.copy(0, 232, 328, 12), highscoresfrm->HighscoresBackupimg.copy(0, 232, 328, 12));
}

TEST_F(GameEnd, DontAddItInsertsNothingSendsNothingAndKeepsTheTypedName)
{
    DlgOnlineScore->ChkBoxAutomaticSubmit->click();
    ModalAnswer answers({AnswerNameDialog("Zed", false)});
    EndGameWithPoints(300);
    ASSERT_TRUE(answers.allAnswered());
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no table, no submission";
    EXPECT_EQ(Mainform->HighScores[1].Name(), "Nobody");
    EXPECT_EQ(HighscorenameDlg->HighscoreName->text(), "Zed");
}

TEST_F(GameEnd, AfterDontAddItTheNextPromptTypesIntoTheNameAndReturnAddsIt)
{
    DlgOnlineScore->ChkBoxOnlineSubmit->click(); // no submission, no question
    {
        // "Don't Add it" pressed with Return while the focus is on it.
        ModalAnswer answers({[](QWidget* modal) {
            auto* dialog = qobject_cast<THighscorenameDlg*>(modal);
            if (!dialog)
                return false;
            QTest::keyClicks(dialog->HighscoreName, "Zed");
            dialog->Button1->setFocus();
            QTest::keyClick(dialog->Button1, Qt::Key_Return);
            return true;
        }});
        EndGameWithPoints(300);
        ASSERT_TRUE(answers.allAnswered());
        ASSERT_EQ(Mainform->HighScores[1].Name(), "Nobody");
    }
    Activate(); // nothing is active after a modal dialog on this platform

    QWidget* focus = nullptr;
    QString selected;
    ModalAnswer answers({[&](QWidget* modal) {
                             auto* dialog = qobject_cast<THighscorenameDlg*>(modal);
                             if (!dialog)
                                 return false;
                             focus = dialog->focusWidget();
                             selected = dialog->HighscoreName->selectedText();
                             QTest::keyClicks(focus, "Bob");
                             QTest::keyClick(focus, Qt::Key_Return);
                             return true;
                         },
                         CloseHighScoreWindow()});
    EndGameWithPoints(400);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(focus, HighscorenameDlg->HighscoreName);
    EXPECT_EQ(selected, "Zed") << "the kept name, selected so that typing replaces it";
    EXPECT_EQ(Mainform->HighScores[1].Name(), "Bob");
    EXPECT_EQ(Mainform->HighScores[1].Score(), 400);
    EXPECT_TRUE(tableShown);
}

TEST_F(GameEnd, AnEmptyNameIsLikeDontAddIt)
{
    ModalAnswer answers({AnswerNameDialog("", true)});
    EndGameWithPoints(300);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(Mainform->HighScores[1].Score(), 0);
}

TEST_F(GameEnd, AScoreThatDoesNotEnterShowsNothing)
{
    for (int rank = 1; rank <= 10; ++rank)
        Mainform->HighScores[rank].SetScore(1000);
    bool sawModal = false;
    ModalAnswer watch({[&](QWidget* modal) { sawModal = true; modal->close(); return true; }}, 500);
    EndGameWithPoints(1000); // equal to rank 10: does not enter
    QTest::qWait(200);
    EXPECT_FALSE(sawModal);
    EXPECT_FALSE(Mainform->game().Playing);
}

TEST_F(GameEnd, AnsweringNoToTheQuestionSendsNothingButShowsTheTable)
{
    RecordingServer server;
    DlgOnlineScore->chkboxUseProxy->click();
    DlgOnlineScore->editProxyServer->setText("127.0.0.1");
    DlgOnlineScore->SpinPort->setValue(server.port());
    SeenBox question;
    ModalAnswer answers({AnswerNameDialog("Bo", true),
                         ModalAnswer::PressButton(QMessageBox::No, &question),
                         CloseHighScoreWindow()});
    EndGameWithPoints(250);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(question.title, "Online score submitting");
    EXPECT_EQ(question.icon, int(QMessageBox::NoIcon));
    EXPECT_TRUE(question.text.endsWith("\nDo you want to submit your score to the online "
                                       "highscore list now?"));
    EXPECT_EQ(server.connections, 0);
    EXPECT_TRUE(tableShown);
    EXPECT_EQ(Mainform->HighScores[1].Name(), "Bo");
    EXPECT_EQ(Mainform->HighScores[1].Score(), 250);
}

TEST_F(GameEnd, WithoutAProxyTheProxySettingsAreClearedBeforeSending)
{
    DlgOnlineScore->editProxyServer->setText("10.0.0.1"); // filled in, but not used
    DlgOnlineScore->SpinPort->setValue(8080);
    ModalAnswer answers({AnswerNameDialog("Cy", true), ModalAnswer::PressButton(QMessageBox::No),
                         CloseHighScoreWindow()});
    EndGameWithPoints(120);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(FrmSubmittingscore->HTTP.Proxy, "");
    EXPECT_EQ(FrmSubmittingscore->HTTP.ProxyPort, 0);
    EXPECT_EQ(FrmSubmittingscore->PlayerName, "Cy");
    EXPECT_EQ(FrmSubmittingscore->Score, 120);
}
