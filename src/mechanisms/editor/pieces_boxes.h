#pragma once

#include <optional>

#include "core/screen.h"

// What the pieces boxes of the mechanism editors and the special-mechanism editors share: one box
// for each category, indexed by category.

namespace lumivar {

/// Shows a category that has pieces in bold red, and one of "0" in plain blue.
void ColourPiecesBox(TextBox& box);

/// Whether the sash panel is to be shown as a weights panel: yes when category 11 or 12 has
/// pieces, no when both have 0, and nothing to change otherwise (a box that holds a negative
/// number, or one beyond 16 bits, which counts as 0 only on the other side).
std::optional<bool> WeightsPanelShown(const ControlArray<TextBox>& pieces);

}  // namespace lumivar
