#pragma once

#include <QString>

#include "platform/forms/controls.h"

// The drawings of the kinds of construction for which a structural accessory has a quantity. A kind
// is known by its column, from 1: its place among the stored quantities.

namespace lumivar {

enum class ConstructionFamily { kHinged, kSliding };

constexpr int ConstructionColumns(ConstructionFamily family) {
  return family == ConstructionFamily::kHinged ? 16 : 17;
}

struct ConstructionPicture {
  static constexpr int kWidth = 48;  ///< in pixels; the drawings' lines are sharp at this width

  int index = 0;        ///< in a screen's array `DomiPic`
  QString name;         ///< for NamedPicture
  QString description;  ///< a translation key
};

ConstructionPicture ConstructionPictureOf(ConstructionFamily family, int column);

/// Adds the column's drawing to `pictures`, with a tool tip that TranslateForm translates.
ImageBox& AddConstructionPicture(Container& owner, ControlArray<ImageBox>& pictures,
                                 ConstructionFamily family, int column);

}  // namespace lumivar
