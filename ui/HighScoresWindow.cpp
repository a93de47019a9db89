#include "HighScoresWindow.h"

#include "Windows1252Text.h"
#include "Canvas.h"
#include "Pictures.h"
#include "WindowPlacement.h"

#include <QLabel>
#include <QPointer>

namespace brickvault {

namespace {

// Left edges of the table's three columns.
constexpr int kRankLeft = 15;
constexpr int kNameLeft = 40;
constexpr int kScoreLeft = 255;
// A name cut off at its column keeps this much room before the score.
constexpr int kNameGap = 4;

} // namespace

HighScoresWindow::HighScoresWindow(QWidget* parent) : NoCancelDialog(parent)
{
    setWindowTitle(tr("Brickvault (offline) High scores"));
    // A tool window with a small caption bar and only a close box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(390, 347);

    background_ = new ImageSurface(this, QSize(390, 347));
    background_->move(0, 0);
    tableField_ = new ImageSurface(this, QSize(328, 244));
    tableField_->move(32, 81);
    auto* emptyPicture = new QLabel(this); // an empty picture, as laid out
    emptyPicture->setGeometry(88, 128, 105, 105);

    // Rows in white, bold, 10 points (13 pixels), with no box behind the text.
    tableFont_ = QFont(QStringLiteral("MS Sans Serif"));
    tableFont_.setStyleHint(QFont::SansSerif);
    tableFont_.setPixelSize(13);
    tableFont_.setBold(true);
}

void HighScoresWindow::LoadPictures()
{
    if (picturesLoaded_)
        return;
    picturesLoaded_ = true;
    background_->SetPicture(LoadPicture("highscores-background", {390, 347}));
    tableField_->SetPicture(LoadPicture("highscores-field", {328, 244}));
    // Shares the compiled-in pixels: drawing the table gives the surface its own.
    cleanTableField_ = tableField_->image();
}

void HighScoresWindow::RestoreTableField()
{
    LoadPictures();
    const QRect field(0, 0, 328, 244);
    CopyRect(tableField_->image(), field, cleanTableField_, field);
    tableField_->changed();
}

void HighScoresWindow::ShowTable(const HighScoreTable& table)
{
    table_ = table;
    exec();
}

void HighScoresWindow::DrawTable(const HighScoreTable& table)
{
    RestoreTableField();
    QImage& canvas = tableField_->image();
    const QColor white(Qt::white);
    for (int rank = 1; rank <= HighScoreTable::kRanks; ++rank) {
        const int y = 21 * rank;
        const HighScoreEntry& entry = table[rank];
        const std::string name = entry.Name();
        TextOut(canvas, kRankLeft, y, QString::number(rank), tableFont_, white);
        // Twenty wide letters are wider than the name column: cut them off there.
        TextOutClipped(canvas, kNameLeft, y, kScoreLeft - kNameGap - kNameLeft,
                       FromWindows1252(name), tableFont_, white);
        TextOut(canvas, kScoreLeft, y, QString::number(entry.Score()), tableFont_, white);
    }
    tableField_->changed();
}

void HighScoresWindow::showEvent(QShowEvent* event)
{
    // Centred over the main window's frame at every showing, wherever the
    // main window has gone since.
    if (QWidget* owner = parentWidget()) {
        QPointer<QWidget> over(owner->window());
        CentreFrameOver(*this, [over, this] { return over ? over->frameGeometry() : frameGeometry(); });
    }
    NoCancelDialog::showEvent(event);
    DrawTable(table_);
}

} // namespace brickvault
