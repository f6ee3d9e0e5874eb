#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "mechanisms/mechanism_variant.h"

namespace lumivar {

/// What tells the hinged special mechanisms from the sliding ones: their table, their screens and
/// their categories. Everything else about them is the same.
struct SpecialVariant : MechanismScreens {
  /// The categories in the order of their icons and boxes: slots 0 to 13, and for sliding ones
  /// 14 to 16 too. The list's icon of category c is Image1(c), but Image1(c + 1) for c of 14 on,
  /// since Image1(14) is the one for all categories.
  int categories;

  static const SpecialVariant kHinged;
  static const SpecialVariant kSliding;
};

/// The icon of a category on the list, and the other way round.
constexpr int IconOfCategory(int category) { return category < 14 ? category : category + 1; }
constexpr int kAllCategoriesIcon = 14;

/// A series as the list offers it.
struct OfferedSeries {
  int number = 0;
  QString text;
};

/// What a list of special mechanisms tells the editor that it opens, and how the editor answers.
struct SpecialEditorContext {
  const SpecialVariant* variant = nullptr;
  int mechanism_company = 0;
  int profile_company = 0;
  QString profile_company_name;
  std::vector<OfferedSeries> series;  ///< without the entry for all series
  int record_id = 0;                  ///< 0 for a new record

  /// Has the list read its rows again after a save; when `keep_row`, with the same row current
  /// as before, if there still is such a row.
  std::function<void(bool keep_row)> reload_list;
  /// Moves the list's current row by -1 or +1 and gives the `ID` there; 0, without moving, at an
  /// end.
  std::function<int(int step)> step_selection;
};

}  // namespace lumivar
