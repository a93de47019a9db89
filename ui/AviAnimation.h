#pragma once
// Plays the frames of an uncompressed AVI file in a loop at the file's own
// frame rate. Stopped, it rests on the first frame. A file that cannot be
// read leaves the animation empty: it then draws nothing, and starting it
// does nothing, so the window around it keeps working.
//
// While the control is hidden a playing animation keeps no timer running;
// shown again, it goes on from the frame the time since then has reached,
// as if it had played on unseen.
#include <QImage>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace brickvault {

class AviAnimation : public QWidget {
    Q_OBJECT
public:
    explicit AviAnimation(QWidget* parent = nullptr);

    // Loads the file; once open, the control takes the size of its frames.
    // Returns false (and the animation is empty) when it cannot be read.
    bool Open(const QString& fileName);
    bool IsOpen() const { return !frames_.isEmpty(); }

    void Start();
    void Stop();
    // Playing, shown or not (between Start and Stop).
    bool Active() const { return playing_; }
    // The frame timer runs: playing and shown.
    bool Ticking() const { return timer_.isActive(); }

    int FrameCount() const { return static_cast<int>(frames_.size()); }
    int CurrentFrame() const { return current_; } // 0-based
    int FrameIntervalMs() const { return frameMs_; }

    // Milliseconds on a steady clock, used to catch up after being hidden;
    // tests put their own clock here.
    void SetClock(std::function<qint64()> clock) { clock_ = std::move(clock); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Advance();
    void CatchUpAndTick();

    QList<QImage> frames_;
    QTimer timer_;
    int frameMs_ = 1;
    int current_ = 0;
    bool playing_ = false;
    qint64 frameShownAt_ = 0; // clock time at which current_ came up
    std::function<qint64()> clock_;
};

} // namespace brickvault
