#pragma once

#include <QString>
#include <functional>

#include "mechanisms/category_pictures.h"
#include "mechanisms/mechanism_formats.h"

namespace lumivar {

/// What tells one pair of a list of mechanisms and its editor from another pair of the same design:
/// their table, their names and the family of their category pictures.
struct MechanismScreens {
  bool sliding = false;
  const char* table;
  const char* list_name;    ///< the list screen's object name
  const char* editor_name;  ///< the editor's
  const char* caption;      ///< of the list
  MechanismFamily family;
};

/// What tells the hinged mechanisms (Form19, Form20) from the sliding ones (Form24, Form25) and
/// from the folding-door ones, which the sliding screens show under the company's key plus 100.
struct MechanismVariant : MechanismScreens {
  int key_offset;  ///< what the company's `ID` is raised by in `Etairia`

  static const MechanismVariant kHinged;
  static const MechanismVariant kSliding;
  static const MechanismVariant kFoldingDoor;
};

/// What a mechanism list tells the editor that it opens, and how the editor answers.
struct MechanismEditorContext {
  const MechanismVariant* variant = nullptr;
  int company = 0;      ///< the `M_Etairies` row
  int company_key = 0;  ///< as `Etairia` holds it: of a folding-door mechanism, plus 100
  QString company_name;
  int category = kAllCategories;  ///< the list's category
  bool filtered = false;          ///< by gap and axis class or by groove depth
  int mechanism_id = 0;           ///< 0 for a new one

  /// Has the list read its rows again after a save, then selects the row of this `ID` where it
  /// is listed; for 0, the row that was current, if there still is such a row; for -1, none.
  std::function<void(int select_id)> reload_list;
  /// Moves the list's current row by -1 or +1 and gives the `ID` there; 0, without moving, at an
  /// end.
  std::function<int(int step)> step_selection;
};

}  // namespace lumivar
