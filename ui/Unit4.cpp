#include "Unit4.h"

#include "DialogLook.h"
#include "LinkLabel.h"
#include "MakerAddresses.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

TAboutBox* AboutBox = nullptr;

using namespace brickvault;

namespace {

QLabel* MakeCaption(QWidget* parent, const char* text, QPoint position)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->move(position);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : NoCancelDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("About Brickvault"));
    setFont(DialogFont());
    setFixedSize(298, 213);

    // A lowered outer and a raised inner bevel: an etched frame.
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);
    Panel1->setGeometry(8, 8, 281, 161);

    // Positions from here to the button are relative to the panel.
    ProductName = new QLabel(QStringLiteral("Brickvault"), Panel1);
    ProductName->setGeometry(8, 16, 265, 25);
    ProductName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont title = DialogFont();
    title.setPixelSize(16);
    title.setBold(true);
    ProductName->setFont(title);

    Version = new QLabel(QString(), Panel1);
    Version->setGeometry(8, 48, 265, 57);
    Version->setWordWrap(true);
    Version->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Comments = MakeCaption(Panel1, "Created By:", {8, 104});
    Copyright = MakeCaption(Panel1, "Home Page:", {8, 128});

    const QString home = QString::fromLatin1(kHomePageAddress);
    WEBLabel1 = new LinkLabel(QString::fromLatin1(kMakerName),
                              QStringLiteral("mailto:") + QString::fromLatin1(kMakerEmailAddress), Panel1);
    WEBLabel2 = new LinkLabel(home, home, Panel1);
    WEBLabel1->move(72, 104);
    WEBLabel2->move(72, 128);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(111, 180, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    OKButton->setFocus(); // the focus when the box opens

    CentreOnScreen(*this);
}

void TAboutBox::FitTexts()
{
    // A wider stand-in font must not cut the captions off.
    Comments->adjustSize();
    Copyright->adjustSize();
    WEBLabel1->adjustSize();
    WEBLabel2->adjustSize();
    // Both links start at 72 unless a wider font pushes the captions that far;
    // then they keep a small gap after the longer caption.
    const int linkLeft = std::max(72, std::max(Comments->geometry().right(), Copyright->geometry().right()) + 6);
    WEBLabel1->move(linkLeft, 104);
    WEBLabel2->move(linkLeft, 128);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    if (!textsFitted_) {
        textsFitted_ = true;
        FitTexts();
    }
    NoCancelDialog::showEvent(event);
}
