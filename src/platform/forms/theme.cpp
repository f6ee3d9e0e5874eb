#include "platform/forms/theme.h"

#include <QApplication>
#include <QPalette>
#include <QPixmapCache>
#include <QStyleFactory>

namespace lumivar {

QColor ToQColor(Colour32 colour) {
  switch (colour) {
    case colours::kWindow:
    case colours::kHighlight3D:
      return Qt::white;
    case colours::kWindowText:
    case colours::kButtonText:
      return {0x1C, 0x24, 0x30};
    case colours::kButtonShadow:
      return {0x9A, 0xA4, 0xB2};
    case colours::kDarkShadow3D:
      return {0x5C, 0x66, 0x74};
    case colours::kLight3D:
      return {0xEE, 0xF1, 0xF6};
    default:
      if (colour & 0x80000000) return {0xE2, 0xE8, 0xF1};  // the button face serves for the rest
      return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  }
}

void ApplyTheme() {
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // The style files what it draws under the identity of the widget's palette. That is new with
  // every opening of a screen, so the cache would only fill up with pictures that are never found
  // again. Combo boxes, of which screens have the most, keep their faces by what they are drawn
  // from.
  QPixmapCache::setCacheLimit(0);

  QPalette palette(ToQColor(colours::kButtonFace), ToQColor(colours::kSurface));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, ToQColor(colours::kWindowText));
    palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x8A, 0x98));
  }
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Disabled, QPalette::Base, ToQColor(colours::kLight3D));
  palette.setColor(QPalette::AlternateBase, QColor(0xF6, 0xF9, 0xFD));
  palette.setColor(QPalette::Highlight, ToQColor(colours::kAccent));
  palette.setColor(QPalette::Disabled, QPalette::Highlight, ToQColor(colours::kButtonShadow));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  QApplication::setPalette(palette);

  QFont font("Liberation Sans");
  font.setPixelSize(13);
  QApplication::setFont(font);
}

}  // namespace lumivar
