#include "Unit6.h"

#include "AviAnimation.h"
#include "ScoreRequestUrl.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>
#include <QTimer>

#include <exception>

QString RequestURL;
TFrmSubmittingscore* FrmSubmittingscore = nullptr;

// Three lines. A Qt message box does not break lines at a carriage return,
// so they are joined by "\n".
const QString TFrmSubmittingscore::kSendErrorCaption = QStringLiteral("Send error");
const QString TFrmSubmittingscore::kSendErrorText = QStringLiteral(
    "An error occured while trying to submit your score!\n"
    "Please make sure you are connected to the internet,if you want to submit your scores online!\n"
    "Or that you have specified the corect proxy server and port for your connection!");

namespace {
const QString kSendingScore = QStringLiteral("Sending Score");
const QString kSendingFailed = QStringLiteral("Sending Failed");
constexpr double kOpacity = 200.0 / 255.0;
} // namespace

TFrmSubmittingscore::TFrmSubmittingscore(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowOpacity(kOpacity);
    setFixedSize(244, 59);
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    setFont(windowFont);

    Lblsendscore = new QLabel(kSendingScore, this);
    QFont labelFont(QStringLiteral("MS Sans Serif"));
    labelFont.setPixelSize(13);
    labelFont.setBold(true);
    Lblsendscore->setFont(labelFont);
    // Its width follows the text from the first showing on (SetStatus).
    Lblsendscore->setGeometry(72, 8, 103, 16);

    animBar = new AviAnimation(this);
    animBar->setGeometry(32, 32, 189, 15);

    Timer = new QTimer(this);
    Timer->setInterval(1);
    connect(Timer, &QTimer::timeout, this, &TFrmSubmittingscore::TimerTimer);
}

void TFrmSubmittingscore::showEvent(QShowEvent* event)
{
    // Only our own show() counts, not the window coming back from elsewhere.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFrmSubmittingscore::FormShow()
{
    submissionFinished_ = false;
    if (!shownBefore_) {
        shownBefore_ = true;
        SetStatus(kSendingScore);
        CentreOverParent();
        // A missing or unreadable file leaves the animation empty; the
        // submission goes ahead all the same.
        animBar->Open(QStringLiteral("bar2.avi"));
    }
    if (!animBar->Active())
        animBar->Start();
    Timer->start();
}

void TFrmSubmittingscore::CentreOverParent()
{
    // An explicit move also keeps QDialog from re-centring on later showings.
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner)
        return;
    const QPoint centre = owner->geometry().center();
    move(centre.x() - width() / 2, centre.y() - height() / 2);
}

void TFrmSubmittingscore::TimerTimer()
{
    // First: the GET below runs the event loop, and this tick must not
    // come round a second time.
    Timer->stop();
    try {
        RequestURL = ComposeScoreRequestUrl(ScoreURL, GameName, PlayerName, Score);
        HTTP.Get(RequestURL);
    } catch (const std::exception&) {
        ShowSendError();
    }
    submissionFinished_ = true;
    accept();
}

void TFrmSubmittingscore::ShowSendError()
{
    animBar->Stop();
    SetStatus(kSendingFailed);
    QMessageBox box(QMessageBox::Warning, kSendErrorCaption, kSendErrorText, QMessageBox::Ok,
                    this);
    box.exec();
    SetStatus(kSendingScore);
}

// The label's width follows its text; its place and height stay.
void TFrmSubmittingscore::SetStatus(const QString& text)
{
    Lblsendscore->setText(text);
    Lblsendscore->resize(Lblsendscore->sizeHint().width(), 16);
}

void TFrmSubmittingscore::FormKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrmSubmittingscore::keyPressEvent(QKeyEvent* event) { FormKeyDown(event); }

// The window closes only when its submission is over: no Escape, no
// Alt+F4, no close request from the window system while it sends.
void TFrmSubmittingscore::closeEvent(QCloseEvent* event)
{
    if (submissionFinished_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void TFrmSubmittingscore::reject()
{
    if (submissionFinished_)
        QDialog::reject();
}
