#pragma once

#include "core/screen.h"

// What the mechanism editors and the special-mechanism editors share of their basics boxes, the
// array `Text1` indexed as below, which each lays out in its own way, and of their sash ranges.

namespace lumivar {

namespace basics {
enum Box {
  kName,
  kCode,
  kLeftCode,
  kStore,
  kLeftStore,
  kPrice,
  kSimplePlates,
  kScrews,
  kFirstDeduction,
  kSecondDeduction,
  kFreeText,  ///< beside the deductions, stored as `KenoPedio`
  kSecurityPlates,
  kBasics
};
}  // namespace basics

/// Gives the codes and the free text their lengths (the name's differs between the editors), names
/// in messages the boxes that share their label with the box before them, and starts the numbers
/// at a right-aligned "0".
void SetUpBasicsBoxes(const ControlArray<TextBox>& boxes);

/// Shows a row's name, codes, price, strike plates, screws, deductions and free text. The boxes of
/// the code, the store code and the price may raise a change on their screen.
void ShowBasics(const ControlArray<TextBox>& boxes, const Record& row);

/// The columns of the sash ranges, in the order of their boxes `Text2`: width from and to, height
/// from and to.
constexpr const char* kRangeColumns[] = {"PlatosAPO", "PlatosEOS", "YpsosAPO", "YpsosEOS"};
/// Lays out the frame of the ranges: the width and the height tick, each beside its frame of from
/// and to boxes, which the tick shows and hides.
void LayOutRanges(Frame& ranges, const ControlArray<CheckBox>& ticks,
                  const ControlArray<Frame>& frames, const ControlArray<TextBox>& boxes);
/// Shows a row's sash ranges in those boxes. Which ranges are ticked, each editor reads its own
/// way.
void ShowRanges(const ControlArray<TextBox>& boxes, const Record& row);

}  // namespace lumivar
