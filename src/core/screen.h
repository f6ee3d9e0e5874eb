#pragma once

// What nearly every screen needs, in one include.

#include "controls/xp_button.h"
#include "core/form_helpers.h"
#include "core/program_state.h"
#include "core/translation.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/lists.h"
#include "platform/forms/text_box.h"
#include "platform/values/number.h"
#include "platform/values/text.h"

namespace lumivar {

/// The pictures of the buttons that recur, so that an action looks the same on every screen.
namespace icons {
constexpr char kOk[] = "dialog-ok";
constexpr char kApply[] = "document-save";
constexpr char kCancel[] = "dialog-cancel";
constexpr char kSave[] = "document-save";
constexpr char kNew[] = "document-new";
constexpr char kEdit[] = "document-edit";
constexpr char kDelete[] = "edit-delete";
constexpr char kCopy[] = "edit-copy";
constexpr char kFind[] = "edit-find";
constexpr char kPrevious[] = "go-previous";
constexpr char kNext[] = "go-next";
constexpr char kImport[] = "document-import";
constexpr char kExport[] = "document-export";
constexpr char kReturn[] = "menu/return";
}  // namespace icons

/// Makes a button a tile: a large picture above its caption in the suite's dark blue. The place is
/// in twips.
inline void PlaceAsTile(XPButton& button, int left, int top, int width, int height) {
  button.SetPictureAlignment(XPButton::kPictureAbove);
  button.SetForeColor(0x800000);
  button.Place(left, top, width, height);
}

}  // namespace lumivar
