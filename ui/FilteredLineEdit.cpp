#include "FilteredLineEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringView>

#include <algorithm>
#include <utility>

namespace brickvault {

namespace {

// Editing keys and shortcuts carry no text or control characters only
// (Backspace "\b", Delete "\x7f", Ctrl+A "\x01"): they edit, they do not type.
bool TypesCharacters(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() != QChar::Other_Control; });
}

} // namespace

FilteredLineEdit::FilteredLineEdit(CharacterTest allowed, QWidget* parent)
    : QLineEdit(parent), allowed_(std::move(allowed))
{
}

QString FilteredLineEdit::Allowed(const QString& text) const
{
    QString kept;
    kept.reserve(text.size());
    for (const char32_t character : QStringView(text).toUcs4())
        if (allowed_(character))
            kept += QString::fromUcs4(&character, 1);
    return kept;
}

bool FilteredLineEdit::InsertAllowedPart(const QString& text)
{
    const QString kept = Allowed(text);
    if (kept == text)
        return false;
    if (!kept.isEmpty())
        insert(kept); // replaces the selection; the field cuts it to the room left
    return true;
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (InsertAllowedPart(QGuiApplication::clipboard()->text()))
            event->accept();
        else
            QLineEdit::keyPressEvent(event); // nothing refused: the field's own paste
        return;
    }
    const QString text = event->text();
    if (!TypesCharacters(text)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString kept = Allowed(text);
    if (kept == text) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (kept.isEmpty())
        return; // refused: the key changes nothing at all
    // Some of what the key carries is allowed: typed as if only that came.
    QKeyEvent allowedPart(event->type(), Qt::Key_unknown, event->modifiers(),
                          event->nativeScanCode(), event->nativeVirtualKey(),
                          event->nativeModifiers(), kept, event->isAutoRepeat(),
                          event->count(), event->device());
    QLineEdit::keyPressEvent(&allowedPart);
    event->setAccepted(allowedPart.isAccepted());
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    const QString kept = Allowed(commit);
    if (kept == commit) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The composition (preedit) is shown as it comes; only what the input
    // method commits is filtered. A commit left empty inserts nothing and
    // leaves the selection alone.
    QInputMethodEvent allowedPart(event->preeditString(), event->attributes());
    allowedPart.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&allowedPart);
    event->setAccepted(allowedPart.isAccepted());
}

bool FilteredLineEdit::NothingAllowedIn(const QMimeData* data) const
{
    const QString text = data->text();
    return !text.isEmpty() && Allowed(text).isEmpty();
}

void FilteredLineEdit::dragEnterEvent(QDragEnterEvent* event)
{
    // Text with nothing allowed in it is refused at once, before hovering
    // moves the cursor and with it the selection.
    if (NothingAllowedIn(event->mimeData()))
        event->ignore();
    else
        QLineEdit::dragEnterEvent(event);
}

void FilteredLineEdit::dragMoveEvent(QDragMoveEvent* event)
{
    if (NothingAllowedIn(event->mimeData()))
        event->ignore();
    else
        QLineEdit::dragMoveEvent(event);
}

void FilteredLineEdit::dropEvent(QDropEvent* event)
{
    const QString text = event->mimeData()->text();
    const QString kept = Allowed(text);
    if (text.isNull() || isReadOnly() || kept == text) {
        QLineEdit::dropEvent(event);
        return;
    }
    if (kept.isEmpty()) {
        event->ignore();
        return;
    }
    QMimeData allowedData;
    allowedData.setText(kept);
    QDropEvent allowedPart(event->position(), event->possibleActions(), &allowedData,
                           event->buttons(), event->modifiers(), event->type());
    allowedPart.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&allowedPart);
    event->setDropAction(allowedPart.dropAction());
    event->setAccepted(allowedPart.isAccepted());
}

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X selection at the cursor.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && !isReadOnly() && clipboard->supportsSelection()) {
        const QString text = clipboard->text(QClipboard::Selection);
        const QString kept = Allowed(text);
        if (kept != text) {
            if (!kept.isEmpty()) {
                deselect();
                insert(kept);
            }
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // A submenu here offers Unicode control characters, none of them allowed.
        if (action->menu()) {
            menu->removeAction(action);
            continue;
        }
        // The menu's Paste goes through the filter like every other paste.
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
            connect(action, &QAction::triggered, this, [this] {
                if (!InsertAllowedPart(QGuiApplication::clipboard()->text()))
                    paste();
            });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace brickvault
