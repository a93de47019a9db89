#include "SubmitWindow.h"

#include "Windows1252Text.h"
#include "AviAnimation.h"
#include "ScoreRequestUrl.h"
#include "ScoreServer.h"
#include "UiLog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>
#include <QTimer>

#include <exception>

namespace brickvault {

QString SubmitWindow::SendErrorCaption()
{
    return tr("Send error");
}

// Three lines. A Qt message box does not break lines at a carriage return,
// so they are joined by "\n".
QString SubmitWindow::SendErrorText()
{
    return tr("An error occured while trying to submit your score!\n"
              "Please make sure you are connected to the internet,if you want to submit your scores online!\n"
              "Or that you have specified the corect proxy server and port for your connection!");
}

namespace {
const char* const kSendingScore = QT_TRANSLATE_NOOP("brickvault::SubmitWindow", "Sending Score");
const char* const kSendingFailed = QT_TRANSLATE_NOOP("brickvault::SubmitWindow", "Sending Failed");
constexpr double kOpacity = 200.0 / 255.0;

// The address of the submission's GET on this build's score server.
QString RequestUrl(const ScoreSubmission& submission)
{
    return net::ComposeScoreRequestUrl(QString::fromStdString(net::ScoreScriptAddress()), submission.name,
                                       submission.score);
}

} // namespace

SubmitWindow::SubmitWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowOpacity(kOpacity);
    setFixedSize(244, 59);
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    setFont(windowFont);

    // Each part is named, so that a test can find it as the player sees it.
    statusLabel_ = new QLabel(tr(kSendingScore), this);
    statusLabel_->setObjectName(QStringLiteral("statusLabel"));
    QFont labelFont(QStringLiteral("MS Sans Serif"));
    labelFont.setPixelSize(13);
    labelFont.setBold(true);
    statusLabel_->setFont(labelFont);
    // Its width follows the text from the first showing on (SetStatus).
    statusLabel_->setGeometry(72, 8, 103, 16);

    progressStrip_ = new AviAnimation(this);
    progressStrip_->setObjectName(QStringLiteral("progressStrip"));
    progressStrip_->setGeometry(32, 32, 189, 15);

    submitTimer_ = new QTimer(this);
    submitTimer_->setObjectName(QStringLiteral("submitTimer"));
    submitTimer_->setInterval(1);
    connect(submitTimer_, &QTimer::timeout, this, &SubmitWindow::Submit);
}

SubmissionOutcome SubmitWindow::Send(const ScoreSubmission& submission)
{
    submission_ = submission;
    if (submission.online.useProxy) {
        http_.proxy = FromWindows1252(submission.online.proxyServer);
        http_.proxyPort = submission.online.proxyPort;
    } else {
        http_.proxy.clear();
        http_.proxyPort = 0;
    }
    outcome_ = SubmissionOutcome::Failed;
    exec();
    return outcome_;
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
        SetStatus(tr(kSendingScore));
        CentreOverParent();
        // A missing or unreadable file leaves the animation empty; the
        // submission goes ahead all the same.
        if (!progressStrip_->Open(QStringLiteral("bar2.avi")))
            qCWarning(lcUi) << "the animation bar2.avi is missing or unreadable; sending without it";
    }
    if (!progressStrip_->Active())
        progressStrip_->Start();
    submitTimer_->start();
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
    submitTimer_->stop();
    try {
        http_.Get(RequestUrl(submission_));
        outcome_ = SubmissionOutcome::Sent;
    } catch (const std::exception& error) {
        qCWarning(lcUi) << "sending the score failed:" << error.what();
        ShowSendError();
    }
    submissionFinished_ = true;
    accept();
}

void SubmitWindow::ShowSendError()
{
    progressStrip_->Stop();
    SetStatus(tr(kSendingFailed));
    QMessageBox box(QMessageBox::Warning, SendErrorCaption(), SendErrorText(), QMessageBox::Ok, this);
    box.exec();
    SetStatus(tr(kSendingScore));
}

// The label's width follows its text; its place and height stay.
void SubmitWindow::SetStatus(const QString& text)
{
    statusLabel_->setText(text);
    statusLabel_->resize(statusLabel_->sizeHint().width(), 16);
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
