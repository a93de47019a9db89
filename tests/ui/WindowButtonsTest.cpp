// The title-bar buttons each window asks the window manager for, and the
// frames and gaps of the dialogs' controls.
#include "SpinEdit.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit7.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <memory>

namespace {

struct WindowButtons {
    const char* window;
    std::function<std::unique_ptr<QWidget>()> make;
    bool close;
    bool minimise;
};

const Qt::WindowFlags kMaximise = Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint;
const Qt::WindowFlags kOtherButtons = Qt::WindowContextHelpButtonHint | Qt::WindowShadeButtonHint;

} // namespace

TEST(WindowButtons, EachWindowAsksForExactlyItsOwnButtons)
{
    const WindowButtons windows[] = {
        {"main window", [] { return std::make_unique<TMainform>(nullptr, std::make_unique<brickvault::FixedSeedRandom>(1)); }, true, true},
        {"high scores", [] { return std::make_unique<Thighscoresfrm>(); }, true, false},
        {"name dialog", [] { return std::make_unique<THighscorenameDlg>(); }, false, false},
        {"about box", [] { return std::make_unique<TAboutBox>(); }, true, false},
        {"online settings", [] { return std::make_unique<TDlgOnlineScore>(); }, true, false},
        {"online scores notice", [] { return std::make_unique<TviewonlinescoresDlg>(); }, true, false},
    };
    for (const WindowButtons& expected : windows) {
        const std::unique_ptr<QWidget> window = expected.make();
        const Qt::WindowFlags flags = window->windowFlags();
        SCOPED_TRACE(expected.window);
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), expected.close);
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), expected.minimise);
        EXPECT_FALSE(flags & kMaximise);
        EXPECT_FALSE(flags & kOtherButtons);
        // Without this hint Qt adds the buttons it thinks a window of its kind has.
        if (window->isWindowType() && !(flags & Qt::WindowMinimizeButtonHint)) {
            EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
        }
        // None of them can be resized.
        window->ensurePolished();
        window->adjustSize();
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
    }
}

TEST(WindowButtons, HighScoresIsAToolWindow)
{
    Thighscoresfrm scores;
    EXPECT_EQ(scores.windowType(), Qt::Tool);
}

TEST(DialogControls, ProxyServerCaptionKeepsClearOfItsEditField)
{
    TDlgOnlineScore dialog;
    dialog.show(); // the captions are fitted for the first showing
    for (QLabel* caption : {dialog.LblProxyserver, dialog.lblPort}) {
        const QString text = caption->text();
        const int textRight = caption->x() + QFontMetrics(caption->font()).horizontalAdvance(text);
        const int fieldLeft = caption == dialog.LblProxyserver ? dialog.editProxyServer->x() : dialog.SpinPort->x();
        EXPECT_GE(fieldLeft - textRight, 3) << text.toStdString();
    }
}

TEST(DialogControls, AboutPanelIsALoweredOuterAndARaisedInnerBevel)
{
    TAboutBox box;
    box.show();
    const QImage panel = box.Panel1->grab().toImage();
    const int w = panel.width();
    const int h = panel.height();
    const int midX = w / 2;
    const int midY = h / 2;
    auto grey = [&](int x, int y) { return qGray(panel.pixel(x, y)); };
    // Lowered outside: shadow on the top and left, light on the bottom and right.
    // Raised inside: the other way round.
    EXPECT_LT(grey(0, midY), grey(1, midY));
    EXPECT_LT(grey(midX, 0), grey(midX, 1));
    EXPECT_GT(grey(w - 1, midY), grey(w - 2, midY));
    EXPECT_GT(grey(midX, h - 1), grey(midX, h - 2));
    // Both lines stand out from the face colour inside.
    const int face = grey(w - 10, 10);
    EXPECT_LT(grey(0, midY), face);
    EXPECT_GT(grey(1, midY), face);
    EXPECT_LT(grey(w - 2, midY), face);
    EXPECT_GT(grey(w - 1, midY), face);
}
