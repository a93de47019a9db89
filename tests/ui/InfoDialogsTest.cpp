// The About box, the notice on the online high scores, and their link labels.
#include "LinkLabel.h"
#include "AboutBox.h"
#include "OnlineScoresNotice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QFontMetricsF>
#include <QTest>

using brickvault::AboutBox;
using brickvault::LinkGapLabel;
using brickvault::LinkLabel;
using brickvault::OnlineScoresNotice;

namespace {

const QString kHome = QStringLiteral("http://www.harbrook.example/");
const QString kMail = QStringLiteral("mailto:harbrook@harbrook.example");

// Catches what a link click would open, instead of starting a browser, and
// notes the application cursor at that moment.
class OpenedAddresses {
public:
    // The current opener is saved and replaced by a recorder, and the destructor puts the saved
    // one back. The lambda captures `this`, so the object must outlive every click. The tests
    // declare it before the dialog, so the dialog is destroyed first.
    OpenedAddresses() : saved_(LinkLabel::OpenAddress)
    {
        LinkLabel::OpenAddress = [this](const QString& address) {
            addresses.append(address);
            // With no override cursor set, the arrow cursor is recorded.
            const QCursor* cursor = QGuiApplication::overrideCursor();
            cursorsWhileOpening.append(cursor ? cursor->shape() : Qt::ArrowCursor);
        };
    }
    ~OpenedAddresses() { LinkLabel::OpenAddress = saved_; }

    QStringList addresses;
    QList<Qt::CursorShape> cursorsWhileOpening;

private:
    LinkLabel::Opener saved_;
};

// Waits until the dialog is active, so that key clicks go to its focus widget.
void ShowActive(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// A point of a child widget in its window's coordinates, for mouse events that
// go through the window as real ones do (with grab and context menu).
QPoint InWindow(QWidget* widget, QPoint local)
{
    // Mouse events are given in window coordinates, so that they pass through the window's handle
    // like real input.
    return widget->mapTo(widget->window(), local);
}

// Counts context-menu events on the watched object. Returning false lets each event go on as
// usual.
class ContextMenuCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ContextMenu)
            ++count;
        return false;
    }
};

// The area is first clipped to the image, so an area partly or wholly outside it is safe and an
// empty one gives false. A pixel counts as ink when its grey level is below 128, that is, when it
// is dark.
bool HasInk(const QImage& image, QRect area)
{
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

TEST(AboutBox, CaptionSizeAndTitleBar)
{
    AboutBox box;
    EXPECT_EQ(box.windowTitle(), "About Brickvault");
    // Equal minimum and maximum sizes make the box fixed in size.
    EXPECT_EQ(box.size(), QSize(298, 213));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowContextHelpButtonHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowMinimizeButtonHint));
}

