// The game-end procedure: a score that enters the table asks for a name,
// is inserted, may be sent to the score server, and the table is shown.
#include "Unit1.h"

#include "AnsiText.h"
#include "ScoreServer.h"
#include "SpinEdit.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

using namespace brickvault;

namespace {

const QString kSubmitQuestion = QStringLiteral(
    "Brickvault has the possibitly to submit your Highscore to the Harbrook online highscore "
    "list.\n"
    "If you want to submit the score automaticly everytime or disable online highscore "
    "submitting or if u don't have internet,\n"
    "then you can set these settings in online highscores - setup menu.\n"
    "If you use a proxy server you will have to specify it there also!\n"
    "Do you want to submit your score to the online highscore list now?");

// Asks whether to send the score now; no icon, Yes and No.
bool PlayerWantsToSubmit(QWidget* parent)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Online score submitting"),
                    kSubmitQuestion, QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void TMainform::GameEnded()
{
    // At shutdown the dialogs go before the main window and its saves: a
    // game that ends then has no dialog to ask with, and its score is not
    // entered.
    if (!HighscorenameDlg)
        return;
    if (HighScoreRank() == -1)
        return;
    HighscorenameDlg->PointsLabel->setText(QStringLiteral("Points: %1").arg(game_.Points));
    if (game_.SoundOn)
        PlaySound("congrats.wav", SoundWait::Async);
    if (HighscorenameDlg->exec() != QDialog::Accepted)
        return;
    const QString name = HighscorenameDlg->HighscoreName->text();
    if (name.isEmpty())
        return;
    if (!FrmSubmittingscore || !DlgOnlineScore || !highscoresfrm)
        return;

    HighScores.InsertAt(HighScoreRank(), ToAnsi(name), game_.Points);

    FrmSubmittingscore->Score = game_.Points;
    FrmSubmittingscore->PlayerName = name;
    FrmSubmittingscore->GameName = QStringLiteral("Brickvault");
    FrmSubmittingscore->ScoreURL = QString::fromLatin1(kScoreServerBaseAddress) + kScoreScriptPath;
    HighscorenameDlg->HighscoreName->clear(); // the next prompt starts empty

    if (DlgOnlineScore->ChkBoxOnlineSubmit->isChecked()) {
        HttpClient& http = FrmSubmittingscore->HTTP;
        if (DlgOnlineScore->chkboxUseProxy->isChecked()) {
            http.Proxy = DlgOnlineScore->editProxyServer->text();
            http.ProxyPort = DlgOnlineScore->SpinPort->value();
        } else {
            http.Proxy.clear();
            http.ProxyPort = 0;
        }
        if (DlgOnlineScore->ChkBoxAutomaticSubmit->isChecked() || PlayerWantsToSubmit(this))
            FrmSubmittingscore->exec();
    }
    highscoresfrm->exec();
}
