// Work that only showing a window needs (pictures, text measurement, label
// sizing) is done by its first showing, and leaves the window as it would
// have been had it been done at creation.
#include "AfterFirstPaint.h"
#include "DialogLook.h"
#include "HighScoresWindow.h"
#include "NameDialog.h"
#include "SpinEdit.h"
#include "OnlineSettingsDialog.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace brickvault;

namespace {

QImage Png(const char* name)
{
    return QImage(QStringLiteral(PICTURES_DIR "/") + QString::fromLatin1(name) + QStringLiteral(".png"))
        .convertToFormat(QImage::Format_RGB32);
}

// The largest pixel size from `largest` down to `smallest` at which `text`
// in `font` is at most `room` pixels wide (the smallest if none is).
int LargestFittingSize(QFont font, const QString& text, int room, int largest, int smallest)
{
    // Tries sizes downward from `largest` and stops at the first that fits. `smallest` itself is
    // never measured, so it is returned whether it fits or not. For example, with 11 and 8, sizes
    // 11, 10 and 9 are tried, and 8 comes back if none of them fits.
    int size = largest;
    for (; size > smallest; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
    }
    return size;
}

} // namespace

// Before the dialog is shown, both captions keep the 11-pixel font. After the first showing, each
// caption must have the largest size from 11 down to 8 that fits in the room left of its field,
// and must be moved and resized to its text.
TEST(FirstShowing, SettingsCaptionsAreFittedBeforeTheirFieldsWhenFirstShown)
{
    OnlineSettingsDialog dialog;
    const struct {
        QLabel* caption;
        QWidget* field;
        QPoint at;
    } cases[] = {
        {dialog.proxyServerCaption, dialog.proxyServer, {8, 98}},
        {dialog.proxyPortCaption, dialog.proxyPort, {8, 128}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.caption->font().pixelSize(), 11) << "not measured at creation";

    dialog.show();
    for (const auto& c : cases) {
        const QString text = c.caption->text();
        // The room runs from the caption's left edge to 4 pixels short of its field. For example,
        // a field at x 100 and a caption at x 8 give 100 - 4 - 8 = 88 pixels.
        const int room = c.field->x() - 4 - c.at.x();
        // The expected size is measured with a fresh `DialogFont()` rather than the caption's
        // font, which the dialog has already shrunk.
        EXPECT_EQ(c.caption->font().pixelSize(), LargestFittingSize(DialogFont(), text, room, 11, 8))
            << text.toStdString();
        EXPECT_EQ(c.caption->pos(), c.at) << text.toStdString();
        // The caption must be resized to its text after its font changes, not left at its creation
        // size.
        EXPECT_EQ(c.caption->size(), c.caption->sizeHint()) << text.toStdString();
    }
}

TEST(FirstShowing, NameDialogTitleShrinksToItsPlaceWhenFirstShown)
{
    NameDialog dialog;
    const QLabel* titleLabel = dialog.findChild<QLabel*>("titleLabel");
    const QLabel* promptLabel = dialog.findChild<QLabel*>("promptLabel");
    ASSERT_TRUE(titleLabel && promptLabel);
    EXPECT_EQ(titleLabel->font().pixelSize(), 24) << "not measured at creation";

    dialog.show();
    const QString title = titleLabel->text();
    EXPECT_EQ(titleLabel->geometry(), QRect(24, 24, 265, 33));
    // The label's own font is taken by value, so its bold and underline are kept for the
    // measurement. Setting the pixel size on that copy does not touch the label.
    EXPECT_EQ(titleLabel->font().pixelSize(), LargestFittingSize(titleLabel->font(), title, 265, 24, 12));
    EXPECT_TRUE(titleLabel->font().bold());
    EXPECT_TRUE(titleLabel->font().underline());
    EXPECT_EQ(promptLabel->pos(), QPoint(88, 120));
    EXPECT_EQ(promptLabel->size(), promptLabel->sizeHint());
}

TEST(FirstShowing, HighScoreWindowHasItsPicturesWhenFirstPainted)
{
    HighScoresWindow scores;
    // A null picture before showing proves that loading and drawing the table wait for the first
    // paint.
    EXPECT_TRUE(scores.TablePicture().isNull()) << "not loaded at creation";

    scores.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scores));
    // The grab is converted to the same format as `Png()` gives, so pixel and image comparisons
    // compare like with like.
    const QImage shown = scores.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(390, 347));
    // Above the table: the background picture itself.
    const QRect title(0, 0, 390, 81);
    EXPECT_EQ(shown.copy(title), Png("highscores-background").copy(title));
    // The table lies on the clean field, 328 x 244 at (32, 81): outside the
    // band of its ten rows (y 21 to 231) the field's own picture shows,
    // pixel for pixel.
    const QImage field = Png("highscores-field");
    ASSERT_EQ(field.size(), QSize(328, 244));
    const QImage shownField = shown.copy(32, 81, 328, 244);
    int textPixels = 0;
    for (int y = 0; y < field.height(); ++y) {
        // Rows 21 to 231 inclusive may differ from the clean field, because the table's text lies
        // there.
        const bool inARow = y >= 21 && y < 232;
        for (int x = 0; x < field.width(); ++x) {
            if (shownField.pixel(x, y) == field.pixel(x, y))
                continue;
            // An `ASSERT` inside the nested loops ends the test at the first differing pixel
            // outside the row band, instead of reporting thousands of failures.
            ASSERT_TRUE(inARow) << "the field differs from its picture at " << x << "," << y;
            ++textPixels;
        }
    }
    EXPECT_GT(textPixels, 0) << "the table's text is drawn on the field";
    // The table picture must equal what the window shows in the field's place, so the window
    // paints it unchanged.
    EXPECT_EQ(scores.TablePicture().convertToFormat(QImage::Format_RGB32), shownField);
}

