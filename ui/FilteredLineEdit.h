#pragma once
// A single-line edit field that takes only the characters a test allows.
// Text is filtered before it reaches the field, on every way in: typed keys,
// input-method commits, pastes (shortcut, context menu, middle button) and
// drops. A key or a paste whose characters are all refused changes nothing
// at all: the text, the selection and the undo history stay as they were.
// Pasted and dropped text keeps every allowed character and is then cut to
// the room the maximum length leaves.

#include <QLineEdit>

class QMimeData;

#include <functional>

namespace brickvault {

class FilteredLineEdit : public QLineEdit {
    Q_OBJECT

public:
    using CharacterTest = std::function<bool(char32_t)>;

    explicit FilteredLineEdit(CharacterTest allowed, QWidget* parent = nullptr);

    // The characters of text that the test allows, in order.
    QString Allowed(const QString& text) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Pasted text with something refused in it: inserts the allowed part in
    // place of the selection, or with nothing allowed changes nothing, and
    // returns true. Returns false when nothing is refused, which leaves the
    // paste to the field itself.
    bool InsertAllowedPart(const QString& text);
    // Dragged text of which nothing would be kept.
    bool NothingAllowedIn(const QMimeData* data) const;

    CharacterTest allowed_;
};

} // namespace brickvault
