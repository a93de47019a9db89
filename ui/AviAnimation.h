#pragma once
// Plays the frames of an uncompressed AVI file in a loop at the file's own
// frame rate. Stopped, it rests on the first frame. A file that cannot be
// read leaves the animation empty: it then draws nothing, and starting it
// does nothing, so the window around it keeps working.
#include <QImage>
#include <QList>
#include <QTimer>
#include <QWidget>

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
    bool Active() const { return timer_.isActive(); }

    int FrameCount() const { return static_cast<int>(frames_.size()); }
    int CurrentFrame() const { return current_; } // 0-based
    int FrameIntervalMs() const { return timer_.interval(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Advance();

    QList<QImage> frames_;
    QTimer timer_;
    int current_ = 0;
};
