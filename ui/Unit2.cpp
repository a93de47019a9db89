#include "Unit2.h"

#include "AnsiText.h"
#include "Canvas.h"
#include "HighScoreTable.h"
#include "Pictures.h"
#include "Unit1.h"

#include <QLabel>

Thighscoresfrm* highscoresfrm = nullptr;

using namespace brickvault;

Thighscoresfrm::Thighscoresfrm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Brickvault (offline) High scores"));
    // A tool window with a small caption bar and only a close box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(390, 347);

    HighScoreLayout = new ImageSurface(this, LoadPicture("highscores-background.png", {390, 347}));
    HighScoreLayout->move(0, 0);
    HighscoresImg = new ImageSurface(this, LoadPicture("highscores-field.png", {328, 244}));
    HighscoresImg->move(32, 81);
    HighscoresBackupimg = HighscoresImg->image().copy();
    Image1 = new QLabel(this); // an empty picture, as laid out
    Image1->setGeometry(88, 128, 105, 105);
}

void Thighscoresfrm::FormCreate()
{
    // Rows in white, bold, 10 points (13 pixels), with no box behind the text.
    tableFont_ = QFont(QStringLiteral("MS Sans Serif"));
    tableFont_.setStyleHint(QFont::SansSerif);
    tableFont_.setPixelSize(13);
    tableFont_.setBold(true);
}

void Thighscoresfrm::RestoreHighScoresImage()
{
    const QRect field(0, 0, 328, 244);
    CopyRect(HighscoresImg->image(), field, HighscoresBackupimg, field);
    HighscoresImg->changed();
}

void Thighscoresfrm::FormShow()
{
    RestoreHighScoresImage();
    if (!Mainform)
        return;
    const HighScoreTable& table = Mainform->HighScores;
    QImage& canvas = HighscoresImg->image();
    const QColor white(Qt::white);
    for (int rank = 1; rank <= HighScoreTable::kRanks; ++rank) {
        const int y = 21 * rank;
        const THighScoreEntry& entry = table[rank];
        const std::string name = entry.Name();
        TextOut(canvas, 15, y, QString::number(rank), tableFont_, white);
        TextOut(canvas, 40, y, FromAnsi(name), tableFont_, white);
        TextOut(canvas, 255, y, QString::number(entry.Score()), tableFont_, white);
    }
    HighscoresImg->changed();
}

void Thighscoresfrm::showEvent(QShowEvent* event)
{
    if (!placed_ && parentWidget()) {
        // Centred over the main window the first time; later showings keep the place.
        placed_ = true;
        const QRect over = parentWidget()->frameGeometry();
        move(over.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(event);
    FormShow();
}
