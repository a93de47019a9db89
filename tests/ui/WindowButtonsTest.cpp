// The title-bar buttons each window asks the window manager for, and the
// frames and gaps of the dialogs' controls.
#include "SpinEdit.h"
#include "MainWindow.h"
#include "HighScoresWindow.h"
#include "NameDialog.h"
#include "AboutBox.h"
#include "OnlineSettingsDialog.h"
#include "OnlineScoresNotice.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <memory>

using namespace brickvault;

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
    Settings settings;
    const WindowButtons windows[] = {
        {"main window", [&settings] { return std::make_unique<MainWindow>(settings, std::make_unique<brickvault::FixedSeedRandom>(1)); }, true, true},
        {"high scores", [] { return std::make_unique<HighScoresWindow>(); }, true, false},
        {"name dialog", [] { return std::make_unique<NameDialog>(); }, false, false},
        {"about box", [] { return std::make_unique<AboutBox>(); }, true, false},
        {"online settings", [] { return std::make_unique<OnlineSettingsDialog>(); }, true, false},
        {"online scores notice", [] { return std::make_unique<OnlineScoresNotice>(); }, true, false},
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
    HighScoresWindow scores;
    EXPECT_EQ(scores.windowType(), Qt::Tool);
}

TEST(DialogControls, ProxyServerCaptionKeepsClearOfItsEditField)
{
    OnlineSettingsDialog dialog;
    dialog.show(); // the captions are fitted for the first showing
    for (QLabel* caption : {dialog.proxyServerCaption, dialog.proxyPortCaption}) {
        const QString text = caption->text();
        const int textRight = caption->x() + QFontMetrics(caption->font()).horizontalAdvance(text);
        const int fieldLeft = caption == dialog.proxyServerCaption ? dialog.proxyServer->x() : dialog.proxyPort->x();
        EXPECT_GE(fieldLeft - textRight, 3) << text.toStdString();
    }
}

TEST(DialogControls, AboutPanelIsALoweredOuterAndARaisedInnerBevel)
{
    AboutBox box;
    box.show();
    const QImage panel = box.panel->grab().toImage();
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
