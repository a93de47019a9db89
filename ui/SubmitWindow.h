#pragma once
// The score submission window: a small borderless box reading
// "Sending Score" over a looping progress strip while one GET sends the
// new high score to the score server. A failure is told in a "Send error"
// box; either way the window then closes with the result Accepted.
//
// The caller sets Score, PlayerName, GameName, ScoreURL and http's Proxy
// and ProxyPort, then calls exec().
#include "HttpClient.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QTimer;

namespace brickvault {

class AviAnimation;

class SubmitWindow : public QDialog {
    Q_OBJECT
public:
    explicit SubmitWindow(QWidget* parent = nullptr);

    QLabel* statusLabel;
    AviAnimation* progressStrip;
    QTimer* submitTimer;
    HttpClient http;
    QString PlayerName;
    QString GameName;
    QString ScoreURL;
    std::int32_t Score = 0;
    // The address composed for the current submission.
    QString requestUrl;

    // Ends a request still waiting for its server as a failure, so that the
    // window can close.
    void AbortSubmission() { http.Abort(); }

    // Caption and text of the failure box.
    static const QString kSendErrorCaption;
    static const QString kSendErrorText;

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

    bool shownBefore_ = false;
    bool submissionFinished_ = true;
};

} // namespace brickvault