TEST(AboutBox, ControlsAndTexts)
{
    AboutBox box;
    // The texts and their places are only set on the first showing, so every check below relies on
    // `show()`.
    box.show(); // the texts are measured for the first showing
    EXPECT_EQ(box.panel->geometry(), QRect(8, 8, 281, 161));
    EXPECT_EQ(box.panel->frameShadow(), QFrame::Sunken);

    EXPECT_EQ(box.productName->text(), "Brickvault");
    EXPECT_EQ(box.productName->geometry(), QRect(8, 16, 265, 25));
    EXPECT_TRUE(box.productName->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(box.productName->font().bold());
    EXPECT_EQ(box.productName->font().pixelSize(), 16);

    EXPECT_EQ(box.version->text(), "");
    EXPECT_EQ(box.version->geometry(), QRect(8, 48, 265, 57));
    EXPECT_TRUE(box.version->wordWrap());

    EXPECT_EQ(box.createdByCaption->text(), "Created By:");
    EXPECT_EQ(box.createdByCaption->pos(), QPoint(8, 104));
    EXPECT_EQ(box.homePageCaption->text(), "Home Page:");
    EXPECT_EQ(box.homePageCaption->pos(), QPoint(8, 128));
    // Each caption must be at least as wide as its text needs, so nothing is cut off.
    for (QLabel* caption : {box.createdByCaption, box.homePageCaption})
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->text().toStdString();

    EXPECT_EQ(box.makerLink->parentWidget(), box.panel);
    EXPECT_EQ(box.makerLink->text(), "Harbrook");
    EXPECT_EQ(box.makerLink->Address(), kMail);
    EXPECT_EQ(box.homePageLink->text(), kHome);
    EXPECT_EQ(box.homePageLink->Address(), kHome);
    EXPECT_EQ(box.makerLink->y(), 104);
    EXPECT_EQ(box.homePageLink->y(), 128);
    // Both links start in one column, to the right of both captions.
    EXPECT_EQ(box.makerLink->x(), box.homePageLink->x());
    EXPECT_GE(box.makerLink->x(), 72);
    EXPECT_GT(box.makerLink->x(), box.homePageCaption->geometry().right());
    EXPECT_GT(box.makerLink->x(), box.createdByCaption->geometry().right());
    EXPECT_LE(box.homePageLink->geometry().right(), box.panel->width());

    EXPECT_EQ(box.okButton->text(), "OK");
    EXPECT_EQ(box.okButton->geometry(), QRect(111, 180, 75, 25));
    EXPECT_TRUE(box.okButton->isDefault());
}

TEST(AboutBox, OkHasTheFocusAndEnterClosesWithOk)
{
    AboutBox box;
    ShowActive(box);
    EXPECT_EQ(QApplication::focusWidget(), box.okButton);
    // Return presses the default OK button, which closes the box with the accepted result.
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(AboutBox, EscapeDoesNotCloseButTheCloseButtonDoes)
{
    AboutBox box;
    ShowActive(box);
    // Escape is sent to the focused OK button, and the dialog must not close on it.
    QTest::keyClick(box.okButton, Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());
    box.close(); // what the title-bar close button does
    EXPECT_FALSE(box.isVisible());
}

TEST(AboutBox, LinksOpenTheMailProgramAndTheHomePage)
{
    OpenedAddresses opened;
    AboutBox box;
    ShowActive(box);
    QTest::mouseClick(box.makerLink, Qt::LeftButton);
    QTest::mouseClick(box.homePageLink, Qt::LeftButton);
    // The recorder keeps addresses in click order, so the mail link must come first.
    EXPECT_EQ(opened.addresses, QStringList({kMail, kHome}));
    EXPECT_TRUE(box.isVisible()); // the box stays open
}

TEST(LinkLabel, LooksLikeALinkWithAHandCursor)
{
    LinkLabel link(QStringLiteral("Harbrook"), kHome);
    link.show(); // sized to its caption when shown
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(link.LinkColor(), QColor(Qt::blue));
    EXPECT_EQ(link.size(), link.sizeHint());
    EXPECT_EQ(link.focusPolicy(), Qt::NoFocus);
}

TEST(LinkLabel, ClickOpensWithABusyCursorThatIsRestoredAfter)
{
    OpenedAddresses opened;
    LinkLabel link(QStringLiteral("Harbrook"), kHome);
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(opened.addresses, QStringList({kHome}));
    // While the address was being opened, the override cursor was the busy cursor. Afterwards none
    // is left set.
    EXPECT_EQ(opened.cursorsWhileOpening, QList<Qt::CursorShape>({Qt::WaitCursor}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(LinkLabel, EmptyAddressOpensNothing)
{
    OpenedAddresses opened;
    LinkLabel link(QStringLiteral("Harbrook"), QString());
    // An empty address must never reach the opener.
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_TRUE(opened.addresses.isEmpty());
}

TEST(LinkLabel, PressDraggedOffBeforeReleaseOpensNothingAndKeepsItsColour)
{
    OpenedAddresses opened;
    AboutBox box;
    ShowActive(box);
    LinkLabel* link = box.homePageLink;
    QWindow* window = box.windowHandle();
    // The press goes through the window handle, so the label takes the mouse grab. The later
    // release is then delivered to the label even though it happens off it.
    QTest::mousePress(window, Qt::LeftButton, {}, InWindow(link, link->rect().center()));
    EXPECT_TRUE(link->IsPressed());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // This point is 15 pixels below the label's bottom edge, inside the panel.
    const QPoint offTheLink = InWindow(link, QPoint(link->width() / 2, link->height() + 15));
    QTest::mouseMove(window, offTheLink);
    QTest::mouseRelease(window, Qt::LeftButton, {}, offTheLink);
    EXPECT_FALSE(link->IsPressed()); // the release still reached the label
    EXPECT_TRUE(opened.addresses.isEmpty());
}

TEST(LinkLabel, RightClickDoesNothingAndShowsNoMenu)
{
    OpenedAddresses opened;
    AboutBox box;
    ShowActive(box);
    // The label swallows the context-menu request: its dialog must not see one.
    ContextMenuCounter menus;
    box.installEventFilter(&menus);
    const QPoint onTheLink = InWindow(box.makerLink, box.makerLink->rect().center());
    // The right click is sent through the window, so that a context-menu request would arise as it
    // does for real input.
    QTest::mouseClick(box.windowHandle(), Qt::RightButton, {}, onTheLink);
    EXPECT_EQ(menus.count, 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(opened.addresses.isEmpty());
}

TEST(OnlineScoresNotice, CaptionSizeAndTexts)
{
    OnlineScoresNotice notice;
    notice.show(); // the texts are laid out for the first showing
    EXPECT_EQ(notice.windowTitle(), "Viewing Online High scores");
    EXPECT_EQ(notice.size(), QSize(313, 182));
    EXPECT_EQ(notice.minimumSize(), notice.maximumSize());
    EXPECT_EQ(notice.bevel->geometry(), QRect(8, 8, 297, 129));
    EXPECT_EQ(notice.bevel->frameShadow(), QFrame::Sunken);

    // The run of 23 spaces leaves the hole that the link label covers on the second line.
    EXPECT_EQ(notice.visitText->text(),
              "To view the online highscores you will have to browse to the" + QString(23, u' ')
                  + "homepage and select your language. When the main menu is loaded click on the my "
                    "software button and choose games in the submenu. ");
    EXPECT_EQ(notice.visitText->pos(), QPoint(16, 16));
    EXPECT_EQ(notice.visitText->width(), 273);
    // The label must be at least as tall as its laid-out text.
    EXPECT_GE(notice.visitText->height(), notice.visitText->TextHeight());

    EXPECT_EQ(notice.homePageLink->text(), "Harbrook");
    EXPECT_EQ(notice.homePageLink->Address(), kHome);

    EXPECT_EQ(notice.listingText->text(),
              "Find the listing for Brickvault and click on the \"online high scores\" link in the details "
              "of the game. Please don't link directly to the high score page since it may change from "
              "time to time !!!");
    EXPECT_TRUE(notice.listingText->wordWrap());
    EXPECT_EQ(notice.listingText->x(), 16);
    EXPECT_EQ(notice.listingText->width(), 281);
    EXPECT_GE(notice.listingText->y(), 70);
    // Both texts fit, one under the other, inside the bevel.
    EXPECT_GE(notice.listingText->y(), notice.visitText->y() + notice.visitText->TextHeight());
    // The height must be at least what word wrapping needs at the width of 281.
    EXPECT_GE(notice.listingText->height(), notice.listingText->heightForWidth(281));
    EXPECT_LE(notice.listingText->geometry().bottom(), notice.bevel->geometry().bottom());

    EXPECT_EQ(notice.okButton->text(), "OK");
    EXPECT_EQ(notice.okButton->geometry(), QRect(119, 148, 75, 25));
    EXPECT_TRUE(notice.okButton->isDefault());
}

TEST(OnlineScoresNotice, OkIsTheOnlyControlThatTakesTheFocus)
{
    OnlineScoresNotice notice;
    ShowActive(notice);
    EXPECT_EQ(QApplication::focusWidget(), notice.okButton);
    // Every child except OK must refuse focus, so OK keeps the focus throughout.
    for (QWidget* child : notice.findChildren<QWidget*>()) {
        if (child != notice.okButton) {
            EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->metaObject()->className();
        }
    }
}

TEST(OnlineScoresNotice, EnterClosesWithOkEscapeDoesNot)
{
    OnlineScoresNotice notice;
    ShowActive(notice);
    QTest::keyClick(notice.okButton, Qt::Key_Escape);
    EXPECT_TRUE(notice.isVisible());
    // The keypad Enter key presses the default button just as Return does.
    QTest::keyClick(&notice, Qt::Key_Enter);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(notice.result(), QDialog::Accepted);
}

TEST(OnlineScoresNotice, LinkOpensTheHomePage)
{
    OpenedAddresses opened;
    OnlineScoresNotice notice;
    ShowActive(notice);
    QTest::mouseClick(notice.homePageLink, Qt::LeftButton);
    EXPECT_EQ(opened.addresses, QStringList({kHome}));
}

TEST(OnlineScoresNotice, LinkFillsTheHoleInTheSentenceOnItsSecondLine)
{
    OnlineScoresNotice notice;
    notice.show();
    const QRect gap = notice.visitText->GapRect();
    const qreal lineHeight = QFontMetricsF(notice.visitText->font()).lineSpacing();
    // A gap starting one line spacing down from the label's top lies on the second line of the
    // text.
    EXPECT_NEAR(gap.top(), lineHeight, 1.0); // the second line, "browse to the ... homepage"
    // The gap is given in the text label's coordinates. Shifting it by the label's position gives
    // the link's place in their common parent.
    EXPECT_EQ(notice.homePageLink->geometry(), gap.translated(notice.visitText->pos()));
    EXPECT_EQ(notice.homePageLink->y(), 29);

    // The text itself leaves the link's place empty and has words close on both sides.
    const QImage text = notice.visitText->grab().toImage();
    // No dark pixel inside the gap means the sentence draws nothing where the link sits.
    EXPECT_FALSE(HasInk(text, gap));
    // Each side strip is 9 pixels wide. Because QRect's `right()` is `left + width - 1`, the
    // strips end one pixel left of the gap and start one pixel right of it.
    EXPECT_TRUE(HasInk(text, QRect(gap.left() - 10, gap.top(), 9, gap.height())));
    EXPECT_TRUE(HasInk(text, QRect(gap.right() + 2, gap.top(), 9, gap.height())));
}
