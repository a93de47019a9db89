#include "AboutBox.h"

#include "DialogLook.h"
#include "LinkLabel.h"
#include "FixedAddresses.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace brickvault {

namespace {

QLabel* MakeCaption(QWidget* parent, const QString& text, QPoint position)
{
    auto* label = new QLabel(text, parent);
    label->move(position);
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : NoCancelDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("About Brickvault"));
    setFont(DialogFont());
    setFixedSize(298, 213);

    // A lowered outer and a raised inner bevel: an etched frame.
    panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);
    panel->setGeometry(8, 8, 281, 161);

    // Positions from here to the button are relative to the panel.
    productName = new QLabel(QStringLiteral("Brickvault"), panel);
    productName->setGeometry(8, 16, 265, 25);
    productName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont title = DialogFont();
    title.setPixelSize(16);
    title.setBold(true);
    productName->setFont(title);

    version = new QLabel(QString(), panel);
    version->setGeometry(8, 48, 265, 57);
    version->setWordWrap(true);
    version->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    createdByCaption = MakeCaption(panel, tr("Created By:"), {8, 104});
    homePageCaption = MakeCaption(panel, tr("Home Page:"), {8, 128});

    const QString home = QString::fromLatin1(kHomePageAddress);
    makerLink = new LinkLabel(QString::fromLatin1(kMakerName),
                              QStringLiteral("mailto:") + QString::fromLatin1(kMakerEmailAddress), panel);
    homePageLink = new LinkLabel(home, home, panel);
    makerLink->move(72, 104);
    homePageLink->move(72, 128);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setGeometry(111, 180, 75, 25);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    okButton->setFocus(); // the focus when the box opens

    CentreOnScreen(*this);
}

void AboutBox::FitTexts()
{
    // A wider stand-in font must not cut the captions off.
    createdByCaption->adjustSize();
    homePageCaption->adjustSize();
    makerLink->adjustSize();
    homePageLink->adjustSize();
    // Both links start at 72 unless a wider font pushes the captions that far;
    // then they keep a small gap after the longer caption.
    const int linkLeft = std::max(72, std::max(createdByCaption->geometry().right(), homePageCaption->geometry().right()) + 6);
    makerLink->move(linkLeft, 104);
    homePageLink->move(linkLeft, 128);
}

void AboutBox::showEvent(QShowEvent* event)
{
    if (!textsFitted_) {
        textsFitted_ = true;
        FitTexts();
    }
    NoCancelDialog::showEvent(event);
}

} // namespace brickvault
