// Pixel tests of the drawing on the main window's surfaces.
#include "DrawingTables.h"
#include "MainWindowFixture.h"

using namespace brickvault;
using brickvault::testing::MainWindowFixture;

namespace {

class Drawing : public MainWindowFixture {
protected:
    QImage& well() { return window->screen().playField->image(); }
    QImage& stats() { return window->screen().stats->image(); }
    QImage& preview() { return window->screen().preview->image(); }

    // The pixels of cell (x, y) of the well that lie inside the surface.
    QRect CellRect(int x, int y) const { return QRect(15 * x, 15 * y, 15, 15).intersected(QRect(0, 0, 178, 298)); }

    bool SameInside(const QImage& a, const QImage& b, const QRect& r)
    {
        return a.copy(r) == b.copy(r);
    }

    // Starts a game with an empty well and a chosen falling block.
    void StartWith(int kind, int rotation, int x, int y)
    {
        game().StartGame();
        game().curBlock = kind;
        game().curRotation = rotation;
        game().blockX = x;
        game().blockY = y;
    }
};

} // namespace

TEST_F(Drawing, CellsShowTheSpritesTopLeftStretchedWithoutItsLastRowAndColumn)
{
    StartWith(1, 0, 0, 0);
    game().playField[2][3] = 3;
    window->RedrawPlayField();
    const QImage& sprite = window->screen().blueSprite;
    const QImage cell = well().copy(30, 45, 15, 15);
    EXPECT_EQ(cell.pixel(0, 0), sprite.pixel(0, 0));   // dark frame on the left and top
    EXPECT_EQ(cell.pixel(14, 14), sprite.pixel(13, 13)); // the sprite's far frame is not used
    EXPECT_EQ(cell.pixel(14, 7), sprite.pixel(13, 7));
}

TEST_F(Drawing, DrawCellWithAnUnknownCodeDrawsNothing)
{
    const QImage before = well().copy();
    for (int code : {0, -1, 6, 100})
        window->screen().DrawCell(window->screen().playField, 4, 4, code);
    EXPECT_EQ(well(), before);
}

TEST_F(Drawing, CellsInTheLastColumnAndRowAreThirteenPixelStrips)
{
    StartWith(1, 0, 0, 0);
    window->RedrawPlayField();
    const QImage clean = well().copy();
    window->screen().DrawCell(window->screen().playField, 11, 19, 2);
    const QRect strip = CellRect(11, 19);
    EXPECT_EQ(strip, QRect(165, 285, 13, 13));
    EXPECT_EQ(well().size(), QSize(178, 298));
    // Inside the strip: the cell image's top-left 13 x 13 pixels.
    window->screen().DrawCell(window->screen().playField, 0, 0, 2);
    EXPECT_EQ(well().copy(strip), well().copy(0, 0, 13, 13));
    // Outside the two cells nothing changed.
    for (int y = 0; y < 298; ++y)
        for (int x = 0; x < 178; ++x) {
            if (!strip.contains(x, y) && !QRect(0, 0, 15, 15).contains(x, y)) {
                ASSERT_EQ(well().pixel(x, y), clean.pixel(x, y)) << x << "," << y;
            }
        }
}

TEST_F(Drawing, VerticalBarStandingAtMinusOneLandsInColumnZero)
{
    StartWith(1, 1, -1, 5);
    window->RedrawPlayField();
    for (int y = 5; y < 9; ++y) {
        EXPECT_FALSE(SameInside(well(), window->screen().cleanPlayField, CellRect(0, y))) << y;
        EXPECT_TRUE(SameInside(well(), window->screen().cleanPlayField, CellRect(1, y))) << y;
    }
    EXPECT_TRUE(SameInside(well(), window->screen().cleanPlayField, CellRect(0, 4)));
}

TEST_F(Drawing, NothingIsDrawnOnTheWellBeforeTheFirstGame)
{
    const QImage before = well().copy();
    window->RedrawPlayField();
    window->DrawPreview();
    EXPECT_EQ(well(), before);
    EXPECT_EQ(preview(), window->screen().cleanPreview);
}

