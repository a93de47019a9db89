// The main window's high-score table: loading, saving, resetting, showing.
#include "Unit1.h"

#include "Unit2.h"

#include <QMessageBox>

namespace {
const std::string kHighScoreFile = "./highscore.dat";
}

void TMainform::LoadHighScores() { HighScores.Load(kHighScoreFile); }

void TMainform::SaveHighScores() { HighScores.Save(kHighScoreFile); }

void TMainform::ResetHighscores1Click()
{
    if (game_.Playing)
        game_.TogglePause(false);
    const auto answer = QMessageBox::question(
        this, QStringLiteral("Confirm"),
        QStringLiteral("Are you sure you want to reset the highscores ?"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        ResetHighScores(); // written to the file at exit, with everything else
}

void TMainform::HighScores1Click()
{
    game_.TogglePause(false);
    highscoresfrm->exec();
}
