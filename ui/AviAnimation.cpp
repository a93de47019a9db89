#include "AviAnimation.h"

#include "AviReader.h"

#include <QPainter>

#include <chrono>

namespace brickvault {
namespace {

qint64 SteadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

AviAnimation::AviAnimation(QWidget* parent) : QWidget(parent), clock_(SteadyMilliseconds)
{
    connect(&timer_, &QTimer::timeout, this, &AviAnimation::Advance);
}

bool AviAnimation::Open(const QString& fileName)
{
    Stop();
    frames_.clear();
    const std::optional<formats::AviClip> clip = formats::ReadAviFile(fileName);
    if (!clip) {
        update();
        return false;
    }
    frames_ = clip->frames;
    frameMs_ = qMax(1, clip->microsecondsPerFrame / 1000);
    resize(clip->frameSize);
    update();
    return true;
}

void AviAnimation::Start()
{
    if (frames_.isEmpty() || playing_)
        return;
    playing_ = true;
    current_ = 0;
    frameShownAt_ = clock_();
    if (isVisible())
        timer_.start(frameMs_);
    update();
}

void AviAnimation::Stop()
{
    playing_ = false;
    timer_.stop();
    current_ = 0;
    update();
}

void AviAnimation::Advance()
{
    current_ = (current_ + 1) % static_cast<int>(frames_.size());
    frameShownAt_ = clock_();
    // The first tick after showing again may have come early, to keep the
    // frames' rhythm; from here on the full frame time.
    if (timer_.interval() != frameMs_)
        timer_.start(frameMs_);
    update();
}

// Hidden, nobody sees the frames: no timer wakes the program meanwhile.
void AviAnimation::hideEvent(QHideEvent* event)
{
    timer_.stop();
    QWidget::hideEvent(event);
}

void AviAnimation::showEvent(QShowEvent* event)
{
    if (playing_ && !timer_.isActive())
        CatchUpAndTick();
    QWidget::showEvent(event);
}

// Moves on by the frames that the time since the current one came up
// would have shown, and times the next tick where it would have fallen.
void AviAnimation::CatchUpAndTick()
{
    const qint64 elapsed = qMax<qint64>(0, clock_() - frameShownAt_);
    const qint64 steps = elapsed / frameMs_;
    current_ = static_cast<int>((current_ + steps) % frames_.size());
    frameShownAt_ += steps * frameMs_;
    timer_.start(static_cast<int>(frameMs_ - elapsed % frameMs_));
    update();
}

void AviAnimation::paintEvent(QPaintEvent*)
{
    if (frames_.isEmpty())
        return;
    // No background fill: the window shows through around the frame.
    const QImage& frame = frames_.at(current_);
    QPainter painter(this);
    painter.drawImage((width() - frame.width()) / 2, (height() - frame.height()) / 2, frame);
}

} // namespace brickvault
