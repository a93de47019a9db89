#pragma once
// Answers the modal windows a test runs into: while the test's code sits in
// a nested exec(), a short repeating timer finds the active modal widget and
// acts on it. A modal window that never comes fails the test instead of
// hanging it.

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace brickvault::testing {

struct SeenBox {
    QString title;
    QString text;
    int icon = 0; // QMessageBox::Icon
};

class ModalAnswer : public QObject {
public:
    // Each step handles one modal window, in order; it returns true when it
    // has dealt with the window (closed it).
    using Step = std::function<bool(QWidget* modal)>;

    // When a modal window counts as up: once it is the active window, as a
    // player meets it; or once the window system shows it, for a window
    // system that gives this process no keyboard focus (a compositor
    // without input devices).
    enum class Readiness { Active, Exposed };

    explicit ModalAnswer(std::vector<Step> steps, int deadlineMs = 10000,
                         Readiness readiness = Readiness::Active);
    ~ModalAnswer() override;

    // A message box step that records the box and presses the button with
    // this standard button value (QMessageBox::StandardButton).
    static Step PressButton(int standardButton, SeenBox* seen = nullptr);

    bool allAnswered() const { return next_ >= steps_.size(); }
    bool timedOut() const { return timedOut_; }

private:
    void Poll();

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
    int remainingPolls_;
    Readiness readiness_;
    bool timedOut_ = false;
};

} // namespace brickvault::testing
