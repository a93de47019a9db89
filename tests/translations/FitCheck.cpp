#include "FitCheck.h"

#include "OnlineScoresNotice.h"
#include "LinkLabel.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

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
    return u'"' + (shown.size() > 60 ? shown.left(57) + QLatin1String("...") : shown) + u'"';
}

QRect InWindow(const QWidget* widget, const QRect& local)
{
    return QRect(widget->mapTo(widget->window(), local.topLeft()), local.size());
}

// The text as a button draws it: "&" marks the access key and is not shown.
QString WithoutAccessKey(QString text)
{
    const qsizetype at = text.indexOf(u'&');
    if (at >= 0 && at + 1 < text.size())
        text.remove(at, 1);
    return text;
}

// A label's text must fit its contents rectangle; checks it, and gives the
// part of the label the text covers.
QRect CheckLabel(const QLabel* label, QStringList& problems)
{
    const QRect contents = label->contentsRect();
    const QString name = Quoted(label->text());
    if (const auto* gap = dynamic_cast<const LinkGapLabel*>(label)) {
        if (gap->TextHeight() > label->height())
            problems << name + QStringLiteral(": %1 px of text in %2 px").arg(gap->TextHeight()).arg(label->height());
        if (!label->rect().contains(gap->GapRect()))
            problems << name + QLatin1String(": the link's place lies outside the text");
        return label->rect();
    }
    const QFontMetrics metrics(label->font());
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    QRect needed = metrics.boundingRect(contents, flags, label->text());
    if (label->wordWrap())
        needed.setHeight(std::max(needed.height(), label->heightForWidth(label->width())));
    if (needed.width() > contents.width())
        problems << name + QStringLiteral(" is %1 px wide in %2 px").arg(needed.width()).arg(contents.width());
    if (needed.height() > contents.height())
        problems << name + QStringLiteral(" is %1 px high in %2 px").arg(needed.height()).arg(contents.height());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                               needed.size().boundedTo(contents.size()), contents);
}

QRect CheckButton(const QAbstractButton* button, QStringList& problems)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const bool checkBox = qobject_cast<const QCheckBox*>(button) != nullptr;
    const QRect contents = button->style()->subElementRect(
        checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics(button->font());
    const QString shown = WithoutAccessKey(button->text());
    const int width = metrics.horizontalAdvance(shown);
    const QString name = Quoted(button->text());
    if (width > contents.width())
        problems << name + QStringLiteral(" is %1 px wide in %2 px").arg(width).arg(contents.width());
    if (metrics.height() > contents.height())
        problems << name + QStringLiteral(" is %1 px high in %2 px").arg(metrics.height()).arg(contents.height());
    if (checkBox) {
        QRect text = contents;
        text.setWidth(std::min(width, contents.width()));
        return text;
    }
    return contents;
}

bool IsControl(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

bool Related(const QWidget* a, const QWidget* b)
{
    return a->isAncestorOf(b) || b->isAncestorOf(a);
}

// A link lies over the gap its text keeps for it.
bool LinkInItsGap(const QWidget* a, const QWidget* b)
{
    const auto linkOver = [](const QWidget* link, const QWidget* text) {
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
        if (!widget->isVisibleTo(window))
            continue;
        QRect local;
        QString text;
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
        if (IsControl(widget))
            controls.push_back({widget, {}, InWindow(widget, widget->rect())});
    }

    for (const TextArea& text : texts) {
        const QString name = Quoted(text.text);
        // Inside its parent, and inside a frame it starts in.
        QWidget* parent = text.widget->parentWidget();
        if (parent && parent != window->parentWidget()) {
            const QRect room = InWindow(parent, parent->contentsRect());
            if (!room.contains(text.area))
                problems << name + QLatin1String(" runs out of its parent");
            for (QObject* child : parent->children()) {
                auto* frame = qobject_cast<QFrame*>(child);
                if (!frame || frame == text.widget || qobject_cast<QLabel*>(frame) ||
                    frame->frameShape() == QFrame::NoFrame || !frame->isVisibleTo(window))
                    continue;
                const QRect inside = InWindow(frame, frame->contentsRect());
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
    problems.removeDuplicates();
    return problems;
}

QStringList MenuTitlesThatDoNotFit(QMenuBar* bar)
{
    QStringList problems;
    for (QAction* action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        if (place.isEmpty() || !bar->rect().contains(place))
            problems << Quoted(action->text()) + QLatin1String(" is not on the menu bar");
    }
    if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button")); more && more->isVisible())
        problems << QLatin1String("the menu bar needs its overflow button");
    return problems;
}

} // namespace brickvault::testing
