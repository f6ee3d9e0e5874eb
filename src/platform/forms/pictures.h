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
/// gives a null picture. `shown` is the size in pixels at which the picture is shown or stored: a
/// picture too large to hold in memory whole (a photograph of 6000 x 6000) is read at no less than
/// that size where its format can be read so (JPEG), and gives a null picture where it cannot.
QPixmap LoadPicture(const QString& path, QSize shown);

/// The same for a file that the user chose, refused with a message that names it: one that is too
/// large to read even at `shown`, giving its size, and one that is no picture.
QPixmap LoadChosenPicture(const QString& path, QSize shown);
/// Only the refusal of a picture too large to read, for a screen that passes over a file that is
/// no picture without a word.
void RefuseTooLargePicture(const QString& path, QSize shown);

/// Writes the picture as bitmap (BMP) data, whatever the extension says.
void SavePicture(const QImage& picture, const QString& path);

}  // namespace lumivar
