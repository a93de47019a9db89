#pragma once
// The offline high-score window: the ten entries over a dark field. Only
// its close box closes it; Escape does not, as there is nothing to cancel.

#include "HighScoreTable.h"
#include "ImageSurface.h"
#include "NoCancelDialog.h"

#include <QFont>
#include <QImage>

namespace brickvault {

class HighScoresWindow : public NoCancelDialog {
    Q_OBJECT

public:
    explicit HighScoresWindow(QWidget* parent = nullptr);

    // Shows `table` and returns once the player has closed the window.
    void ShowTable(const HighScoreTable& table);
    // Draws `table` on the table field, as every showing does with the
    // table it was given.
    void DrawTable(const HighScoreTable& table);
    // The table field as it was last drawn; empty before the first drawing.
    const QImage& TablePicture() const { return tableField_->image(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The two pictures are loaded when the table is first drawn, not at
    // start-up: the window may never be opened.
    void LoadPictures();
    void RestoreTableField();

    ImageSurface* background_ = nullptr;
    ImageSurface* tableField_ = nullptr;
    QImage cleanTableField_;
    HighScoreTable table_;
    QFont tableFont_;
    bool picturesLoaded_ = false;
};

} // namespace brickvault
