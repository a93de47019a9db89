#include "NameDialog.h"

#include "DialogLook.h"
#include "FilteredLineEdit.h"
#include "ScoreProtocol.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace brickvault {
namespace {

constexpr int kPointsHeight = 24;

} // namespace

// Each control is named, so that a test can find it as the player sees it.
NameDialog::NameDialog(QWidget* parent) : NoCancelDialog(parent)
{
    setWindowTitle(tr("Congratulations"));
    // A fixed border with no title-bar buttons at all: the buttons are the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(313, 231);
    setFont(DialogFont());

    auto* bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(8, 8, 297, 177);

    titleLabel_ = new QLabel(tr("You have a highscore!"), this);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setGeometry(24, 24, 265, 33);
    QFont big = DialogFont();
    big.setPixelSize(24);
    big.setBold(true);
    big.setUnderline(true);
    titleLabel_->setFont(big);
    titleLabel_->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));

    pointsLabel_ = new QLabel(tr("Points: %1").arg(0), this);
    pointsLabel_->setObjectName(QStringLiteral("pointsLabel"));
    pointsLabel_->setGeometry(16, 80, 281, kPointsHeight);
    pointsLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont points = DialogFont();
    points.setPixelSize(20);
    points.setBold(true);
    pointsLabel_->setFont(points);

    //: The name field takes only A-Z, a-z, 0-9 and blanks.
    promptLabel_ = new QLabel(tr("Please Enter Your initials below"), this);
    promptLabel_->setObjectName(QStringLiteral("promptLabel"));
    promptLabel_->move(88, 120);

    // Refused characters are taken out before they reach the field, on
    // every way in (keys, input methods, pastes, drops), so that one never
    // costs the text, the selection or the undo history.
    nameField_ = new FilteredLineEdit(&NameDialog::NameCharacterAllowed, this);
    nameField_->setObjectName(QStringLiteral("nameField"));
    nameField_->setGeometry(32, 144, 257, 21);
    nameField_->setMaxLength(protocol::kMaxNameLength);

    addButton_ = new QPushButton(tr("Add My Score"), this);
    addButton_->setObjectName(QStringLiteral("addButton"));
    addButton_->setGeometry(55, 196, 90, 25);
    addButton_->setDefault(true);
    connect(addButton_, &QPushButton::clicked, this, &QDialog::accept);

    dontAddButton_ = new QPushButton(tr("Don't Add it"), this);
    dontAddButton_->setObjectName(QStringLiteral("dontAddButton"));
    dontAddButton_->setGeometry(167, 196, 90, 25);
    dontAddButton_->setAutoDefault(true); // Enter on the focused button presses it
    connect(dontAddButton_, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(nameField_, addButton_);
    setTabOrder(addButton_, dontAddButton_);
    nameField_->setFocus();
    CentreOnScreen(*this);
}

NameDialog::Answer NameDialog::AskName(int points, const QString& offered)
{
    pointsLabel_->setText(tr("Points: %1").arg(points));
    // Chinese and Japanese glyphs stand taller in their line than the
    // design face's: the label takes the height the text needs, from the
    // free space below it.
    pointsLabel_->resize(pointsLabel_->width(), std::max(kPointsHeight, pointsLabel_->sizeHint().height()));
    // Setting the same text again would only cost the field its undo history.
    if (nameField_->text() != offered)
        nameField_->setText(offered);
    const bool add = exec() == QDialog::Accepted;
    return Answer{add, nameField_->text()};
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
    QFont big = titleLabel_->font();
    while (big.pixelSize() > 12 && QFontMetrics(big).horizontalAdvance(titleLabel_->text()) > titleLabel_->width())
        big.setPixelSize(big.pixelSize() - 1);
    titleLabel_->setFont(big);
    promptLabel_->adjustSize();
}

void NameDialog::showEvent(QShowEvent* event)
{
    if (!textsFitted_) {
        textsFitted_ = true;
        FitTexts();
    }
    // The dialog is reused: whatever had the focus when it was last left (a
    // button), each prompt starts in the name field, with the name it offers
    // selected so that typing replaces it.
    nameField_->setFocus(Qt::OtherFocusReason);
    nameField_->selectAll();
    NoCancelDialog::showEvent(event);
}

} // namespace brickvault
