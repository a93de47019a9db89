#pragma once
// A widget that shows a bitmap and keeps it: drawing changes the image, and
// the widget repaints from it. Hidden images are plain QImages.

#include <QImage>
#include <QWidget>

namespace brickvault {

class ImageSurface : public QWidget {
public:
    explicit ImageSurface(QWidget* parent, const QImage& picture);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // Schedules a repaint after the image was drawn on.
    void changed() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace brickvault
