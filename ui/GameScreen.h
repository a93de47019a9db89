#pragma once
// The game as the player sees it in the main window: the backdrop, the well
// with the falling block, the preview of the next block and the statistics
// panel. Each is a picture; drawing copies rectangles from the block sprites
// and the clean pictures, or writes text.

#include "Game.h"
#include "ImageSurface.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <vector>

namespace brickvault {

class GameScreen : public QWidget {
public:
    // Reads the state of `game` whenever it draws.
    GameScreen(const Game& game, QWidget* parent);

    // The drawing the game asks for; the well and the preview draw only
    // while a game is playing.
    void RestorePlayField();
    void DrawBlock(int x, int y, int kind, int rotation);
    void RedrawPlayField();
    void ShowGameOver();
    void ClearPreview();
    void DrawPreview();
    // Clears the panel and writes the level, lines and points afresh.
    void DrawStats();
    void DrawPauseNotice();

    // A text of the statistics panel, with its top-left corner on the panel.
    struct PanelText {
        QPoint at;
        QString text;
    };
    // What DrawStats writes for `game`, in the player's language.
    static std::vector<PanelText> StatsTexts(const Game& game);
    // What DrawPauseNotice writes.
    static PanelText PauseNotice();
    // The font of the panel's texts.
    const QFont& statsFont() const { return statsFont_; }

    // One cell of colour `code` (1 to 5; others draw nothing) at cell (x, y).
    void DrawCell(ImageSurface* canvas, int x, int y, int code);
    void DrawBlock(ImageSurface* canvas, int x, int y, int kind, int rotation);

    // Bottom to top.
    ImageSurface* backdrop = nullptr;
    ImageSurface* preview = nullptr;
    ImageSurface* playField = nullptr;
    ImageSurface* stats = nullptr;
    // Clean copies and sprites, only ever copied from.
    QImage cleanPlayField, cleanPreview, cleanStats;
    QImage redSprite, yellowSprite, blueSprite, greenSprite, purpleSprite;

private:
    void PrepareCellImages();
    // The locked cells, over the clean well.
    void DrawPlayField();
    void ClearStats();

    const Game& game_;
    QFont statsFont_;
    // Each sprite's top-left 14 x 14 pixels stretched to a 15 x 15 cell, made
    // once: the sprites are never drawn on, so every cell copy is the same.
    QImage cellImages_[6]; // by colour code; 0 unused
};

} // namespace brickvault
