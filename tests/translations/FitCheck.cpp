/*
 * Works out where each visible label and button of a window draws its text, checks that text
 * against the room it gets, then checks those areas against parents, frames and each other.
 * TextsThatDoNotFit gathers TextArea records in window coordinates through CheckLabel and
 * CheckButton, which also write width and height problems into the one shared problem list;
 * buttons, line edits and spin boxes are also gathered as whole rectangles for the overlap check.
 * Height is judged on ink: InkRows paints the text into an image and finds the rows with pixels,
 * so a tall line box may be cut as long as no glyph is. MenuTitlesThatDoNotFit checks only the
 * titles' places on the bar and its extension button.
 */
#include "FitCheck.h"

#include "OnlineScoresNotice.h"
#include "LinkLabel.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace brickvault::testing {
namespace {

// Where a widget shows its text, in its window's coordinates.
struct TextArea {
    QWidget* widget;
    QString text;
    QRect area;
};

QString Quoted(const QString& text)
{
    QString shown = text;
    shown.replace(u'\n', QLatin1String("\\n"));
    // Newlines become "\n" so that each problem stays one line; a text longer than 60 characters
    // is cut to 57 plus "...", keeping it at 60.
    return u'"' + (shown.size() > 60 ? shown.left(57) + QLatin1String("...") : shown) + u'"';
}

QRect InWindow(const QWidget* widget, const QRect& local)
{
    // Only the top-left corner is mapped; the size carries over unchanged.
    return QRect(widget->mapTo(widget->window(), local.topLeft()), local.size());
}

// The text as a button draws it: "&" marks the access key and is not shown.
QString WithoutAccessKey(QString text)
{
    // Only the first "&" goes, and not when it is the last character: "&New" gives "New", "&&Save"
    // gives "&Save".
    const qsizetype at = text.indexOf(u'&');
    if (at >= 0 && at + 1 < text.size())
        text.remove(at, 1);
    return text;
}

// The rows of `text` that get ink, laid out in a box of `size` as drawn with
// `flags` from its top: a font's line box (taller for Chinese and Japanese
// than the glyphs in it) may be cut as long as no ink is.
std::pair<int, int> InkRows(const QFont& font, QSize size, int flags, const QString& text)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Vertical alignment is swapped for AlignTop so ink rows count from the box's top;
    // InkFitsHeight places the box itself.
    painter.drawText(QRect(QPoint(0, 0), size), (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop, text);
    painter.end();
    // Both stay -1 when nothing is drawn, as for blank text.
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Any pixel with non-zero alpha counts, antialiased edges included.
        if (std::any_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 0; })) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    return {first, last};
}

// Whether text whose line boxes are `needed` high, placed in `room` as
// `flags` align it, keeps all its ink inside the room's height.
bool InkFitsHeight(const QFont& font, const QRect& room, int flags, const QString& text, int width, int needed)
{
    // Line boxes that fit need no painting.
    if (needed <= room.height())
        return true;
    // Places the line boxes as the alignment would: bottom-aligned ones end at room.bottom(),
    // centred ones overhang equally; e.g. room from y=0 and 20 px high with 24 px needed, centred,
    // gives top = 0 + (20 - 24) / 2 = -2.
    int top = room.top();
    if (flags & Qt::AlignBottom)
        top = room.bottom() + 1 - needed;
    else if (flags & Qt::AlignVCenter)
        top = room.top() + (room.height() - needed) / 2;
    const auto [first, last] = InkRows(font, QSize(width, needed), flags, text);
    // No ink fits anywhere; otherwise the first and last ink rows, shifted by top, must lie within
    // the room.
    return first < 0 || (top + first >= room.top() && top + last <= room.bottom());
}

// A label's text must fit its contents rectangle; checks it, and gives the
// part of the label the text covers.
QRect CheckLabel(const QLabel* label, QStringList& problems)
{
    const QRect contents = label->contentsRect();
    const QString name = Quoted(label->text());
    // A LinkGapLabel is judged by its own text height and link gap rather than QLabel's metrics,
    // and its text covers its full width.
    if (const auto* gap = dynamic_cast<const LinkGapLabel*>(label)) {
        if (gap->TextHeight() > label->height())
            problems << name + QStringLiteral(": %1 px of text in %2 px").arg(gap->TextHeight()).arg(label->height());
        if (!label->rect().contains(gap->GapRect()))
            problems << name + QLatin1String(": the link's place lies outside the text");
        return QRect(0, 0, label->width(), gap->TextHeight());
    }
    // Where QLabel draws its text: its contents less the margin and, on the
    // sides it is aligned to, the indent.
    const QFontMetrics metrics(label->font());
    QRect room = contents.adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    // A negative indent on a framed label turns into the width of "x" less twice the margin.
    if (indent < 0 && label->frameWidth() > 0)
        indent = metrics.horizontalAdvance(u'x') - 2 * label->margin();
    const Qt::Alignment alignment =
        QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (indent > 0) {
        room.adjust(alignment & Qt::AlignLeft ? indent : 0, alignment & Qt::AlignTop ? indent : 0,
                    alignment & Qt::AlignRight ? -indent : 0, alignment & Qt::AlignBottom ? -indent : 0);
    }
    // Without TextWordWrap, boundingRect would measure a wrapping label as one long line and
    // report it too wide.
    const int flags = int(alignment) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = metrics.boundingRect(room, flags, label->text());
    if (needed.width() > room.width())
        problems << name + QStringLiteral(" is %1 px wide in %2 px").arg(needed.width()).arg(room.width());
    if (!InkFitsHeight(label->font(), room, flags, label->text(), room.width(), needed.height()))
        problems << name + QStringLiteral(" is %1 px high in %2 px").arg(needed.height()).arg(room.height());
    // The area is the needed size clipped to the room and aligned in it, so an overflowing label,
    // already reported, still gives an area inside its room to the later checks.
    return QStyle::alignedRect(label->layoutDirection(), alignment, needed.size().boundedTo(room.size()), room);
}

