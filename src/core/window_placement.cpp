/*
 * Keeps the place of the main window between runs as one string of digits in the registry. Packing
 * and unpacking must agree on the order and width of the slots, since nothing in the string
 * separates them. Left 120, top 45, width 9000, height 6000 and maximised give
 * "001200004509000060002".
 */
#include "core/window_placement.h"

#include <algorithm>

#include "platform/system/registry.h"
#include "platform/values/slots.h"

namespace lumivar {
namespace {

constexpr char kKey[] = R"(Software\Qelt0r\raduvod)";
constexpr char kValueName[] = "startform";
constexpr std::string_view kMask = "00000";

}  // namespace

QString PackWindowPlacement(const WindowPlacement& placement) {
  SlotWriter slots;
  for (const int twips : {placement.left, placement.top, placement.width, placement.height}) {
    // A slot has five digits and no sign, so a left edge of -120 is stored as 0.
    slots.Number(std::clamp(twips, 0, 99999), kMask, kValueName);
  }
  return slots.Number(placement.state, "0", kValueName).Packed();
}

std::optional<WindowPlacement> UnpackWindowPlacement(const QString& packed) {
  const auto is_digit = [](QChar letter) { return letter >= '0' && letter <= '9'; };
  // At least 2 * 5 = 10 digits are needed. This also turns away the empty text that stands for a
  // missing registry value.
  if (packed.size() < 2 * std::ssize(kMask) || !std::ranges::all_of(packed, is_digit)) {
    return std::nullopt;
  }
  SlotReader slots(packed);
  WindowPlacement placement = {.left = slots.Integer(kMask),
                               .top = slots.Integer(kMask),
                               .width = slots.Integer(kMask),
                               .height = slots.Integer(kMask)};
  const int state = slots.Integer("0");
  // One digit can hold 3 to 9, which name no state and must not reach the cast.
  if (state > WindowPlacement::kMaximised) return std::nullopt;
  placement.state = static_cast<WindowPlacement::State>(state);
  return placement;
}

WindowPlacement ReadWindowPlacement(const WindowPlacement& fallback) {
  if (auto stored = UnpackWindowPlacement(QueryRegistryValue(kKey, kValueName).value_or(""))) {
    return *stored;
  }
  CreateRegistryKey(kKey);
  StoreWindowPlacement(fallback);
  return fallback;
}

void StoreWindowPlacement(const WindowPlacement& placement) {
  SetRegistryValue(kKey, kValueName, PackWindowPlacement(placement));
}

}  // namespace lumivar
