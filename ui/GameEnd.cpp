#include "GameEnd.h"

#include "Windows1252Text.h"
#include "GameView.h"
#include "HighScoresWindow.h"
#include "NameDialog.h"
#include "SubmitWindow.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <utility>

namespace brickvault {
namespace {

//: Names the Setup item of the online menu, as the menu is translated.
const char* const kSubmitQuestion = QT_TRANSLATE_NOOP(
    "brickvault::GameEnd",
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
    QMessageBox box(QMessageBox::NoIcon,
                    QCoreApplication::translate("brickvault::GameEnd", "Online score submitting"),
                    QCoreApplication::translate("brickvault::GameEnd", kSubmitQuestion),
                    QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

GameEnd::GameEnd(HighScoreTable& table, Windows windows, GameView& sounds, QWidget* parent,
                 std::function<void()> saveTable)
    : table_(table), windows_(windows), sounds_(sounds), parent_(parent), saveTable_(std::move(saveTable))
{
}

void GameEnd::Run(int points, const Settings& settings)
{
    if (table_.Rank(points) == -1)
        return;
    if (settings.soundOn)
        sounds_.PlaySound("congrats.wav", SoundWait::Async);
    const NameDialog::Answer answer = windows_.name.AskName(points, declinedName_);
    declinedName_ = answer.add ? QString() : answer.name;
    if (!answer.add || answer.name.isEmpty())
        return;

    table_.InsertAt(table_.Rank(points), ToWindows1252(answer.name), points);
    // On disk before the submission, which can wait long for its server:
    // a session that dies from here on keeps the new entry.
    if (saveTable_)
        saveTable_();
    if (settings.online.submit)
        Submit(points, answer.name, settings.online);
    windows_.highScores.ShowTable(table_);
}

void GameEnd::Submit(int points, const QString& name, const OnlineSettings& online)
{
    if (online.automaticSubmit || PlayerWantsToSubmit(parent_))
        windows_.sender.Send(ScoreSubmission{name, points, online});
}

} // namespace brickvault