TEST(FirstShowing, ActionAfterFirstPaintRunsOnceAfterThePaint)
{
    QWidget window;
    window.resize(100, 100);
    int runs = 0;
    bool paintedBeforeRun = false;
    bool painted = false;
    // Records that the window received any paint event. Returning false lets the paint go on to
    // the window as usual.
    struct PaintSpy : QObject {
        bool* painted;
        explicit PaintSpy(bool* p) : painted(p) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                *painted = true;
            return false;
        }
    } spy(&painted);
    window.installEventFilter(&spy);
    // The 60-second fallback is far longer than the test runs, so only a paint can trigger the
    // action here.
    RunAfterFirstPaint(&window, [&] { ++runs; paintedBeforeRun = painted; }, 60000);
    // The window is left unshown for 50 ms to prove the action is not run eagerly.
    QTest::qWait(50);
    EXPECT_EQ(runs, 0) << "ran before the window was shown";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Polls for at most 100 x 10 ms = 1 second.
    for (int i = 0; i < 100 && runs == 0; ++i)
        QTest::qWait(10);
    EXPECT_EQ(runs, 1);
    // The spy must have seen a paint event before the action ran.
    EXPECT_TRUE(paintedBeforeRun);
    // A second paint must not run the action again.
    window.update();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1) << "a later paint ran it again";
}

TEST(FirstShowing, ActionAfterFirstPaintFallsBackToATimerForAWindowNeverShown)
{
    QWidget window;
    int runs = 0;
    // The 30 ms fallback fires although the window is never shown. The loop polls for up to 1
    // second.
    RunAfterFirstPaint(&window, [&] { ++runs; }, 30);
    for (int i = 0; i < 100 && runs == 0; ++i)
        QTest::qWait(10);
    EXPECT_EQ(runs, 1);
    // Showing the window after the fallback has fired brings a first paint, which must not run the
    // action a second time.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    EXPECT_EQ(runs, 1) << "the first paint after the fallback ran it again";
}

TEST(FirstShowing, ActionWithoutFallbackWaitsForThePaintHoweverLong)
{
    QWidget window;
    int runs = 0;
    RunAfterFirstPaint(&window, [&] { ++runs; }, kNoFallback);
    QTest::qWait(1200); // past the default fallback time
    EXPECT_EQ(runs, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < 100 && runs == 0; ++i)
        QTest::qWait(10);
    EXPECT_EQ(runs, 1);
}

TEST(FirstShowing, ActionAfterFirstPaintIsDroppedWithItsWindow)
{
    int runs = 0;
    {
        QWidget window;
        // The window is destroyed before its 20 ms fallback would fire. Waiting 60 ms proves the
        // pending action went with it.
        RunAfterFirstPaint(&window, [&] { ++runs; }, 20);
    }
    QTest::qWait(60);
    EXPECT_EQ(runs, 0);
}
