#include "setup/pictograms.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/forms/pictures.h"
#include "platform/system/files.h"
#include "platform/values/error.h"

namespace lumivar {
namespace {

struct Pictograms {
  const char* folder;  ///< in the data folder
  const char* stem;    ///< of the files, followed by the type number and ".BMP"
  int types;
  const char* drawing;  ///< of the program's own pictures, followed by the type number
  int size;             ///< in pixels
};

constexpr Pictograms kPictograms[] = {
    {"ppic/Micro", "ptz", 5, "louvred_shutters/ptz", 48},
    {"ppic/Micro2", "ptz", 5, "louvred_shutters/ptz", 48},
    {"ppic/Micro2", "k", 11, "nets/type-", 40},
};

}  // namespace

void WritePictograms(const QString& data_folder) {
  for (const Pictograms& set : kPictograms) {
    for (int type = 1; type <= set.types; ++type) {
      const QString number = QString::number(type);
      const QString file =
          ResolvePath(data_folder + '/' + set.folder + '/' + set.stem + number + ".BMP");
      if (FileExists(file)) continue;
      QSvgRenderer drawing(QString(":/pictures/%1%2.svg").arg(set.drawing, number));
      if (!drawing.isValid()) throw Error("The pictogram %1 could not be drawn.", {file});
      QImage picture(set.size, set.size, QImage::Format_RGB32);
      picture.fill(Qt::white);
      QPainter painter(&picture);
      drawing.render(&painter);
      painter.end();
      SavePicture(picture, file);
    }
  }
}

}  // namespace lumivar
