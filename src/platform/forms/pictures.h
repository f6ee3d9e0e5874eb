#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace lumivar {

/// One of the program's own pictures ("logo", "menu/profiles": data/pictures without ".svg") or an
/// icon of the Breeze theme ("document-edit"), `width` logical pixels wide.
QPixmap NamedPicture(const QString& name, int width);

/// A plain symbol with a number in it, for a choice that has no picture of its own.
QPixmap NumberedPicture(int number, int width);

/// Reads a picture file by its content, whatever its extension says. A missing or unreadable file
/// gives a null picture.
QPixmap LoadPicture(const QString& path);

/// Writes the picture as bitmap (BMP) data, whatever the extension says.
void SavePicture(const QImage& picture, const QString& path);

}  // namespace lumivar
