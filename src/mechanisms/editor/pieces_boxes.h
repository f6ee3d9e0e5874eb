#pragma once

#include <optional>

#include "core/screen.h"
#include "mechanisms/mechanism_formats.h"

// What the pieces boxes of the mechanism editors and the special-mechanism editors share: one box
// for each category, indexed by category, and one for each of six opening or closing modes.

namespace lumivar {

/// Adds to an editor a picture and a pieces box starting at "0" for each category from 0 to
/// `categories` - 1, both indexed by category.
void AddPiecesBoxes(Container& editor, ControlArray<ImageBox>& pictures,
                    ControlArray<TextBox>& boxes, int categories);
/// What a refusal calls each slot of pieces: the name of its box, where the screen shows one.
SlotNames PiecesBoxNames(const ControlArray<TextBox>& boxes);
/// A category's picture over its pieces box, for a row of them.
Item PiecesColumn(ImageBox& picture, TextBox& box);

/// Lays out the frame of the six modes, each name of `labels` beside its box; the weight classes,
/// labels 6 to 11, stand in `weights` over the names, to be shown instead of them.
void LayOutModes(Frame& modes, Frame& weights, const ControlArray<Label>& labels,
                 const ControlArray<TextBox>& boxes);

/// Shows a category that has pieces in bold red, and one of "0" in plain blue.
void ColourPiecesBox(TextBox& box);

/// Whether the sash panel is to be shown as a weights panel: yes when category 11 or 12 has
/// pieces, no when both have 0, and nothing to change otherwise (a box that holds a negative
/// number, or one beyond 16 bits, which counts as 0 only on the other side).
std::optional<bool> WeightsPanelShown(const ControlArray<TextBox>& pieces);

}  // namespace lumivar
