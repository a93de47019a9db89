#pragma once
// The name dialog after a new high score: "Add My Score" or "Don't Add it".

#include "NoCancelDialog.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brickvault {

class NameDialog : public NoCancelDialog {
    Q_OBJECT

public:
    // What the player answered.
    struct Answer {
        // "Add My Score" (or Return) rather than "Don't Add it".
        bool add = false;
        // What the name field held as the dialog closed.
        QString name;
    };

    explicit NameDialog(QWidget* parent = nullptr);

    // Shows the prompt for a score of `points` with `offered` in the name
    // field, and returns once the player has answered.
    Answer AskName(int points, const QString& offered);

    // The name field's character filter: lets backspace, space, digits and
    // ASCII letters through and turns every other typed character into 0,
    // which discards it.
    static char NameKeyFilter(char key);
    // Whether a character may stand in a name: what the filter lets through,
    // less backspace, which edits rather than stands in the text.
    static bool NameCharacterAllowed(char32_t character);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Text is measured at the first showing, not at start-up: most runs
    // never open this dialog.
    void FitTexts();

    QLabel* titleLabel_ = nullptr;
    QLabel* pointsLabel_ = nullptr;
    QLabel* promptLabel_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* dontAddButton_ = nullptr;
    bool textsFitted_ = false;
};

} // namespace brickvault
