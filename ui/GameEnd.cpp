#include "GameEnd.h"

#include "AnsiText.h"
#include "GameView.h"
#include "HighScoresWindow.h"
#include "NameDialog.h"
#include "ScoreServer.h"
#include "SubmitWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace brickvault {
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

GameEnd::GameEnd(HighScoreTable& table, const OnlineSettings& online, Windows windows,
                 GameView& sounds, QWidget* parent)
    : table_(table), online_(online), windows_(windows), sounds_(sounds), parent_(parent)
{
}

void GameEnd::Run(int points, bool soundOn)
{
    if (table_.Rank(points) == -1)
        return;
    NameDialog& dialog = windows_.name;
    dialog.pointsLabel->setText(QStringLiteral("Points: %1").arg(points));
    if (soundOn)
        sounds_.PlaySound("congrats.wav", SoundWait::Async);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.nameField->text();
    if (name.isEmpty())
        return;

    table_.InsertAt(table_.Rank(points), ToAnsi(name), points);
    dialog.nameField->clear(); // the next prompt starts empty
    if (online_.Submit)
        Submit(points, name);
    windows_.highScores.exec();
}

void GameEnd::Submit(int points, const QString& name)
{
    SubmitWindow& sender = windows_.sender;
    sender.Score = points;
    sender.PlayerName = name;
    sender.ScoreURL = QString::fromStdString(net::ScoreScriptAddress());
    if (online_.UseProxy) {
        sender.http.Proxy = FromAnsi(online_.ProxyServer);
        sender.http.ProxyPort = online_.ProxyPort;
    } else {
        sender.http.Proxy.clear();
        sender.http.ProxyPort = 0;
    }
    if (online_.AutomaticSubmit || PlayerWantsToSubmit(parent_))
        sender.exec();
}

} // namespace brickvault