TEST_F(Drawing, GameOverPictureStaysThroughLaterRedraws)
{
    StartWith(1, 0, 0, 0);
    window->ShowGameOver();
    game().Abandon(); // the game is over right after the picture, as the controller has it
    const QImage over = well().copy();
    EXPECT_EQ(preview(), window->screen().cleanPreview);
    // G of GAME: blue cell at (0, 4); empty cell (1, 5) shows the background.
    EXPECT_EQ(over.pixel(15 * 0 + 3, 15 * 4 + 3), window->screen().blueSprite.pixel(3, 3));
    EXPECT_TRUE(SameInside(over, window->screen().cleanPlayField, CellRect(1, 5)));
    EXPECT_EQ(over.pixel(15 * 3 + 3, 15 * 4 + 3), window->screen().greenSprite.pixel(3, 3));

    window->RedrawPlayField();
    window->DrawPreview();
    EXPECT_EQ(well(), over);
    EXPECT_EQ(preview(), window->screen().cleanPreview);
}

TEST_F(Drawing, PausedPictureStaysAndResumingRemovesTheNotice)
{
    game().StartGame();
    game().Tick();
    const QImage statsRunning = stats().copy();
    const QImage wellRunning = well().copy();
    game().TogglePause();
    EXPECT_NE(stats(), statsRunning) << "the pause notice is drawn";
    game().Tick();
    window->RedrawPlayField();
    EXPECT_EQ(well(), wellRunning);
    game().TogglePause();
    EXPECT_EQ(stats(), statsRunning);
}

TEST_F(Drawing, NewGameFromAPausedGameRemovesTheNotice)
{
    game().StartGame();
    const QImage statsAtStart = stats().copy();
    game().Pause();
    game().StartGame();
    EXPECT_EQ(stats(), statsAtStart);
}

TEST_F(Drawing, StatsTextIsWrittenOnTheCleanPanel)
{
    game().StartGame();
    game().points = 1250;
    window->DrawStats();
    const QImage once = stats().copy();
    EXPECT_NE(once, window->screen().cleanStats);
    window->DrawStats(); // redrawing clears first: same picture, no smear
    EXPECT_EQ(stats(), once);
    // Text lies at the given rows only: the panel's lower part stays clean.
    EXPECT_TRUE(SameInside(stats(), window->screen().cleanStats, QRect(0, 100, 129, 91)));
    EXPECT_FALSE(SameInside(stats(), window->screen().cleanStats, QRect(0, 70, 129, 20)));
}

TEST_F(Drawing, EveryPreviewStaysInsideItsBox)
{
    for (int kind = 1; kind <= kBlockKinds; ++kind)
        for (int rotation = 0; rotation < kRotations; ++rotation) {
            const CellOffset at = PreviewOffsets[kind][rotation];
            int cells = 0;
            for (int dx = 0; dx < kFrameSize; ++dx)
                for (int dy = 0; dy < kFrameSize; ++dy)
                    if (BlockShapes[kind][rotation][dx][dy] != 0) {
                        EXPECT_LT(at.x + dx, 4) << kind << "/" << rotation;
                        EXPECT_LT(at.y + dy, 4) << kind << "/" << rotation;
                        ++cells;
                    }
            EXPECT_EQ(cells, 4);
        }
    // And drawn: four cells' worth of pixels change, all inside the 60 x 60 box.
    game().StartGame();
    game().nextBlock = 1;
    game().nextRotation = 1;
    window->ClearPreview();
    window->DrawPreview();
    int changed = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            changed += preview().pixel(x, y) != window->screen().cleanPreview.pixel(x, y);
    EXPECT_GT(changed, 4 * 15 * 15 / 2);
}
TEST_F(Drawing, PicturesAreBuiltIntoTheProgram)
{
    EXPECT_EQ(window->screen().redSprite.pixelColor(0, 0), QColor(220, 47, 0));
    EXPECT_EQ(window->screen().purpleSprite.pixelColor(1, 5), QColor(255, 25, 247));
    EXPECT_EQ(window->screen().cleanPreview.pixelColor(30, 30), QColor(5, 5, 5));
    // The well's picture is a cut-out of the backdrop where the well lies.
    EXPECT_EQ(window->screen().backdrop->image().copy(27, 83, 178, 298), window->screen().cleanPlayField);
    EXPECT_EQ(window->screen().backdrop->image().copy(231, 191, 129, 191), window->screen().cleanStats);
}

TEST_F(Drawing, TheWindowCarriesTheApplicationIconInEverySize)
{
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    for (int size : {16, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}
