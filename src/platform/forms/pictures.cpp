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

QPixmap LoadPicture(const QString& path) {
  QFile file(ResolvePath(path));
  if (!FileExists(path) || !file.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  return QPixmap::fromImage(reader.read());
}

void SavePicture(const QImage& picture, const QString& path) {
  QBuffer bitmap;
  if (!picture.save(&bitmap, "BMP")) throw Error("The picture could not be saved.");
  WriteFile(path, bitmap.data());
}

}  // namespace lumivar
