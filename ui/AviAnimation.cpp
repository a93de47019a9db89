#include "AviAnimation.h"

#include "AviReader.h"

#include <QPainter>

AviAnimation::AviAnimation(QWidget* parent) : QWidget(parent)
{
    connect(&timer_, &QTimer::timeout, this, &AviAnimation::Advance);
}

bool AviAnimation::Open(const QString& fileName)
{
    Stop();
    frames_.clear();
    const std::optional<AviClip> clip = ReadAviFile(fileName);
    if (!clip) {
        update();
        return false;
    }
    frames_ = clip->frames;
    timer_.setInterval(qMax(1, clip->microsecondsPerFrame / 1000));
    resize(clip->frameSize);
    update();
    return true;
}

void AviAnimation::Start()
{
    if (frames_.isEmpty() || timer_.isActive())
        return;
    current_ = 0;
    timer_.start();
    update();
}

void AviAnimation::Stop()
{
    timer_.stop();
    current_ = 0;
    update();
}

void AviAnimation::Advance()
{
    current_ = (current_ + 1) % static_cast<int>(frames_.size());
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
