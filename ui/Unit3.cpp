#include "Unit3.h"

#include "DialogLook.h"
#include "FilteredLineEdit.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

THighscorenameDlg* HighscorenameDlg = nullptr;

using namespace brickvault;

THighscorenameDlg::THighscorenameDlg(QWidget* parent) : NoCancelDialog(parent)
{
    setWindowTitle(QStringLiteral("Congratulations"));
    // A fixed border with no title-bar buttons at all: the buttons are the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(313, 231);
    setFont(DialogFont());

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 297, 177);

    Label1 = new QLabel(QStringLiteral("You have a highscore!"), this);
    Label1->setGeometry(24, 24, 265, 33);
    QFont big = DialogFont();
    big.setPixelSize(24);
    big.setBold(true);
    big.setUnderline(true);
    Label1->setFont(big);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));

    PointsLabel = new QLabel(QStringLiteral("Points: 0"), this);
    PointsLabel->setGeometry(16, 80, 281, 24);
    PointsLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont points = DialogFont();
    points.setPixelSize(20);
    points.setBold(true);
    PointsLabel->setFont(points);

    Label2 = new QLabel(QStringLiteral("Please Enter Your initials below"), this);
    Label2->move(88, 120);

    // Refused characters are taken out before they reach the field, on
    // every way in (keys, input methods, pastes, drops), so that one never
    // costs the text, the selection or the undo history.
    HighscoreName = new FilteredLineEdit(&THighscorenameDlg::NameCharacterAllowed, this);
    HighscoreName->setGeometry(32, 144, 257, 21);
    HighscoreName->setMaxLength(20);

    OKBtn = new QPushButton(QStringLiteral("Add My Score"), this);
    OKBtn->setGeometry(55, 196, 90, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    Button1 = new QPushButton(QStringLiteral("Don't Add it"), this);
    Button1->setGeometry(167, 196, 90, 25);
    Button1->setAutoDefault(true); // Enter on the focused button presses it
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(HighscoreName, OKBtn);
    setTabOrder(OKBtn, Button1);
    HighscoreName->setFocus();
    CentreOnScreen(*this);
}

char THighscorenameDlg::HighscoreNameKeyPress(char key)
{
    const unsigned char c = static_cast<unsigned char>(key);
    const bool allowed = c == 8 || c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                         (c >= 'a' && c <= 'z');
    return allowed ? key : '\0';
}

bool THighscorenameDlg::NameCharacterAllowed(char32_t character)
{
    return character < 0x80 && character != 8 &&
           HighscoreNameKeyPress(static_cast<char>(character)) != '\0';
}

void THighscorenameDlg::FitTexts()
{
    // The stand-in face may be wider than the design face: shrink the title
    // until it fits its place rather than cut it off.
    QFont big = Label1->font();
    while (big.pixelSize() > 12 && QFontMetrics(big).horizontalAdvance(Label1->text()) > Label1->width())
        big.setPixelSize(big.pixelSize() - 1);
    Label1->setFont(big);
    Label2->adjustSize();
}

void THighscorenameDlg::showEvent(QShowEvent* event)
{
    if (!textsFitted_) {
        textsFitted_ = true;
        FitTexts();
    }
    // The dialog is reused: whatever had the focus when it was last left (a
    // button), each prompt starts in the name field, with the name kept from
    // last time selected so that typing replaces it.
    HighscoreName->setFocus(Qt::OtherFocusReason);
    HighscoreName->selectAll();
    NoCancelDialog::showEvent(event);
}
