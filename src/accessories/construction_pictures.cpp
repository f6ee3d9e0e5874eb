/*
 * Gives a construction's picture its place in a control array, its name and its description. A
 * family and a column counted from 1 lead to all three, and AddConstructionPicture makes the image
 * box from them. StructureFrame takes the tooltip set here as the field name of its quantity
 * boxes, so a changed description reaches those names too.
 */
#include "accessories/construction_pictures.h"

#include <array>

#include "platform/values/number.h"

namespace lumivar {
namespace {

using enum ConstructionFamily;

// Entry 0 describes column 1, and so on, so the order has to follow the picture numbers.
constexpr std::array<const char*, ConstructionColumns(kHinged)> kHingedDescriptions = {
    "Glass fixed in the frame",
    "Fixed sash",
    "Tilt-and-turn sash",
    "Side-hung sash",
    "Bottom-hung sash",
    "Bottom-hung sash with remote opener",
    "Top-hung sash",
    "Double window with a tilt-and-turn sash",
    "Double window, both sashes side-hung",
    "Single door",
    "Double door",
    "Tilt-and-turn sash with an inner frame",
    "Double balcony door with a tilt-and-turn sash",
    "Tilt-and-slide sash",
    "Two narrow tilting sashes",
    "Pivot sash",
};

constexpr std::array<const char*, ConstructionColumns(kSliding)> kSlidingDescriptions = {
    "Two sashes, both sliding",
    "Two sashes, one sliding",
    "One sash into a wall pocket",
    "One sash and one shutter into a wall pocket",
    "One shutter into a wall pocket",
    "Two sashes into wall pockets",
    "Two sashes and two shutters into wall pockets",
    "Two shutters into wall pockets",
    "Three sashes, all sliding",
    "Three sashes, two sliding",
    "Four sashes, two sliding to each side",
    "Three sashes, all sliding to one side",
    "Three sashes, two sliding, no tracks shown",
    "Two sashes, lift-and-slide",
    "Four heavy sashes, the outer ones sliding",
    "Six heavy sashes",
    "Two sashes sliding in parallel",
};

}  // namespace

// Column 1 of the hinged family gives index 0 and `constructions/hinged-01`. A column below 1 or
// past the family's last makes at() throw std::out_of_range.
ConstructionPicture ConstructionPictureOf(ConstructionFamily family, int column) {
  const QString number = Format(column, "00");
  if (family == kHinged) {
    return {column - 1, "constructions/hinged-" + number, kHingedDescriptions.at(column - 1)};
  }
  // The sliding pictures follow the hinged ones, the first eight of them from right to left.
  const int index = column <= 8 ? 24 - column : 15 + column;
  // Columns 1 to 8 have indexes 23 down to 16, and columns 9 to 17 have 24 to 32, so no two
  // pictures share one.
  return {index, "constructions/sliding-" + number, kSlidingDescriptions.at(column - 1)};
}

ImageBox& AddConstructionPicture(Container& owner, ControlArray<ImageBox>& pictures,
                                 ConstructionFamily family, int column) {
  const ConstructionPicture picture = ConstructionPictureOf(family, column);
  ImageBox& box = owner.Add(pictures, picture.index, picture.name, ConstructionPicture::kWidth);
  box.SetToolTipText(picture.description);
  return box;
}

}  // namespace lumivar
