#pragma once
// A whole-number spin field that is forgiving while typing: it accepts any
// text of digits, signs and the decimal separator, counts a text that is not
// a number as the minimum, and pulls the number into its range when the
// field loses the focus. Other typed characters are discarded.

#include <QSpinBox>

namespace brickvault {

class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // The number as the field would settle on it now: not a number counts
    // as the minimum; the result is within the range.
    int ValueOfText(const QString& text) const;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    int valueFromText(const QString& text) const override;
};

} // namespace brickvault
