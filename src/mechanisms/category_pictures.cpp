/*
 * Chooses the drawing and the translated tool tip of a mechanism category. Hinged and sliding
 * categories mostly borrow a construction drawing through its column number, while folding doors
 * build a picture name and a caption from a table of sash groupings. CategoryPictureOf picks the
 * path by family, and ShowCategoryPicture puts its result into a box.
 */
#include "mechanisms/category_pictures.h"

#include <array>

#include "accessories/construction_pictures.h"
#include "core/translation.h"
#include "platform/forms/pictures.h"
#include "platform/values/number.h"

namespace lumivar {
namespace {

struct Grouping {
  int total;
  int one_side;
  int other_side;
};

// The last two numbers of a row add up to its first. A row's place is its category and also
// numbers its drawing, so inserting a row in the middle would shift the ones after it.
constexpr std::array<Grouping, kSashGroupings> kGroupings = {{{3, 3, 0},
                                                              {3, 2, 1},
                                                              {4, 3, 1},
                                                              {5, 5, 0},
                                                              {5, 4, 1},
                                                              {5, 3, 2},
                                                              {6, 5, 1},
                                                              {6, 3, 3},
                                                              {7, 7, 0},
                                                              {7, 6, 1},
                                                              {7, 4, 3}}};

/// Which construction column shows each hinged category 0 to 13.
constexpr std::array<int, 14> kHingedColumns = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

CategoryPicture Construction(ConstructionFamily family, int column) {
  const ConstructionPicture picture = ConstructionPictureOf(family, column);
  return {picture.name, Translate(picture.description)};
}

CategoryPicture Hinged(int category) {
  // Category 0 takes column 3 and 13 takes column 16. Category 14 has no case here and ends at the
  // picture for all categories.
  if (category < 14) return Construction(ConstructionFamily::kHinged, kHingedColumns.at(category));
  if (category == 15) return {"mechanisms/sloped-top", Translate("Sash with a sloped top")};
  if (category == 16) return {"mechanisms/arched-top", Translate("Sash with an arched top")};
  return AllCategoriesPicture();
}

CategoryPicture Sliding(int category) {
  // The sliding constructions in order, but for category 14, which has a drawing of its own.
  if (category == 14) {
    return {"mechanisms/sliding-middle-apart",
            Translate("Four sashes, the middle two sliding apart")};
  }
  // Sliding columns count from 1, so category 0 shows column 1.
  return Construction(ConstructionFamily::kSliding, category + 1);
}

}  // namespace

QString SashGroupingCaption(int grouping) {
  // Throws for a grouping outside 0 to 10; grouping 5 reads "5 : 3 - 2".
  const Grouping& sashes = kGroupings.at(grouping);
  return QString("%1 : %2 - %3").arg(sashes.total).arg(sashes.one_side).arg(sashes.other_side);
}

CategoryPicture CategoryPictureOf(MechanismFamily family, int category) {
  switch (family) {
    case MechanismFamily::kHinged:
      return Hinged(category);
    case MechanismFamily::kSliding:
      return Sliding(category);
    case MechanismFamily::kFoldingDoor:
      // Tested first because the caption lookup throws beyond grouping 10. The empty picture
      // returned instead clears the box.
      if (category >= kSashGroupings) return {};
      return {"mechanisms/folding-" + Format(category + 1, "00"), SashGroupingCaption(category)};
  }
  return {};
}

CategoryPicture AllCategoriesPicture() {
  return {"mechanisms/all-categories", Translate("All categories")};
}

void ShowCategoryPicture(ImageBox& box, const CategoryPicture& picture) {
  box.SetPicture(picture.name.isEmpty() ? QPixmap()
                                        : NamedPicture(picture.name, CategoryPicture::kWidth));
  box.SetToolTipText(picture.description);
}

}  // namespace lumivar
