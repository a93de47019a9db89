#pragma once
// The end of a game whose score enters the high-score table: the
// congratulation sound, the name dialog, the new entry, the question
// whether to send it to the score server, the submission, and the table.

#include "HighScoreTable.h"
#include "Settings.h"

class QString;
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

    // `online` is read at each game end, so it always holds the settings as
    // the player left them. `sounds` plays the congratulation; `parent` owns
    // the submit question.
    GameEnd(HighScoreTable& table, const OnlineSettings& online, Windows windows, GameView& sounds,
            QWidget* parent);

    // A score that does not enter the table ends the game quietly.
    void Run(int points, bool soundOn);

private:
    void Submit(int points, const QString& name);

    HighScoreTable& table_;
    const OnlineSettings& online_;
    Windows windows_;
    GameView& sounds_;
    QWidget* parent_;
};

} // namespace brickvault
