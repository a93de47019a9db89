#include "SpinEdit.h"

#include <QLineEdit>
#include <algorithm>

namespace brickvault {

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent)
{
    // Leaving the field with a number outside the range pulls it in,
    // instead of going back to the last valid value.
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State SpinEdit::validate(QString& input, int&) const
{
    const QChar decimal = locale().decimalPoint().front();
    for (const QChar c : input)
        if ((c < u'0' || c > u'9') && c != u'+' && c != u'-' && c != decimal)
            return QValidator::Invalid; // the typed character is dropped
    bool isNumber = false;
    const qlonglong number = input.toLongLong(&isNumber);
    return isNumber && number >= minimum() && number <= maximum() ? QValidator::Acceptable
                                                                  : QValidator::Intermediate;
}

void SpinEdit::fixup(QString& input) const
{
    input = QString::number(ValueOfText(input));
}

int SpinEdit::valueFromText(const QString& text) const
{
    return ValueOfText(text);
}

int SpinEdit::ValueOfText(const QString& text) const
{
    bool isNumber = false;
    const qlonglong number = text.trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return minimum();
    return static_cast<int>(std::clamp<qlonglong>(number, minimum(), maximum()));
}

} // namespace brickvault
