#pragma once
// The score submission window: a small borderless box reading
// "Sending Score" over a looping progress strip while one GET sends the
// new high score to the score server this build names. A failure is told
// in a "Send error" box; either way the window then closes.
#include "HttpClient.h"
#include "Settings.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QTimer;

namespace brickvault {

class AviAnimation;

// One new high score to send.
struct ScoreSubmission {
    QString name;
    std::int32_t score = 0;
    // Only the proxy settings are used: through the proxy when UseProxy is
    // set, directly otherwise.
    OnlineSettings online;
};

// Sent: the server answered, whatever its status. Failed: no answer (the
// player has been told).
enum class SubmissionOutcome { Sent, Failed };

class SubmitWindow : public QDialog {
    Q_OBJECT
public:
    explicit SubmitWindow(QWidget* parent = nullptr);

    // Shows the window while the score is sent, and returns once the
    // window has closed.
    SubmissionOutcome Send(const ScoreSubmission& submission);

    // Ends a request still waiting for its server as a failure, so that the
    // window can close.
    void AbortSubmission() { http_.Abort(); }

    // The request's client, as it is set up.
    const net::HttpClient& Client() const { return http_; }
    // How long each phase of the request may wait (HttpClient::timeout).
    void SetPhaseTimeLimit(int milliseconds) { http_.timeout = milliseconds; }

    // Caption and text of the failure box, in the player's language.
    static QString SendErrorCaption();
    static QString SendErrorText();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // Discards F4 whatever the modifiers, so Alt+F4 cannot close the window.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void StartSubmission();
    void Submit();
    void ShowSendError();
    void SetStatus(const QString& text);
    void CentreOverParent();

    QLabel* statusLabel_;
    AviAnimation* progressStrip_;
    QTimer* submitTimer_;
    net::HttpClient http_;
    ScoreSubmission submission_;
    SubmissionOutcome outcome_ = SubmissionOutcome::Failed;
    bool shownBefore_ = false;
    bool submissionFinished_ = true;
};

} // namespace brickvault
