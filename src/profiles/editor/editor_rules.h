#pragma once

#include <vector>

#include "companies/series_mask.h"
#include "profiles/editor_context.h"

// What the editor derives from the list's choices.

namespace lumivar {

/// A hundred times the list type, with all sliding types as 2, plus the `ProfileKind`: 204 is a
/// sliding hook. It does not tell the catalogue, so 802 and 807 each stand for two kinds.
using KindCode = int;
KindCode KindCodeOf(const ProfileEditorContext& context);

/// The window system that the editor works in. Rolling shutters count as hinged.
WindowSystemKind EditorListType(const ProfileEditorContext& context);

/// The series that the profile can be put into: those of its own list type, and the lift-and-slide
/// series, which take profiles of every type.
std::vector<ListedSeries> OfferedSeries(const ProfileEditorContext& context);

/// A stored `seires` at its full length. One too short for any catalogue names no series.
SeriesMask ReadSeriesMask(const QString& stored);

}  // namespace lumivar
