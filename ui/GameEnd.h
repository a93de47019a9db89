#pragma once
// The end of a game whose score enters the high-score table: the
// congratulation sound, the name dialog, the new entry, the question
// whether to send it to the score server, the submission, and the table.

#include "HighScoreTable.h"
#include "Settings.h"

#include <QString>

#include <functional>

class QWidget;

namespace brickvault {

class GameView;
class HighScoresWindow;
class NameDialog;
class SubmitWindow;

class GameEnd {
public:
    struct Windows {
        NameDialog& name;
        SubmitWindow& sender;
        HighScoresWindow& highScores;
    };

    // `sounds` plays the congratulation; `parent` owns the submit question.
    // `saveTable` puts the table on disk; it runs right after a name is
    // added, before anything else can go wrong, and reports its own errors.
    GameEnd(HighScoreTable& table, Windows windows, GameView& sounds, QWidget* parent,
            std::function<void()> saveTable);

    // Runs the end of a game that scored `points`, under the settings as
    // the player has them now. A score that does not enter the table ends
    // the game quietly.
    void Run(int points, const Settings& settings);

private:
    void Submit(int points, const QString& name, const OnlineSettings& online);

    HighScoreTable& table_;
    Windows windows_;
    GameView& sounds_;
    QWidget* parent_;
    std::function<void()> saveTable_;
    // A name the player typed and then chose not to add, offered again at
    // the next prompt; an added name is not.
    QString declinedName_;
};

} // namespace brickvault
