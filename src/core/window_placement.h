#pragma once

#include <QString>
#include <optional>

namespace lumivar {

/// Where the main window was, in twips. Stored as 21 digits: five for each number, one for the
/// state.
struct WindowPlacement {
  enum State { kNormal, kMinimised, kMaximised };

  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  State state = kNormal;
};

/// Each number is limited to 0 to 99999.
QString PackWindowPlacement(const WindowPlacement& placement);
/// Nothing unless the text is all digits and reaches as far as `top`.
std::optional<WindowPlacement> UnpackWindowPlacement(const QString& packed);

/// The stored placement; where there is no usable one, `fallback` is stored and returned.
WindowPlacement ReadWindowPlacement(const WindowPlacement& fallback);
/// A placement that cannot be stored is not worth a message.
void StoreWindowPlacement(const WindowPlacement& placement);

}  // namespace lumivar
