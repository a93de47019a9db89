#pragma once
// The name dialog after a new high score: "Add My Score" or "Don't Add it".

#include "NoCancelDialog.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brickvault {

class NameDialog : public NoCancelDialog {
    Q_OBJECT

public:
    explicit NameDialog(QWidget* parent = nullptr);

    // The name field's character filter: lets backspace, space, digits and
    // ASCII letters through and turns every other typed character into 0,
    // which discards it.
    static char NameKeyFilter(char key);
    // Whether a character may stand in a name: what the filter lets through,
    // less backspace, which edits rather than stands in the text.
    static bool NameCharacterAllowed(char32_t character);

    QFrame* bevel = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* pointsLabel = nullptr;
    QLabel* promptLabel = nullptr;
    QLineEdit* nameField = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* dontAddButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Text is measured at the first showing, not at start-up: most runs
    // never open this dialog.
    void FitTexts();

    bool textsFitted_ = false;
};

} // namespace brickvault
