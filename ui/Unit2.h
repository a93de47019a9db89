#pragma once
// The offline high-score window: the ten entries over a dark field.

#include "ImageSurface.h"

#include <QDialog>
#include <QFont>
#include <QImage>

class QLabel;

class Thighscoresfrm : public QDialog {
    Q_OBJECT

public:
    explicit Thighscoresfrm(QWidget* parent = nullptr);

    void FormCreate();
    void FormShow();
    void RestoreHighScoresImage();

    brickvault::ImageSurface* HighScoreLayout = nullptr;
    brickvault::ImageSurface* HighscoresImg = nullptr;
    QImage HighscoresBackupimg;
    QLabel* Image1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFont tableFont_;
    bool placed_ = false;
};

extern Thighscoresfrm* highscoresfrm;
