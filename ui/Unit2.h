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
    // The two pictures are loaded when the table is first drawn, not at
    // start-up: the window may never be opened.
    void LoadPictures();

    QFont tableFont_;
    bool picturesLoaded_ = false;
};

extern Thighscoresfrm* highscoresfrm;
