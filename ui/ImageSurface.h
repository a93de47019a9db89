#pragma once
// A widget that shows a bitmap and keeps it: drawing changes the image, and
// the widget repaints from it. Hidden images are plain QImages.

#include <QImage>
#include <QWidget>

namespace brickvault {

class ImageSurface : public QWidget {
public:
    explicit ImageSurface(QWidget* parent, const QImage& picture);
    // A surface of the given size whose picture is put in later, before it
    // is first shown; until then it has no image and paints nothing.
    ImageSurface(QWidget* parent, QSize size);

    void SetPicture(const QImage& picture);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // Schedules one repaint after the image was drawn on, however many
    // drawing calls come before it.
    void changed()
    {
        if (!repaintPending_) {
            repaintPending_ = true;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    bool repaintPending_ = false;
};

} // namespace brickvault
