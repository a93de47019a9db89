// artgen: draws the game's pictures and writes them as PNG files.
//
//   artgen [output-directory]      (default: assets/pictures)
//
// Everything is drawn from fixed seeds, so running it again gives the same
// files. After writing, the files are read back and the cut-outs are
// compared pixel by pixel with their backgrounds; any mismatch is an error.
#include "artwork.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

using namespace brickvault::artgen;

namespace {
const QString kSerifBold = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf");

[[noreturn]] void fail(const QString& what)
{
    std::fprintf(stderr, "artgen: %s\n", qPrintable(what));
    std::exit(1);
}

void save(const QDir& dir, const QString& name, const QImage& img)
{
    const QString path = dir.filePath(name);
    if (!img.save(path, "PNG"))
        fail(QStringLiteral("cannot write %1").arg(path));
    std::printf("wrote %s (%dx%d)\n", qPrintable(path), img.width(), img.height());
}

QImage load(const QDir& dir, const QString& name)
{
    QImage img(dir.filePath(name));
    if (img.isNull())
        fail(QStringLiteral("cannot read back %1").arg(name));
    return img.convertToFormat(QImage::Format_RGB888);
}

// The clean surfaces of the windows lie on their backgrounds without a seam
// only if they are exactly these pixels of them.
void checkCutOut(const QDir& dir, const QString& background, const QString& piece, const QRect& where)
{
    const QImage whole = load(dir, background), part = load(dir, piece);
    if (part.size() != where.size())
        fail(QStringLiteral("%1 is %2x%3, expected %4x%5")
                 .arg(piece).arg(part.width()).arg(part.height()).arg(where.width()).arg(where.height()));
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if (part.pixel(x, y) != whole.pixel(where.x() + x, where.y() + y))
                fail(QStringLiteral("%1 differs from %2 at (%3,%4)").arg(piece, background).arg(x).arg(y));
}

// A few landmark pixels of a sprite, so a slip in its layout cannot go
// unnoticed.
void checkSprite(const QDir& dir, const QString& name, const SpriteColours& c)
{
    const QImage img = load(dir, name);
    const struct {
        int x, y;
        QColor want;
    } marks[] = {{0, 0, c.frame},      {14, 7, c.frame},         {1, 1, c.frame},      {13, 13, c.frame},
                 {1, 7, c.band},       {2, 1, c.band},           {13, 7, c.band},      {7, 13, c.band},
                 {6, 7, c.innerSides}, {8, 5, c.innerSides},     {7, 5, c.innerTopBottom},
                 {7, 9, c.innerTopBottom}, {7, 6, c.slit},       {7, 8, c.slit}};
    for (const auto& m : marks)
        if (img.pixelColor(m.x, m.y) != m.want)
            fail(QStringLiteral("%1: unexpected colour at (%2,%3)").arg(name).arg(m.x).arg(m.y));
}

void checkFlat(const QDir& dir, const QString& name, QRgb colour)
{
    const QImage img = load(dir, name);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != colour)
                fail(QStringLiteral("%1 is not flat at (%2,%3)").arg(name).arg(x).arg(y));
}
}  // namespace

int main(int argc, char** argv)
{
    // Only images and fonts are needed, no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets/pictures");
    QDir dir(out);
    if (!dir.exists() && !QDir().mkpath(out))
        fail(QStringLiteral("cannot create %1").arg(out));
    if (!QFileInfo::exists(kSerifBold))
        fail(QStringLiteral("font %1 is missing (Debian: fonts-dejavu-core)").arg(kSerifBold));

    const QImage back = backdrop(kSerifBold);
    save(dir, "backdrop.png", back);
    save(dir, "playfield.png", back.copy(kPlayFieldCut));
    save(dir, "preview.png", back.copy(kPreviewCut));
    save(dir, "stats.png", back.copy(kStatsCut));

    const QImage scores = highScoresBackground(kSerifBold);
    save(dir, "highscores-background.png", scores);
    save(dir, "highscores-field.png", scores.copy(kHighScoresFieldCut));

    // frame, bright band, innermost ring sides, innermost ring top/bottom, slit
    const struct {
        const char* name;
        SpriteColours colours;
    } sprites[] = {
        {"red.png", {QColor(220, 47, 0), QColor(255, 79, 25), QColor(130, 42, 15), QColor(155, 49, 17), QColor(5, 5, 5)}},
        {"yellow.png", {QColor(220, 212, 0), QColor(255, 247, 25), QColor(146, 141, 0), QColor(172, 166, 0), QColor(10, 10, 0)}},
        {"blue.png", {QColor(46, 112, 174), QColor(72, 142, 208), QColor(31, 74, 115), QColor(36, 88, 136), QColor(3, 5, 7)}},
        {"green.png", {QColor(73, 147, 90), QColor(101, 179, 119), QColor(49, 97, 60), QColor(57, 115, 71), QColor(4, 6, 4)}},
        {"purple.png", {QColor(220, 0, 212), QColor(255, 25, 247), QColor(146, 0, 141), QColor(172, 0, 166), QColor(10, 0, 10)}},
    };
    for (const auto& s : sprites)
        save(dir, s.name, cellSprite(s.colours));

    for (int n : {16, 22, 24, 32, 48, 64, 128, 256})
        save(dir, QStringLiteral("icon-%1.png").arg(n), appIcon(n));

    checkCutOut(dir, "backdrop.png", "playfield.png", kPlayFieldCut);
    checkCutOut(dir, "backdrop.png", "preview.png", kPreviewCut);
    checkCutOut(dir, "backdrop.png", "stats.png", kStatsCut);
    checkCutOut(dir, "highscores-background.png", "highscores-field.png", kHighScoresFieldCut);
    checkFlat(dir, "preview.png", qRgb(5, 5, 5));
    for (const auto& s : sprites)
        checkSprite(dir, s.name, s.colours);
    std::printf("cut-outs match their backgrounds, sprites check out\n");
    return 0;
}