QRect CheckButton(const QAbstractButton* button, QStringList& problems)
{
    QStyleOptionButton option;
    // The option is filled the way the style draws this button, so subElementRect returns the
    // rectangle left for text and icon.
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const bool checkBox = qobject_cast<const QCheckBox*>(button) != nullptr;
    const QRect contents = button->style()->subElementRect(
        checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics(button->font());
    // Width is measured without the undrawn "&"; the ink check passes the raw text with
    // TextShowMnemonic, which draws it the same way.
    const QString shown = WithoutAccessKey(button->text());
    const int width = metrics.horizontalAdvance(shown);
    const QString name = Quoted(button->text());
    if (width > contents.width())
        problems << name + QStringLiteral(" is %1 px wide in %2 px").arg(width).arg(contents.width());
    if (!InkFitsHeight(button->font(), contents, Qt::AlignVCenter | Qt::TextShowMnemonic, button->text(),
                       std::max(width, 1), metrics.height()))
        problems << name + QStringLiteral(" is %1 px high in %2 px").arg(metrics.height()).arg(contents.height());
    // A check box's contents reach its right edge, so its area is cut to the text's width, at most
    // the contents, to keep empty space from counting as overlap.
    if (checkBox) {
        QRect text = contents;
        text.setWidth(std::min(width, contents.width()));
        return text;
    }
    return contents;
}

bool IsControl(const QWidget* widget)
{
    // The widgets a text must stay clear of.
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

bool Related(const QWidget* a, const QWidget* b)
{
    // A widget always lies within its ancestors, so such pairs are never overlaps.
    return a->isAncestorOf(b) || b->isAncestorOf(a);
}

// A link lies over the gap its text keeps for it.
bool LinkInItsGap(const QWidget* a, const QWidget* b)
{
    const auto linkOver = [](const QWidget* link, const QWidget* text) {
        // Checked in either order, because every pair is met from both sides.
        return qobject_cast<const LinkLabel*>(link) && dynamic_cast<const LinkGapLabel*>(text);
    };
    return linkOver(a, b) || linkOver(b, a);
}

} // namespace

QStringList TextsThatDoNotFit(QWidget* window)
{
    QStringList problems;
    std::vector<TextArea> texts;
    std::vector<TextArea> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A window of its own (a message box over this one) is checked on its own.
        if (widget->window() != window || !widget->isVisibleTo(window))
            continue;
        QRect local;
        QString text;
        // Labels and buttons without text give no area, and tool buttons are left out.
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            local = CheckLabel(label, problems);
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                   button && !button->text().isEmpty() && !qobject_cast<QToolButton*>(widget)) {
            local = CheckButton(button, problems);
            text = button->text();
        }
        if (!text.isEmpty())
            texts.push_back({widget, text, InWindow(widget, local)});
        // A button lands in both lists; its text never meets its own control, as the same-widget
        // test skips it.
        if (IsControl(widget))
            controls.push_back({widget, {}, InWindow(widget, widget->rect())});
    }

    for (const TextArea& text : texts) {
        const QString name = Quoted(text.text);
        // Inside its parent, and inside a frame it starts in.
        QWidget* parent = text.widget->parentWidget();
        // The window's own parent is passed over; a direct child is held to the window's contents.
        if (parent && parent != window->parentWidget()) {
            const QRect room = InWindow(parent, parent->contentsRect());
            if (!room.contains(text.area))
                problems << name + QLatin1String(" runs out of its parent");
            for (QObject* child : parent->children()) {
                auto* frame = qobject_cast<QFrame*>(child);
                // Labels are QFrames yet are no containers, and a frame of shape NoFrame draws no
                // border, so neither is checked.
                if (!frame || frame == text.widget || qobject_cast<QLabel*>(frame) ||
                    frame->frameShape() == QFrame::NoFrame || !frame->isVisibleTo(window))
                    continue;
                const QRect inside = InWindow(frame, frame->contentsRect());
                // Only a text that starts inside a frame and leaves it is reported; one lying
                // wholly outside is not.
                if (inside.contains(text.area.topLeft()) && !inside.contains(text.area))
                    problems << name + QLatin1String(" runs out of the frame it starts in");
            }
        }
        // Clear of every other text and control.
        for (const auto* others : {&texts, &controls})
            for (const TextArea& other : *others)
                if (other.widget != text.widget && !Related(other.widget, text.widget) &&
                    !LinkInItsGap(other.widget, text.widget) && other.area.intersects(text.area))
                    problems << name + QLatin1String(" overlaps ") +
                                    (other.text.isEmpty() ? QString::fromLatin1(other.widget->metaObject()->className())
                                                          : Quoted(other.text));
    }
    // The frame check can give the same line for several frames, and equal texts give equal lines;
    // each is kept once.
    problems.removeDuplicates();
    return problems;
}

QStringList MenuTitlesThatDoNotFit(QMenuBar* bar)
{
    QStringList problems;
    for (QAction* action : bar->actions()) {
        // An empty geometry means the bar found no place for the title.
        const QRect place = bar->actionGeometry(action);
        if (place.isEmpty() || !bar->rect().contains(place))
            problems << Quoted(action->text()) + QLatin1String(" is not on the menu bar");
    }
    // The extension button is visible only while some title does not fit on the bar.
    if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button")); more && more->isVisible())
        problems << QLatin1String("the menu bar needs its overflow button");
    return problems;
}

} // namespace brickvault::testing
