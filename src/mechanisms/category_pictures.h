#pragma once

#include <QString>

#include "platform/forms/controls.h"

// The drawings of the mechanism categories, which the lists offer as icons and the editors show
// above the pieces of each category. Most are those of the constructions of the same kind.

namespace lumivar {

enum class MechanismFamily { kHinged, kSliding, kFoldingDoor };

/// The 11 folding-door sash groupings, which take the places of sliding categories 0 to 10.
constexpr int kSashGroupings = 11;
/// The caption of grouping 0 to 10: total sashes, sashes folding to one side and to the other.
QString SashGroupingCaption(int grouping);

struct CategoryPicture {
  static constexpr int kWidth = 40;  ///< in pixels, as the lists and editors show them

  QString name;         ///< for NamedPicture; empty where a category has none
  QString description;  ///< translated, for a tool tip
};

/// The drawing of a category 0 to 16 as the editors show it; folding doors have 0 to 10.
CategoryPicture CategoryPictureOf(MechanismFamily family, int category);
/// The plain tile by which the lists offer all categories at once.
CategoryPicture AllCategoriesPicture();

/// Shows the drawing with its tool tip; none clears the box. After TranslateForm, since the tool
/// tip is translated already.
void ShowCategoryPicture(ImageBox& box, const CategoryPicture& picture);

}  // namespace lumivar
