// artpreview: composes the main window's picture from the generated files
// the way the game draws it (sprites stretched from their top-left 14 x 14
// pixels into 15-pixel cells, white bold statistics text), so the artwork can
// be judged as a whole. Optionally crops and enlarges the result.
//
//   artpreview <pictures-dir> <out.png> [scale [x y w h]]
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>


namespace {
QImage load(const QString& dir, const char* name)
{
    QImage img(dir + "/" + name);
    if (img.isNull()) {
        std::fprintf(stderr, "artpreview: cannot read %s\n", name);
        std::exit(1);
    }
    return img.convertToFormat(QImage::Format_RGB32);
}

void cell(QPainter& p, const QImage& sprite, int x, int y)
{
    p.drawImage(QRect(15 * x, 15 * y, 15, 15), sprite, QRect(0, 0, 14, 14));
}
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: artpreview <pictures-dir> <out.png> [scale [x y w h]]\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QImage sprites[5] = {load(dir, "red.png"), load(dir, "yellow.png"), load(dir, "blue.png"),
                               load(dir, "green.png"), load(dir, "purple.png")};

    // A game in progress: a few locked rows, a falling block, a preview.
    QImage field = load(dir, "playfield.png");
    {
        QPainter p(&field);
        const char* rows[] = {
            "............", "............", "............", "............", "............",
            "............", "............", "............", "............", "............",
            "............", "............", "............", "............", "....5.......",
            "...55.......", "2...5....4..", "22.1113..44.", "3221133.1143", "333224451111",
        };
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 12; ++x)
                if (rows[y][x] != '.')
                    cell(p, sprites[rows[y][x] - '1'], x, y);
        for (auto [x, y] : {std::pair{5, 3}, {6, 3}, {6, 4}, {7, 4}})
            cell(p, sprites[0], x, y);
    }
    QImage preview = load(dir, "preview.png");
    {
        QPainter p(&preview);
        for (auto [x, y] : {std::pair{0, 1}, {1, 1}, {2, 1}, {3, 1}})
            cell(p, sprites[2], x, y);
    }
    QImage stats = load(dir, "stats.png");
    {
        QPainter p(&stats);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(16);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        const QFontMetrics m(f);
        auto text = [&](int x, int y, const char* s) { p.drawText(x, y + m.ascent(), QString::fromLatin1(s)); };
        text(5, 10, "Level: 3");
        text(5, 40, "Lines: 27");
        text(5, 70, "Points: 1250");
        text(25, 120, "Paused");
    }
    QImage screen = load(dir, "backdrop.png");
    {
        QPainter p(&screen);
        p.drawImage(27, 83, field);
        p.drawImage(240, 92, preview);
        p.drawImage(231, 191, stats);
    }
    if (argc >= 8)
        screen = screen.copy(atoi(argv[4]), atoi(argv[5]), atoi(argv[6]), atoi(argv[7]));
    const int scale = argc >= 4 ? atoi(argv[3]) : 1;
    if (scale > 1)
        screen = screen.scaled(screen.size() * scale);  // nearest neighbour
    return screen.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
