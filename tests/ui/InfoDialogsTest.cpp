// The About box, the notice on the online high scores, and their link labels.
#include "LinkLabel.h"
#include "Unit4.h"
#include "Unit7.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QFontMetricsF>
#include <QTest>

namespace {

const QString kHome = QStringLiteral("http://www.harbrook.example/");
const QString kMail = QStringLiteral("mailto:harbrook@harbrook.example");

// Catches what a link click would open, instead of starting a browser, and
// notes the application cursor at that moment.
class OpenedAddresses {
public:
    OpenedAddresses() : saved_(LinkLabel::OpenAddress)
    {
        LinkLabel::OpenAddress = [this](const QString& address) {
            addresses.append(address);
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
    return widget->mapTo(widget->window(), local);
}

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
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), "About Brickvault");
    EXPECT_EQ(box.size(), QSize(298, 213));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowContextHelpButtonHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowMinimizeButtonHint));
}

TEST(AboutBox, ControlsAndTexts)
{
    TAboutBox box;
    box.show(); // the texts are measured for the first showing
    EXPECT_EQ(box.Panel1->geometry(), QRect(8, 8, 281, 161));
    EXPECT_EQ(box.Panel1->frameShadow(), QFrame::Sunken);

    EXPECT_EQ(box.ProductName->text(), "Brickvault");
    EXPECT_EQ(box.ProductName->geometry(), QRect(8, 16, 265, 25));
    EXPECT_TRUE(box.ProductName->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(box.ProductName->font().bold());
    EXPECT_EQ(box.ProductName->font().pixelSize(), 16);

    EXPECT_EQ(box.Version->text(), "");
    EXPECT_EQ(box.Version->geometry(), QRect(8, 48, 265, 57));
    EXPECT_TRUE(box.Version->wordWrap());

    EXPECT_EQ(box.Comments->text(), "Created By:");
    EXPECT_EQ(box.Comments->pos(), QPoint(8, 104));
    EXPECT_EQ(box.Copyright->text(), "Home Page:");
    EXPECT_EQ(box.Copyright->pos(), QPoint(8, 128));
    for (QLabel* caption : {box.Comments, box.Copyright})
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->text().toStdString();

    EXPECT_EQ(box.WEBLabel1->parentWidget(), box.Panel1);
    EXPECT_EQ(box.WEBLabel1->text(), "Harbrook");
    EXPECT_EQ(box.WEBLabel1->Address(), kMail);
    EXPECT_EQ(box.WEBLabel2->text(), kHome);
    EXPECT_EQ(box.WEBLabel2->Address(), kHome);
    EXPECT_EQ(box.WEBLabel1->y(), 104);
    EXPECT_EQ(box.WEBLabel2->y(), 128);
    EXPECT_EQ(box.WEBLabel1->x(), box.WEBLabel2->x());
    EXPECT_GE(box.WEBLabel1->x(), 72);
    EXPECT_GT(box.WEBLabel1->x(), box.Copyright->geometry().right());
    EXPECT_GT(box.WEBLabel1->x(), box.Comments->geometry().right());
    EXPECT_LE(box.WEBLabel2->geometry().right(), box.Panel1->width());

    EXPECT_EQ(box.OKButton->text(), "OK");
    EXPECT_EQ(box.OKButton->geometry(), QRect(111, 180, 75, 25));
    EXPECT_TRUE(box.OKButton->isDefault());
}

TEST(AboutBox, OkHasTheFocusAndEnterClosesWithOk)
{
    TAboutBox box;
    ShowActive(box);
    EXPECT_EQ(QApplication::focusWidget(), box.OKButton);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(AboutBox, EscapeDoesNotCloseButTheCloseButtonDoes)
{
    TAboutBox box;
    ShowActive(box);
    QTest::keyClick(box.OKButton, Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());
    box.close(); // what the title-bar close button does
    EXPECT_FALSE(box.isVisible());
}

TEST(AboutBox, LinksOpenTheMailProgramAndTheHomePage)
{
    OpenedAddresses opened;
    TAboutBox box;
    ShowActive(box);
    QTest::mouseClick(box.WEBLabel1, Qt::LeftButton);
    QTest::mouseClick(box.WEBLabel2, Qt::LeftButton);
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
    EXPECT_EQ(opened.cursorsWhileOpening, QList<Qt::CursorShape>({Qt::WaitCursor}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(LinkLabel, EmptyAddressOpensNothing)
{
    OpenedAddresses opened;
    LinkLabel link(QStringLiteral("Harbrook"), QString());
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_TRUE(opened.addresses.isEmpty());
}

TEST(LinkLabel, PressDraggedOffBeforeReleaseOpensNothingAndKeepsItsColour)
{
    OpenedAddresses opened;
    TAboutBox box;
    ShowActive(box);
    LinkLabel* link = box.WEBLabel2;
    QWindow* window = box.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, InWindow(link, link->rect().center()));
    EXPECT_TRUE(link->IsPressed());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    const QPoint offTheLink = InWindow(link, QPoint(link->width() / 2, link->height() + 15));
    QTest::mouseMove(window, offTheLink);
    QTest::mouseRelease(window, Qt::LeftButton, {}, offTheLink);
    EXPECT_FALSE(link->IsPressed()); // the release still reached the label
    EXPECT_TRUE(opened.addresses.isEmpty());
}

TEST(LinkLabel, RightClickDoesNothingAndShowsNoMenu)
{
    OpenedAddresses opened;
    TAboutBox box;
    ShowActive(box);
    // The label swallows the context-menu request: its dialog must not see one.
    ContextMenuCounter menus;
    box.installEventFilter(&menus);
    const QPoint onTheLink = InWindow(box.WEBLabel1, box.WEBLabel1->rect().center());
    QTest::mouseClick(box.windowHandle(), Qt::RightButton, {}, onTheLink);
    EXPECT_EQ(menus.count, 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(opened.addresses.isEmpty());
}

TEST(OnlineScoresNotice, CaptionSizeAndTexts)
{
    TviewonlinescoresDlg notice;
    notice.show(); // the texts are laid out for the first showing
    EXPECT_EQ(notice.windowTitle(), "Viewing Online High scores");
    EXPECT_EQ(notice.size(), QSize(313, 182));
    EXPECT_EQ(notice.minimumSize(), notice.maximumSize());
    EXPECT_EQ(notice.Bevel1->geometry(), QRect(8, 8, 297, 129));
    EXPECT_EQ(notice.Bevel1->frameShadow(), QFrame::Sunken);

    EXPECT_EQ(notice.lblViewscores->text(),
              "To view the online highscores you will have to browse to the" + QString(23, u' ')
                  + "homepage and select your language. When the main menu is loaded click on the my "
                    "software button and choose games in the submenu. ");
    EXPECT_EQ(notice.lblViewscores->pos(), QPoint(16, 16));
    EXPECT_EQ(notice.lblViewscores->width(), 273);
    EXPECT_GE(notice.lblViewscores->height(), notice.lblViewscores->TextHeight());

    EXPECT_EQ(notice.WEBLabel->text(), "Harbrook");
    EXPECT_EQ(notice.WEBLabel->Address(), kHome);

    EXPECT_EQ(notice.Label1->text(),
              "Find the listing for Brickvault and click on the \"online high scores\" link in the details "
              "of the game. Please don't link directly to the high score page since it may change from "
              "time to time !!!");
    EXPECT_TRUE(notice.Label1->wordWrap());
    EXPECT_EQ(notice.Label1->x(), 16);
    EXPECT_EQ(notice.Label1->width(), 281);
    EXPECT_GE(notice.Label1->y(), 70);
    // Both texts fit, one under the other, inside the bevel.
    EXPECT_GE(notice.Label1->y(), notice.lblViewscores->y() + notice.lblViewscores->TextHeight());
    EXPECT_GE(notice.Label1->height(), notice.Label1->heightForWidth(281));
    EXPECT_LE(notice.Label1->geometry().bottom(), notice.Bevel1->geometry().bottom());

    EXPECT_EQ(notice.OKBtn->text(), "OK");
    EXPECT_EQ(notice.OKBtn->geometry(), QRect(119, 148, 75, 25));
    EXPECT_TRUE(notice.OKBtn->isDefault());
}

TEST(OnlineScoresNotice, OkIsTheOnlyControlThatTakesTheFocus)
{
    TviewonlinescoresDlg notice;
    ShowActive(notice);
    EXPECT_EQ(QApplication::focusWidget(), notice.OKBtn);
    for (QWidget* child : notice.findChildren<QWidget*>()) {
        if (child != notice.OKBtn) {
            EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->metaObject()->className();
        }
    }
}

TEST(OnlineScoresNotice, EnterClosesWithOkEscapeDoesNot)
{
    TviewonlinescoresDlg notice;
    ShowActive(notice);
    QTest::keyClick(notice.OKBtn, Qt::Key_Escape);
    EXPECT_TRUE(notice.isVisible());
    QTest::keyClick(&notice, Qt::Key_Enter);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(notice.result(), QDialog::Accepted);
}

TEST(OnlineScoresNotice, LinkOpensTheHomePage)
{
    OpenedAddresses opened;
    TviewonlinescoresDlg notice;
    ShowActive(notice);
    QTest::mouseClick(notice.WEBLabel, Qt::LeftButton);
    EXPECT_EQ(opened.addresses, QStringList({kHome}));
}

TEST(OnlineScoresNotice, LinkFillsTheHoleInTheSentenceOnItsSecondLine)
{
    TviewonlinescoresDlg notice;
    notice.show();
    const QRect gap = notice.lblViewscores->GapRect();
    const qreal lineHeight = QFontMetricsF(notice.lblViewscores->font()).lineSpacing();
    EXPECT_NEAR(gap.top(), lineHeight, 1.0); // the second line, "browse to the ... homepage"
    EXPECT_EQ(notice.WEBLabel->geometry(), gap.translated(notice.lblViewscores->pos()));
    EXPECT_EQ(notice.WEBLabel->y(), 29);

    // The text itself leaves the link's place empty and has words close on both sides.
    const QImage text = notice.lblViewscores->grab().toImage();
    EXPECT_FALSE(HasInk(text, gap));
    EXPECT_TRUE(HasInk(text, QRect(gap.left() - 10, gap.top(), 9, gap.height())));
    EXPECT_TRUE(HasInk(text, QRect(gap.right() + 2, gap.top(), 9, gap.height())));
}
