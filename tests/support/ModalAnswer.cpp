#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWindow>

namespace brickvault::testing {

namespace {
constexpr int kPollMs = 10;
}

ModalAnswer::ModalAnswer(std::vector<Step> steps, int deadlineMs, Readiness readiness)
    : steps_(std::move(steps)), remainingPolls_(deadlineMs / kPollMs), readiness_(readiness)
{
    connect(&timer_, &QTimer::timeout, this, &ModalAnswer::Poll);
    timer_.start(kPollMs);
}

ModalAnswer::~ModalAnswer() { timer_.stop(); }

ModalAnswer::Step ModalAnswer::PressButton(int standardButton, SeenBox* seen)
{
    return [standardButton, seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        if (seen)
            *seen = {box->windowTitle(), box->text(), int(box->icon())};
        QAbstractButton* button = box->button(QMessageBox::StandardButton(standardButton));
        if (!button)
            return false;
        button->click();
        return true;
    };
}

void ModalAnswer::Poll()
{
    if (allAnswered()) {
        timer_.stop();
        return;
    }
    if (--remainingPolls_ < 0) {
        timedOut_ = true;
        timer_.stop();
        // Close whatever is open so the test does not hang.
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        return;
    }
    // Answered only once it has come up with the activation, as a player
    // would: answered before the window system's activation of it arrives,
    // a closed dialog would take that activation over afterwards.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    const bool up = readiness_ == Readiness::Active
        ? modal->isActiveWindow()
        : modal->windowHandle() && modal->windowHandle()->isExposed();
    if (!up)
        return;
    if (steps_[next_](modal)) {
        ++next_;
    }
}

} // namespace brickvault::testing
