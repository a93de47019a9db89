#pragma once
// A dialog without a cancel button: Escape does nothing; its own buttons
// (and, where it has one, the close box) close it.

#include <QDialog>
#include <QKeyEvent>

namespace brickvault {

class NoCancelDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }
};

} // namespace brickvault
