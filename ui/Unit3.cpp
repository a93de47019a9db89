#include "Unit3.h"

#include "DialogLook.h"

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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
    // The stand-in face may be wider than the design face: shrink the title
    // until it fits its place rather than cut it off.
    while (big.pixelSize() > 12 && QFontMetrics(big).horizontalAdvance(Label1->text()) > Label1->width())
        big.setPixelSize(big.pixelSize() - 1);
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
    Label2->adjustSize();

    HighscoreName = new QLineEdit(this);
    HighscoreName->setGeometry(32, 144, 257, 21);
    HighscoreName->setMaxLength(20);
    HighscoreName->installEventFilter(this);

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

bool THighscorenameDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == HighscoreName && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Only typed characters are filtered; arrows, Home, Enter and the like pass.
        if (typed.size() == 1 && typed[0].unicode() >= 32) {
            const ushort code = typed[0].unicode();
            if (code > 0xFF || HighscoreNameKeyPress(static_cast<char>(code)) == '\0')
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
