#pragma once
// The offline high-score window: the ten entries over a dark field. Only
// its close box closes it; Escape does not, as there is nothing to cancel.

#include "ImageSurface.h"
#include "NoCancelDialog.h"

#include <QFont>
#include <QImage>

class QLabel;

class Thighscoresfrm : public brickvault::NoCancelDialog {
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
};

extern Thighscoresfrm* highscoresfrm;
