#pragma once
// The game's pictures, compiled into the program.

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

namespace brickvault {

// The picture ":/pictures/<name>" (the name of its PNG file in
// assets/pictures without ".png") as a 32-bit bitmap of the given size; a
// picture that is missing or of another size gives a black one, so the
// window always has surfaces of the right sizes.
QImage LoadPicture(const QString& name, QSize size);

// The application's icon in all its sizes, from 16 to 256 pixels.
QIcon ApplicationIcon();

} // namespace brickvault
