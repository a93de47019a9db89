#include "SubmitWindow.h"

#include "AviAnimation.h"
#include "UiLog.h"
#include "ScoreRequestUrl.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>
#include <QTimer>

#include <exception>

namespace brickvault {

// Three lines. A Qt message box does not break lines at a carriage return,
// so they are joined by "\n".
const QString SubmitWindow::kSendErrorCaption = QStringLiteral("Send error");
const QString SubmitWindow::kSendErrorText = QStringLiteral(
    "An error occured while trying to submit your score!\n"
    "Please make sure you are connected to the internet,if you want to submit your scores online!\n"
    "Or that you have specified the corect proxy server and port for your connection!");

namespace {
const QString kSendingScore = QStringLiteral("Sending Score");
const QString kSendingFailed = QStringLiteral("Sending Failed");
constexpr double kOpacity = 200.0 / 255.0;
} // namespace

SubmitWindow::SubmitWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowOpacity(kOpacity);
    setFixedSize(244, 59);
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    setFont(windowFont);

    statusLabel = new QLabel(kSendingScore, this);
    QFont labelFont(QStringLiteral("MS Sans Serif"));
    labelFont.setPixelSize(13);
    labelFont.setBold(true);
    statusLabel->setFont(labelFont);
    // Its width follows the text from the first showing on (SetStatus).
    statusLabel->setGeometry(72, 8, 103, 16);

    progressStrip = new AviAnimation(this);
    progressStrip->setGeometry(32, 32, 189, 15);

    submitTimer = new QTimer(this);
    submitTimer->setInterval(1);
    connect(submitTimer, &QTimer::timeout, this, &SubmitWindow::Submit);
}

void SubmitWindow::showEvent(QShowEvent* event)
{
    // Only our own show() counts, not the window coming back from elsewhere.
    if (!event->spontaneous())
        StartSubmission();
    QDialog::showEvent(event);
}

void SubmitWindow::StartSubmission()
{
    submissionFinished_ = false;
    if (!shownBefore_) {
        shownBefore_ = true;
        SetStatus(kSendingScore);
        CentreOverParent();
        // A missing or unreadable file leaves the animation empty; the
        // submission goes ahead all the same.
        if (!progressStrip->Open(QStringLiteral("bar2.avi")))
            qCWarning(lcUi) << "the animation bar2.avi is missing or unreadable; sending without it";
    }
    if (!progressStrip->Active())
        progressStrip->Start();
    submitTimer->start();
}

void SubmitWindow::CentreOverParent()
{
    // An explicit move also keeps QDialog from re-centring on later showings.
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner)
        return;
    const QPoint centre = owner->geometry().center();
    move(centre.x() - width() / 2, centre.y() - height() / 2);
}

void SubmitWindow::Submit()
{
    // First: the GET below runs the event loop, and this tick must not
    // come round a second time.
    submitTimer->stop();
    try {
        requestUrl = net::ComposeScoreRequestUrl(ScoreURL, PlayerName, Score);
        http.Get(requestUrl);
    } catch (const std::exception& error) {
        qCWarning(lcUi) << "sending the score failed:" << error.what();
        ShowSendError();
    }
    submissionFinished_ = true;
    accept();
}

void SubmitWindow::ShowSendError()
{
    progressStrip->Stop();
    SetStatus(kSendingFailed);
    QMessageBox box(QMessageBox::Warning, kSendErrorCaption, kSendErrorText, QMessageBox::Ok,
                    this);
    box.exec();
    SetStatus(kSendingScore);
}

// The label's width follows its text; its place and height stay.
void SubmitWindow::SetStatus(const QString& text)
{
    statusLabel->setText(text);
    statusLabel->resize(statusLabel->sizeHint().width(), 16);
}

void SubmitWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The window closes only when its submission is over: no Escape, no
// Alt+F4, no close request from the window system while it sends.
void SubmitWindow::closeEvent(QCloseEvent* event)
{
    if (submissionFinished_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void SubmitWindow::reject()
{
    if (submissionFinished_)
        QDialog::reject();
}

} // namespace brickvault
