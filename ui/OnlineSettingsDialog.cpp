#include "OnlineSettingsDialog.h"

#include "Windows1252Text.h"
#include "DialogLook.h"
#include "SpinEdit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brickvault {
namespace {

QCheckBox* MakeCheckBox(QWidget* parent, const QString& caption, QRect geometry)
{
    auto* box = new QCheckBox(caption, parent);
    box->setGeometry(geometry);
    return box;
}

// Room kept between a caption and the field it names.
constexpr int kCaptionGap = 4;

QLabel* MakeLabel(QWidget* parent, const QString& caption, QPoint position)
{
    auto* label = new QLabel(caption, parent);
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

OnlineSettingsDialog::OnlineSettingsDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Online HighScores Settings"));
    setFont(DialogFont());
    setFixedSize(313, 242);

    // Child positions below are relative to the group frame.
    group = new QGroupBox(this);
    group->setGeometry(8, 8, 297, 193);

    submitOnline = MakeCheckBox(group, tr("Enable Online High Score Submitting"), {8, 24, 209, 17});
    submitOnline->setChecked(true);
    submitAutomatically = MakeCheckBox(group, tr("Enable Automatic Submitting"), {8, 48, 193, 17});
    useProxy = MakeCheckBox(group, tr("Use Proxy Server"), {8, 72, 169, 17});

    proxyServerCaption = MakeLabel(group, tr("Proxy Server:"), {8, 98});
    proxyServer = new QLineEdit(group);
    proxyServer->setGeometry(76, 96, 177, 21);

    proxyPortCaption = MakeLabel(group, tr("Port:"), {8, 128});
    proxyPort = new SpinEdit(group);
    proxyPort->setGeometry(77, 125, 60, 22);
    proxyPort->setRange(kMinProxyPort, kMaxProxyPort);
    proxyPort->setValue(kMinProxyPort);
    proxyPort->findChild<QLineEdit*>()->setMaxLength(5);

    // One sentence in two parts: the blanks between them push the second
    // part onto the label's second line.
    //: The first line of a two-line note (about 230 to 281 pixels); the
    //: next text starts its second line.
    const QString noteStart = tr("Note: High scores are only submitted online if you got an");
    //: The note's second line: a new entry in the local high scores.
    const QString noteEnd = tr("ofline High score !!!!");
    note = new QLabel(noteStart + QString(16, u' ') + noteEnd, group);
    note->setGeometry(8, 155, 281, 36);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setGeometry(119, 212, 75, 25);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::close);

    connect(submitOnline, &QCheckBox::clicked, this, &OnlineSettingsDialog::ApplyEnableRule);
    // Either box may change what the rule enables.
    connect(useProxy, &QCheckBox::clicked, this, &OnlineSettingsDialog::ApplyEnableRule);

    setTabOrder(okButton, submitOnline);
    setTabOrder(submitOnline, submitAutomatically);
    setTabOrder(submitAutomatically, useProxy);
    setTabOrder(useProxy, proxyServer);
    setTabOrder(proxyServer, proxyPort);
    okButton->setFocus(); // the focus when the dialog first opens

    ApplyEnableRule(); // proxy controls start disabled

    CentreOnScreen(*this);
}

void OnlineSettingsDialog::showEvent(QShowEvent* event)
{
    if (!captionsFitted_) {
        captionsFitted_ = true;
        FitCaption(proxyServerCaption, proxyServer->x());
        FitCaption(proxyPortCaption, proxyPort->x());
    }
    QDialog::showEvent(event);
}

void OnlineSettingsDialog::Edit(OnlineSettings& settings)
{
    ShowSettings(settings);
    ApplyEnableRule();
    exec();
    settings = EnteredSettings();
}

void OnlineSettingsDialog::ShowSettings(const OnlineSettings& settings)
{
    submitOnline->setChecked(settings.submit);
    submitAutomatically->setChecked(settings.automaticSubmit);
    useProxy->setChecked(settings.useProxy);
    proxyServer->setText(FromWindows1252(settings.proxyServer));
    proxyPort->setValue(ClampProxyPort(settings.proxyPort));
}

OnlineSettings OnlineSettingsDialog::EnteredSettings() const
{
    OnlineSettings settings;
    settings.submit = submitOnline->isChecked();
    settings.automaticSubmit = submitAutomatically->isChecked();
    settings.useProxy = useProxy->isChecked();
    settings.proxyServer = ToWindows1252(proxyServer->text());
    // A number still being typed counts as the field would settle on it.
    settings.proxyPort = proxyPort->ValueOfText(proxyPort->text());
    return settings;
}

void OnlineSettingsDialog::ApplyEnableRule()
{
    const bool online = submitOnline->isChecked();
    submitAutomatically->setEnabled(online);
    useProxy->setEnabled(online);
    SetProxyControlsEnabled(online && useProxy->isChecked());
}

void OnlineSettingsDialog::SetProxyControlsEnabled(bool enabled)
{
    proxyServerCaption->setEnabled(enabled);
    proxyServer->setEnabled(enabled);
    proxyPortCaption->setEnabled(enabled);
    proxyPort->setEnabled(enabled);
}

} // namespace brickvault
