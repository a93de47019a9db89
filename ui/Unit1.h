#pragma once
// The main window: the backdrop with the well, the preview and the
// statistics panel, the menu bar, the drop timer, and the game it owns.

#include "Game.h"
#include "HighScoreTable.h"
#include "GameView.h"
#include "ImageSurface.h"
#include "MusicPlayer.h"

#include <QFont>
#include <QImage>
#include <QMainWindow>

class QAction;
class QMenu;
class QTimer;

class TMainform : public QMainWindow, public brickvault::GameView {
    Q_OBJECT

public:
    explicit TMainform(QWidget* parent = nullptr,
                       std::unique_ptr<brickvault::RandomSource> random =
                           std::make_unique<brickvault::ClockSeededRandom>());
    ~TMainform() override;

    // Creation, first show and destruction handlers, run by the start-up code.
    void FormCreate();
    void FormShow();
    void FormDestroy();

    brickvault::Game& game() { return game_; }

    // ---- The high-score table ------------------------------------------
    brickvault::HighScoreTable HighScores;
    int HighScoreRank() const { return HighScores.Rank(game_.Points); }
    void ResetHighScores() { HighScores.Reset(); }
    void LoadHighScores();
    void SaveHighScores();

    // ---- Settings ------------------------------------------------------
    // The first-run notice is still due; loaded and saved with the settings.
    bool FirstStarted = false;
    void LoadSettings();
    void SaveSettings();

    // ---- Drawing on the surfaces ---------------------------------------
    void DrawCell(brickvault::ImageSurface* canvas, int x, int y, int code);
    void DrawBlock(brickvault::ImageSurface* canvas, int x, int y, int kind, int rotation);

    // ---- What the game asks of the window ------------------------------
    void RestorePlayField() override;
    void DrawPlayField() override;
    void DrawBlock(int x, int y, int kind, int rotation) override;
    void RedrawPlayField() override;
    void ShowGameOver() override;
    void ClearPreview() override;
    void DrawPreview() override;
    void ClearStats() override;
    void DrawStats() override;
    void DrawPauseNotice() override;
    void PlaySound(const std::string& file, brickvault::SoundWait wait) override;
    void RewindMusic() override;
    void PlayMusic() override;
    void StopMusic() override;
    void SetDropTimerEnabled(bool enabled) override;
    void SetDropTimerInterval(int milliseconds) override;
    void SetPauseEnabled(bool enabled) override;
    bool PauseEnabled() const override;
    void SetPauseCaption(const std::string& caption) override;
    void SetCaption(const std::string& caption) override;
    void GameEnded() override;

    // ---- Event handlers ------------------------------------------------
    void BlockDropTimerTimer();
    void FormKeyDown(int key);
    void New1Click();
    void Pause1Click();
    void Exit1Click();
    void ApplicationEvents1Deactivate();
    void ApplicationEvents1Minimize();
    void ResetHighscores1Click();
    void HighScores1Click();
    void Setup1Click();
    void About1Click();
    void Musicon1Click();
    void Soundon1Click();
    void GameMusicNotify();
    void View1Click();

    // ---- Controls ------------------------------------------------------
    brickvault::ImageSurface* GameSurrounding = nullptr;
    brickvault::ImageSurface* BlockPreviewimg = nullptr;
    brickvault::ImageSurface* PlayFieldImg = nullptr;
    brickvault::ImageSurface* statsimg = nullptr;
    // Hidden pictures, only ever copied from.
    QImage BackGroundBackupImg, blockpreviewbackupimg, StatsBackupImg;
    QImage RedBlockImg, YellowBlockImg, BlueBlockImg, GreenBlockImg, PurpleBlockImg;

    QTimer* BlockDropTimer = nullptr;
    brickvault::audio::MusicPlayer* GameMusic = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu *Game1 = nullptr, *Settings1 = nullptr, *OnlineHighscores1 = nullptr, *Help1 = nullptr;
    QAction *New1 = nullptr, *Pause1 = nullptr, *ResetHighscores1 = nullptr,
            *HighScores1 = nullptr, *Exit1 = nullptr;
    QAction *Musicon1 = nullptr, *Soundon1 = nullptr;
    QAction *Setup1 = nullptr, *View1 = nullptr;
    QAction* About1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildSurfaces();
    void BuildMenu();
    void WatchApplicationFocus();
    void PrepareCellImages();

    brickvault::Game game_;
    QFont statsFont_;
    // Each sprite's top-left 14 x 14 pixels stretched to a 15 x 15 cell, made
    // once: the sprites are never drawn on, so every cell copy is the same.
    QImage cellImages_[6]; // by colour code; 0 unused
    bool shown_ = false;
};

// The one main window.
extern TMainform* Mainform;
