#include "NameDialog.h"

#include "DialogLook.h"
#include "FilteredLineEdit.h"
#include "ScoreProtocol.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace brickvault {

NameDialog::NameDialog(QWidget* parent) : NoCancelDialog(parent)
{
    setWindowTitle(QStringLiteral("Congratulations"));
    // A fixed border with no title-bar buttons at all: the buttons are the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(313, 231);
    setFont(DialogFont());

    bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(8, 8, 297, 177);

    titleLabel = new QLabel(QStringLiteral("You have a highscore!"), this);
    titleLabel->setGeometry(24, 24, 265, 33);
    QFont big = DialogFont();
    big.setPixelSize(24);
    big.setBold(true);
    big.setUnderline(true);
    titleLabel->setFont(big);
    titleLabel->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));

    pointsLabel = new QLabel(QStringLiteral("Points: 0"), this);
    pointsLabel->setGeometry(16, 80, 281, 24);
    pointsLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont points = DialogFont();
    points.setPixelSize(20);
    points.setBold(true);
    pointsLabel->setFont(points);

    promptLabel = new QLabel(QStringLiteral("Please Enter Your initials below"), this);
    promptLabel->move(88, 120);

    // Refused characters are taken out before they reach the field, on
    // every way in (keys, input methods, pastes, drops), so that one never
    // costs the text, the selection or the undo history.
    nameField = new FilteredLineEdit(&NameDialog::NameCharacterAllowed, this);
    nameField->setGeometry(32, 144, 257, 21);
    nameField->setMaxLength(20);

    addButton = new QPushButton(QStringLiteral("Add My Score"), this);
    addButton->setGeometry(55, 196, 90, 25);
    addButton->setDefault(true);
    connect(addButton, &QPushButton::clicked, this, &QDialog::accept);

    dontAddButton = new QPushButton(QStringLiteral("Don't Add it"), this);
    dontAddButton->setGeometry(167, 196, 90, 25);
    dontAddButton->setAutoDefault(true); // Enter on the focused button presses it
    connect(dontAddButton, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(nameField, addButton);
    setTabOrder(addButton, dontAddButton);
    nameField->setFocus();
    CentreOnScreen(*this);
}

char NameDialog::NameKeyFilter(char key)
{
    const unsigned char c = static_cast<unsigned char>(key);
    return c == 8 || protocol::IsTypedNameCharacter(c) ? key : '\0';
}

bool NameDialog::NameCharacterAllowed(char32_t character)
{
    return protocol::IsTypedNameCharacter(character);
}

void NameDialog::FitTexts()
{
    // The stand-in face may be wider than the design face: shrink the title
    // until it fits its place rather than cut it off.
    QFont big = titleLabel->font();
    while (big.pixelSize() > 12 && QFontMetrics(big).horizontalAdvance(titleLabel->text()) > titleLabel->width())
        big.setPixelSize(big.pixelSize() - 1);
    titleLabel->setFont(big);
    promptLabel->adjustSize();
}

void NameDialog::showEvent(QShowEvent* event)
{
    if (!textsFitted_) {
        textsFitted_ = true;
        FitTexts();
    }
    // The dialog is reused: whatever had the focus when it was last left (a
    // button), each prompt starts in the name field, with the name kept from
    // last time selected so that typing replaces it.
    nameField->setFocus(Qt::OtherFocusReason);
    nameField->selectAll();
    NoCancelDialog::showEvent(event);
}

} // namespace brickvault
