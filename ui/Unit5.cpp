#include "Unit5.h"

#include "AnsiText.h"
#include "DialogLook.h"
#include "Settings.h"
#include "SpinEdit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TDlgOnlineScore* DlgOnlineScore = nullptr;

namespace {

QCheckBox* MakeCheckBox(QWidget* parent, const char* caption, QRect geometry)
{
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setGeometry(geometry);
    return box;
}

// Room kept between a caption and the field it names.
constexpr int kCaptionGap = 4;

QLabel* MakeLabel(QWidget* parent, const char* caption, QPoint position)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->move(position);
    return label;
}

// Makes the caption end at least kCaptionGap pixels before `fieldLeft`: the
// stand-in face is wider than the design face, so it is made a pixel
// smaller at a time until it fits rather than touch its field.
void FitCaption(QLabel* label, int fieldLeft)
{
    QFont font = label->font();
    const int room = fieldLeft - kCaptionGap - label->x();
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    label->adjustSize();
}

} // namespace

TDlgOnlineScore::TDlgOnlineScore(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Online HighScores Settings"));
    setFont(brickvault::DialogFont());
    setFixedSize(313, 242);

    // Child positions below are relative to the group frame.
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setGeometry(8, 8, 297, 193);

    ChkBoxOnlineSubmit = MakeCheckBox(GroupBox1, "Enable Online High Score Submitting", {8, 24, 209, 17});
    ChkBoxOnlineSubmit->setChecked(true);
    ChkBoxAutomaticSubmit = MakeCheckBox(GroupBox1, "Enable Automatic Submitting", {8, 48, 193, 17});
    chkboxUseProxy = MakeCheckBox(GroupBox1, "Use Proxy Server", {8, 72, 169, 17});

    LblProxyserver = MakeLabel(GroupBox1, "Proxy Server:", {8, 98});
    editProxyServer = new QLineEdit(GroupBox1);
    editProxyServer->setGeometry(76, 96, 177, 21);

    lblPort = MakeLabel(GroupBox1, "Port:", {8, 128});
    SpinPort = new SpinEdit(GroupBox1);
    SpinPort->setGeometry(77, 125, 60, 22);
    SpinPort->setRange(brickvault::kMinProxyPort, brickvault::kMaxProxyPort);
    SpinPort->setValue(brickvault::kMinProxyPort);
    SpinPort->findChild<QLineEdit*>()->setMaxLength(5);

    lblNote = new QLabel(QStringLiteral("Note: High scores are only submitted online if you got an")
                             + QString(16, u' ') + QStringLiteral("ofline High score !!!!"),
                         GroupBox1);
    lblNote->setGeometry(8, 155, 281, 36);
    lblNote->setWordWrap(true);
    lblNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setGeometry(119, 212, 75, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::close);

    connect(ChkBoxOnlineSubmit, &QCheckBox::clicked, this, &TDlgOnlineScore::ChkBoxOnlineSubmitClick);
    connect(chkboxUseProxy, &QCheckBox::clicked, this, &TDlgOnlineScore::chkboxUseProxyClick);

    setTabOrder(OKBtn, ChkBoxOnlineSubmit);
    setTabOrder(ChkBoxOnlineSubmit, ChkBoxAutomaticSubmit);
    setTabOrder(ChkBoxAutomaticSubmit, chkboxUseProxy);
    setTabOrder(chkboxUseProxy, editProxyServer);
    setTabOrder(editProxyServer, SpinPort);
    OKBtn->setFocus(); // the focus when the dialog first opens

    ApplyEnableRule(); // proxy controls start disabled

    brickvault::CentreOnScreen(*this);
}

void TDlgOnlineScore::showEvent(QShowEvent* event)
{
    if (!captionsFitted_) {
        captionsFitted_ = true;
        FitCaption(LblProxyserver, editProxyServer->x());
        FitCaption(lblPort, SpinPort->x());
    }
    QDialog::showEvent(event);
}

void TDlgOnlineScore::FormCreate()
{
    if (onFormCreate)
        onFormCreate();
}

void TDlgOnlineScore::FormDestroy()
{
    if (onFormDestroy)
        onFormDestroy();
}

void TDlgOnlineScore::PutOnlineSettings(const brickvault::Settings& settings)
{
    ChkBoxOnlineSubmit->setChecked(settings.OnlineSubmit);
    ChkBoxAutomaticSubmit->setChecked(settings.AutomaticSubmit);
    chkboxUseProxy->setChecked(settings.UseProxy);
    editProxyServer->setText(brickvault::FromAnsi(settings.ProxyServer));
    SpinPort->setValue(brickvault::ClampProxyPort(settings.ProxyPort));
}

void TDlgOnlineScore::TakeOnlineSettings(brickvault::Settings& settings) const
{
    settings.OnlineSubmit = ChkBoxOnlineSubmit->isChecked();
    settings.AutomaticSubmit = ChkBoxAutomaticSubmit->isChecked();
    settings.UseProxy = chkboxUseProxy->isChecked();
    settings.ProxyServer = brickvault::ToAnsi(editProxyServer->text());
    // A number still being typed counts as the field would settle on it.
    settings.ProxyPort = SpinPort->ValueOfText(SpinPort->text());
}

void TDlgOnlineScore::ApplyEnableRule()
{
    const bool online = ChkBoxOnlineSubmit->isChecked();
    ChkBoxAutomaticSubmit->setEnabled(online);
    chkboxUseProxy->setEnabled(online);
    SetProxyControlsEnabled(online && chkboxUseProxy->isChecked());
}

void TDlgOnlineScore::ChkBoxOnlineSubmitClick()
{
    ApplyEnableRule();
}

void TDlgOnlineScore::chkboxUseProxyClick()
{
    // Only clickable while online submitting is on, so this keeps the rule.
    SetProxyControlsEnabled(chkboxUseProxy->isChecked());
}

void TDlgOnlineScore::SetProxyControlsEnabled(bool enabled)
{
    LblProxyserver->setEnabled(enabled);
    editProxyServer->setEnabled(enabled);
    lblPort->setEnabled(enabled);
    SpinPort->setEnabled(enabled);
}
