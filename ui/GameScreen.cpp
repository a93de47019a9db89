// Drawing the well, the falling block, the preview and the statistics panel.
// Everything is a rectangle copy from a sprite or a clean background, or text.
#include "GameScreen.h"

#include "Canvas.h"
#include "DrawingTables.h"
#include "Pictures.h"

#include <QCoreApplication>

namespace brickvault {
namespace {

constexpr int kCell = 15;
const QRect kSpriteSource(0, 0, 14, 14); // the sprite's last row and column are not used

constexpr int kScreenSize = 400;

} // namespace

GameScreen::GameScreen(const Game& game, QWidget* parent) : QWidget(parent), game_(game)
{
    setFixedSize(kScreenSize, kScreenSize);
    backdrop = new ImageSurface(this, LoadPicture("backdrop", {400, 400}));
    backdrop->move(0, 0);
    preview = new ImageSurface(this, LoadPicture("preview", {60, 60}));
    preview->move(240, 92);
    playField = new ImageSurface(this, LoadPicture("playfield", {178, 298}));
    playField->move(27, 83);
    stats = new ImageSurface(this, LoadPicture("stats", {129, 191}));
    stats->move(231, 191);

    // The clean copies share the compiled-in pixels with their surfaces;
    // the first drawing on a surface gives it pixels of its own.
    cleanPlayField = playField->image();
    cleanPreview = preview->image();
    cleanStats = stats->image();
    redSprite = LoadPicture("red", {15, 15});
    yellowSprite = LoadPicture("yellow", {15, 15});
    blueSprite = LoadPicture("blue", {15, 15});
    greenSprite = LoadPicture("green", {15, 15});
    purpleSprite = LoadPicture("purple", {15, 15});
    PrepareCellImages();

    // Statistics text: white, bold, 12 points (16 pixels at 96 dpi), no background box.
    statsFont_ = QFont(QStringLiteral("MS Sans Serif"));
    statsFont_.setPixelSize(16);
    statsFont_.setBold(true);
}

void GameScreen::PrepareCellImages()
{
    const QImage* sprites[] = {nullptr, &redSprite, &yellowSprite, &blueSprite,
                               &greenSprite, &purpleSprite};
    for (int code = 1; code <= 5; ++code) {
        cellImages_[code] = QImage(kCell, kCell, QImage::Format_RGB32);
        CopyRect(cellImages_[code], QRect(0, 0, kCell, kCell), *sprites[code], kSpriteSource);
    }
}

void GameScreen::DrawCell(ImageSurface* canvas, int x, int y, int code)
{
    if (code < 1 || code > 5)
        return;
    CopyRect(canvas->image(), QRect(kCell * x, kCell * y, kCell, kCell), cellImages_[code],
             QRect(0, 0, kCell, kCell));
    canvas->changed();
}

void GameScreen::DrawBlock(ImageSurface* canvas, int x, int y, int kind, int rotation)
{
    if (!game_.Playing())
        return;
    const BlockFrame& frame = BlockShapes[kind][rotation];
    for (int dy = 0; dy < kFrameSize; ++dy)
        for (int dx = 0; dx < kFrameSize; ++dx)
            DrawCell(canvas, x + dx, y + dy, frame[dx][dy]);
}

void GameScreen::DrawBlock(int x, int y, int kind, int rotation)
{
    DrawBlock(playField, x, y, kind, rotation);
}

void GameScreen::RestorePlayField()
{
    if (!game_.Playing())
        return;
    const QRect well(0, 0, kCell * kWellWidth, kCell * kWellHeight);
    CopyRect(playField->image(), well, cleanPlayField, well);
    playField->changed();
}

void GameScreen::DrawPlayField()
{
    for (int y = 0; y < kWellHeight; ++y)
        for (int x = 0; x < kWellWidth; ++x)
            if (game_.Playing() && game_.playField[x][y] != 0)
                DrawCell(playField, x, y, game_.playField[x][y]);
}

void GameScreen::RedrawPlayField()
{
    RestorePlayField();
    DrawPlayField();
    DrawBlock(playField, game_.blockX, game_.blockY, game_.curBlock, game_.curRotation);
}

void GameScreen::ShowGameOver()
{
    RestorePlayField();
    ClearPreview();
    for (int y = 0; y < kWellHeight; ++y)
        for (int x = 0; x < kWellWidth; ++x)
            if (GameOverPicture[y][x] != kGameOverSkip)
                DrawCell(playField, x, y, GameOverPicture[y][x]);
}

void GameScreen::ClearPreview()
{
    const QRect box(0, 0, 60, 60);
    CopyRect(preview->image(), box, cleanPreview, box);
    preview->changed();
}

void GameScreen::DrawPreview()
{
    const CellOffset at = PreviewOffsets[game_.nextBlock][game_.nextRotation];
    DrawBlock(preview, at.x, at.y, game_.nextBlock, game_.nextRotation);
}

void GameScreen::ClearStats()
{
    const QRect panel(0, 0, 129, 191);
    CopyRect(stats->image(), panel, cleanStats, panel);
    stats->changed();
}

void GameScreen::DrawStats()
{
    ClearStats();
    const QColor white(Qt::white);
    for (const PanelText& line : StatsTexts(game_))
        TextOut(stats->image(), line.at.x(), line.at.y(), line.text, statsFont_, white);
    stats->changed();
}

void GameScreen::DrawPauseNotice()
{
    const PanelText notice = PauseNotice();
    TextOut(stats->image(), notice.at.x(), notice.at.y(), notice.text, statsFont_, QColor(Qt::white));
    stats->changed();
}

std::vector<GameScreen::PanelText> GameScreen::StatsTexts(const Game& game)
{
    const auto text = [](const char* source, int value) {
        return QCoreApplication::translate("brickvault::GameScreen", source).arg(value);
    };
    return {
        {{5, 10}, text(QT_TRANSLATE_NOOP("brickvault::GameScreen", "Level: %1"), game.level)},
        {{5, 40}, text(QT_TRANSLATE_NOOP("brickvault::GameScreen", "Lines: %1"), game.lines)},
        {{5, 70}, text(QT_TRANSLATE_NOOP("brickvault::GameScreen", "Points: %1"), game.points)},
    };
}

GameScreen::PanelText GameScreen::PauseNotice()
{
    return {{25, 120}, QCoreApplication::translate("brickvault::GameScreen", "Paused")};
}

} // namespace brickvault
