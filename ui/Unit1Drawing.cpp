// Drawing the well, the falling block, the preview and the statistics panel.
// Everything is a rectangle copy from a sprite or a clean background, or text.
#include "Unit1.h"

#include "Canvas.h"
#include "DrawingTables.h"

using namespace brickvault;

namespace {

constexpr int kCell = 15;
const QRect kSpriteSource(0, 0, 14, 14); // the sprite's last row and column are not used

} // namespace

void TMainform::PrepareCellImages()
{
    const QImage* sprites[] = {nullptr, &RedBlockImg, &YellowBlockImg, &BlueBlockImg,
                               &GreenBlockImg, &PurpleBlockImg};
    for (int code = 1; code <= 5; ++code) {
        cellImages_[code] = QImage(kCell, kCell, QImage::Format_RGB32);
        CopyRect(cellImages_[code], QRect(0, 0, kCell, kCell), *sprites[code], kSpriteSource);
    }
}

void TMainform::DrawCell(ImageSurface* canvas, int x, int y, int code)
{
    if (code < 1 || code > 5)
        return;
    CopyRect(canvas->image(), QRect(kCell * x, kCell * y, kCell, kCell), cellImages_[code],
             QRect(0, 0, kCell, kCell));
    canvas->changed();
}

void TMainform::DrawBlock(ImageSurface* canvas, int x, int y, int kind, int rotation)
{
    if (!game_.Playing)
        return;
    const BlockFrame& frame = BlockShapes[kind][rotation];
    for (int dy = 0; dy < kFrameSize; ++dy)
        for (int dx = 0; dx < kFrameSize; ++dx)
            DrawCell(canvas, x + dx, y + dy, frame[dx][dy]);
}

void TMainform::DrawBlock(int x, int y, int kind, int rotation)
{
    DrawBlock(PlayFieldImg, x, y, kind, rotation);
}

void TMainform::RestorePlayField()
{
    if (!game_.Playing)
        return;
    const QRect well(0, 0, kCell * kWellWidth, kCell * kWellHeight);
    CopyRect(PlayFieldImg->image(), well, BackGroundBackupImg, well);
    PlayFieldImg->changed();
}

void TMainform::DrawPlayField()
{
    for (int y = 0; y < kWellHeight; ++y)
        for (int x = 0; x < kWellWidth; ++x)
            if (game_.Playing && game_.PlayField[x][y] != 0)
                DrawCell(PlayFieldImg, x, y, game_.PlayField[x][y]);
}

void TMainform::RedrawPlayField()
{
    RestorePlayField();
    DrawPlayField();
    DrawBlock(PlayFieldImg, game_.BlockX, game_.BlockY, game_.CurBlock, game_.CurRotation);
}

void TMainform::ShowGameOver()
{
    RestorePlayField();
    ClearPreview();
    for (int y = 0; y < kWellHeight; ++y)
        for (int x = 0; x < kWellWidth; ++x)
            if (GameOverPicture[y][x] != kGameOverSkip)
                DrawCell(PlayFieldImg, x, y, GameOverPicture[y][x]);
}

void TMainform::ClearPreview()
{
    const QRect box(0, 0, 60, 60);
    CopyRect(BlockPreviewimg->image(), box, blockpreviewbackupimg, box);
    BlockPreviewimg->changed();
}

void TMainform::DrawPreview()
{
    const CellOffset at = PreviewOffsets[game_.NextBlock][game_.NextRotation];
    DrawBlock(BlockPreviewimg, at.x, at.y, game_.NextBlock, game_.NextRotation);
}

void TMainform::ClearStats()
{
    const QRect panel(0, 0, 129, 191);
    CopyRect(statsimg->image(), panel, StatsBackupImg, panel);
    statsimg->changed();
}

void TMainform::DrawStats()
{
    ClearStats();
    const QColor white(Qt::white);
    TextOut(statsimg->image(), 5, 10, QStringLiteral("Level: %1").arg(game_.Level), statsFont_, white);
    TextOut(statsimg->image(), 5, 40, QStringLiteral("Lines: %1").arg(game_.Lines), statsFont_, white);
    TextOut(statsimg->image(), 5, 70, QStringLiteral("Points: %1").arg(game_.Points), statsFont_, white);
    statsimg->changed();
}

void TMainform::DrawPauseNotice()
{
    TextOut(statsimg->image(), 25, 120, QStringLiteral("Paused"), statsFont_, QColor(Qt::white));
    statsimg->changed();
}
