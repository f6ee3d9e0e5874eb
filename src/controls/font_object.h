#pragma once

#include <QFont>
#include <QWidget>

namespace lumivar {

/// The font of a widget as an object whose attributes are set one by one. The widget gets each
/// change at once, as Qt's font-change event.
class FontObject {
 public:
  explicit FontObject(QWidget& widget) : widget_(widget) {}

  const QFont& Get() const { return widget_.font(); }

  void SetName(const QString& family) { Set(&QFont::setFamily, family); }
  void SetPointSize(double points) { Set(&QFont::setPointSizeF, points); }
  void SetPixelSize(int pixels) { Set(&QFont::setPixelSize, pixels); }
  void SetBold(bool bold) { Set(&QFont::setBold, bold); }
  void SetItalic(bool italic) { Set(&QFont::setItalic, italic); }
  void SetUnderline(bool underline) { Set(&QFont::setUnderline, underline); }
  void SetStrikethrough(bool strikethrough) { Set(&QFont::setStrikeOut, strikethrough); }

 private:
  void Set(auto setter, const auto& value) {
    QFont font = Get();
    (font.*setter)(value);
    widget_.setFont(font);
  }

  QWidget& widget_;
};

}  // namespace lumivar
