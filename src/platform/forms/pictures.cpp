#include "platform/forms/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>

#include "platform/forms/theme.h"
#include "platform/system/files.h"
#include "platform/values/error.h"

namespace lumivar {
namespace {

// Straight from the theme's folders: QIcon would first index some thousands of files.
QString FindPictureFile(const QString& name) {
  if (const QString own = ":/pictures/" + name + ".svg"; QFile::exists(own)) return own;
  for (const char* folder : {"actions/22", "places/22", "devices/22", "status/22"}) {
    const QString file = QString("icons/breeze/%1/%2.svg").arg(folder, name);
    const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, file);
    if (!found.isEmpty()) return found;
  }
  return {};
}

struct PictureFile {
  QImage picture;  // null when the file gave none
  QSize size;      // as the file holds it
  bool too_large = false;
};

// As the image readers reckon it before they refuse a picture: the bytes of its lines, each line
// padded to whole 32-bit words.
bool FitsInMemory(QSize size, QImage::Format format) {
  const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
  if (limit == 0) return true;
  const int depth =
      format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
  const qint64 line = (qint64(size.width()) * depth + 31) / 32 * 4;
  return line * size.height() <= limit;
}

// Without `decode`, only what the file's heading tells.
PictureFile ReadPictureFile(const QString& path, QSize shown, bool decode = true) {
  PictureFile read;
  QFile file(ResolvePath(path));
  if (!FileExists(path) || !file.open(QIODevice::ReadOnly)) return read;
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  read.size = reader.size();
  // A picture that fits is read whole, so that what is made of it stays as it always was; only
  // one too large for that is read at the size it is wanted at, where its format can.
  if (read.size.isValid() && !FitsInMemory(read.size, reader.imageFormat())) {
    const QSize wanted = read.size
                             .scaled(shown.expandedTo({1, 1}) * qGuiApp->devicePixelRatio(),
                                     Qt::KeepAspectRatioByExpanding)
                             .boundedTo(read.size);
    if (!reader.supportsOption(QImageIOHandler::ScaledSize) ||
        !FitsInMemory(wanted, reader.imageFormat())) {
      read.too_large = true;
      return read;
    }
    reader.setScaledSize(wanted);
  }
  if (decode) read.picture = reader.read();
  return read;
}

Error TooLarge(const QString& path, QSize size) {
  return Error("The picture %1 is too large to open: %2 x %3 pixels.",
               {path, QString::number(size.width()), QString::number(size.height())});
}

}  // namespace

QPixmap NamedPicture(const QString& name, int width) {
  const QString key = name + '@' + QString::number(width);
  static QHash<QString, QPixmap> drawn;
  if (drawn.contains(key)) return drawn[key];

  const QString file = FindPictureFile(name);
  if (file.isEmpty()) {
    qCritical("There is no picture named %s", qPrintable(name));
    return {};
  }
  QSvgRenderer renderer(file);
  const qreal density = qGuiApp->devicePixelRatio();
  const QSizeF shape = renderer.viewBoxF().size();
  QPixmap picture((shape * (width * density / shape.width())).toSize());
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  renderer.render(&painter);
  painter.end();
  picture.setDevicePixelRatio(density);
  drawn.insert(key, picture);
  return picture;
}

QPixmap NumberedPicture(int number, int width) {
  const qreal density = qGuiApp->devicePixelRatio();
  QPixmap picture(QSize(width, width) * density);
  picture.setDevicePixelRatio(density);
  picture.fill(Qt::transparent);

  QFont font = QGuiApplication::font();
  font.setBold(true);
  font.setPixelSize(width / 2);
  const QRectF place(0.5, 0.5, width - 1, width - 1);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(font);
  painter.setPen(ToQColor(colours::kNavy));
  painter.setBrush(ToQColor(colours::kLight3D));
  painter.drawRoundedRect(place, 4, 4);
  painter.drawText(place, Qt::AlignCenter, QString::number(number));
  return picture;
}

QPixmap LoadPicture(const QString& path, QSize shown) {
  return QPixmap::fromImage(ReadPictureFile(path, shown).picture);
}

void RefuseTooLargePicture(const QString& path, QSize shown) {
  if (const PictureFile read = ReadPictureFile(path, shown, false); read.too_large) {
    throw TooLarge(path, read.size);
  }
}

QPixmap LoadChosenPicture(const QString& path, QSize shown) {
  const PictureFile read = ReadPictureFile(path, shown);
  if (read.too_large) throw TooLarge(path, read.size);
  if (read.picture.isNull()) throw Error("The file %1 is not a picture.", {path});
  return QPixmap::fromImage(read.picture);
}

void SavePicture(const QImage& picture, const QString& path) {
  QBuffer bitmap;
  if (!picture.save(&bitmap, "BMP")) throw Error("The picture could not be saved.");
  WriteFile(path, bitmap.data());
}

}  // namespace lumivar
