#include "OnlineScoresNotice.h"

#include "DialogLook.h"
#include "LinkLabel.h"
#include "FixedAddresses.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>

#include <algorithm>
#include <cmath>


namespace brickvault {

// ---- LinkGapLabel ----

LinkGapLabel::LinkGapLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void LinkGapLabel::HoldLink(QWidget* link, int gapStart, int gapLength)
{
    link_ = link;
    gapStart_ = gapStart;
    gapLength_ = gapLength;
    link_->move(pos() + GapRect().topLeft());
    update();
}

QRect LinkGapLabel::GapRect() const
{
    QTextLayout layout;
    const QRectF gap = Layout(layout, nullptr);
    return QRect(gap.topLeft().toPoint(), gap.size().toSize());
}

int LinkGapLabel::TextHeight() const
{
    QTextLayout layout;
    qreal height = 0;
    Layout(layout, &height);
    return int(std::ceil(height));
}

QRectF LinkGapLabel::Layout(QTextLayout& layout, qreal* height) const
{
    // The blanks become one ordinary blank on each side (where lines may
    // break) around no-break spaces covering the link's width (which keep
    // together).
    QString laidOut = text();
    int gapAt = -1;
    int gapChars = 0;
    if (link_ && gapStart_ >= 0) {
        const QFontMetricsF metrics(font(), this);
        const qreal noBreakSpace = metrics.horizontalAdvance(QChar::Nbsp);
        gapChars = std::max(1, int(std::ceil(link_->width() / noBreakSpace)));
        laidOut = text().left(gapStart_) + u' ' + QString(gapChars, QChar::Nbsp) + u' '
                  + text().mid(gapStart_ + gapLength_);
        gapAt = gapStart_ + 1;
    }

    layout.setText(laidOut);
    layout.setFont(QFont(font(), this));
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);

    QRectF gap;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        line.setPosition(QPointF(0, y));
        if (gapAt >= line.textStart() && gapAt < line.textStart() + line.textLength()) {
            const qreal left = line.cursorToX(gapAt);
            const qreal right = line.cursorToX(gapAt + gapChars);
            // Centred in the run, so rounding leaves the same space on both sides.
            const qreal slack = (right - left - link_->width()) / 2;
            gap = QRectF(left + slack, y, link_->width(), line.height());
        }
        y += line.height();
    }
    layout.endLayout();
    if (height)
        *height = y;
    return gap;
}

void LinkGapLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // A new width wraps the text anew, so the gap may have moved.
    if (link_)
        link_->move(pos() + GapRect().topLeft());
}

void LinkGapLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    QTextLayout layout;
    Layout(layout, nullptr);
    layout.draw(&painter, QPointF(0, 0));
}

// ---- OnlineScoresNotice ----

namespace {

// The notice's first text is these two parts with blanks between them,
// where the home-page link lies.
const char* const kBeforeLink =
    //: The maker's name, a link, follows this text after a blank.
    QT_TRANSLATE_NOOP("brickvault::OnlineScoresNotice",
                      "To view the online highscores you will have to browse to the");
constexpr int kLinkBlanks = 23;
//: Follows the maker's name (a link) after a blank. "my software" and "games"
//: name a button and a submenu of the maker's web site.
const char* const kAfterLink = QT_TRANSLATE_NOOP(
    "brickvault::OnlineScoresNotice", "homepage and select your language. When the main menu is loaded "
                                      "click on the my software button and choose games in the submenu. ");

} // namespace

OnlineScoresNotice::OnlineScoresNotice(QWidget* parent)
    : NoCancelDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Viewing Online High scores"));
    setFont(DialogFont());
    setFixedSize(313, 182);

    // Made first, so it lies under the texts.
    bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setGeometry(8, 8, 297, 129);

    linkAt_ = int(tr(kBeforeLink).size());
    visitText = new LinkGapLabel(tr(kBeforeLink) + QString(kLinkBlanks, u' ') + tr(kAfterLink), this);
    visitText->setGeometry(16, 16, 273, 57);

    const QString home = QString::fromLatin1(kHomePageAddress);
    homePageLink = new LinkLabel(QString::fromLatin1(kMakerName), home, this);

    listingText = new QLabel(tr("Find the listing for Brickvault and click on the \"online high scores\" "
                                "link in the details of the game. Please don't link directly to the "
                                "high score page since it may change from time to time !!!"),
                             this);
    listingText->setWordWrap(true);
    listingText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    listingText->setGeometry(16, 70, 281, 51);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setGeometry(119, 148, 75, 25);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    okButton->setFocus();

    CentreOnScreen(*this);
}

void OnlineScoresNotice::LayOutTexts()
{
    homePageLink->adjustSize();
    visitText->HoldLink(homePageLink, linkAt_, kLinkBlanks);

    // A wider stand-in font can need an extra line: each text then grows to
    // fit, and the second one moves down to keep the 2-pixel space after the first.
    const int firstHeight = std::max(57, visitText->TextHeight());
    visitText->resize(273, firstHeight);
    const int secondTop = std::max(70, 16 + visitText->TextHeight() + 2);
    listingText->setGeometry(16, secondTop, 281, std::max(51, listingText->heightForWidth(281)));
}

void OnlineScoresNotice::showEvent(QShowEvent* event)
{
    if (!textsLaidOut_) {
        textsLaidOut_ = true;
        LayOutTexts();
    }
    NoCancelDialog::showEvent(event);
}

} // namespace brickvault
