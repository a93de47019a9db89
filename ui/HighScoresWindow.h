#pragma once
// The offline high-score window: the ten entries over a dark field. Only
// its close box closes it; Escape does not, as there is nothing to cancel.

#include "HighScoreTable.h"
#include "ImageSurface.h"
#include "NoCancelDialog.h"

#include <QFont>
#include <QImage>

class QLabel;

namespace brickvault {

class HighScoresWindow : public NoCancelDialog {
    Q_OBJECT

public:
    // Shows `table` as it is at each showing.
    explicit HighScoresWindow(const HighScoreTable& table, QWidget* parent = nullptr);

    void DrawTable();
    void RestoreTableField();

    ImageSurface* background = nullptr;
    ImageSurface* tableField = nullptr;
    QImage cleanTableField;
    QLabel* emptyPicture = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The two pictures are loaded when the table is first drawn, not at
    // start-up: the window may never be opened.
    void LoadPictures();

    const HighScoreTable& table_;
    QFont tableFont_;
    bool picturesLoaded_ = false;
};

} // namespace brickvault
