#pragma once

#include <QColor>
#include <QRect>
#include <cstdint>

namespace lumivar {

/// Given places and sizes are in twips; the layout builder works in logical pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int Pixels(int twips) {
  return (twips + (twips < 0 ? -kTwipsPerPixel : kTwipsPerPixel) / 2) / kTwipsPerPixel;
}
constexpr int Twips(int pixels) { return pixels * kTwipsPerPixel; }
constexpr QRect TwipsRect(int left, int top, int width, int height) {
  return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

/// 0x00BBGGRR, or 0x80000000 plus the index of a system colour.
using Colour32 = uint32_t;
QColor ToQColor(Colour32 colour);

/// The system colours, and the few that the screens share.
namespace colours {
constexpr Colour32 kWindow = 0x80000005;
constexpr Colour32 kWindowText = 0x80000008;
constexpr Colour32 kButtonFace = 0x8000000F;
constexpr Colour32 kButtonShadow = 0x80000010;
constexpr Colour32 kButtonText = 0x80000012;
constexpr Colour32 kHighlight3D = 0x80000014;
constexpr Colour32 kDarkShadow3D = 0x80000015;
constexpr Colour32 kLight3D = 0x80000016;

constexpr Colour32 kNavy = 0x683A1F;     ///< title bars and headings
constexpr Colour32 kAccent = 0xD06F2F;   ///< selections
constexpr Colour32 kSurface = 0xFAF6F4;  ///< the background of a screen
constexpr Colour32 kOutline = 0xDED2CA;
constexpr Colour32 kMuted = 0x7A6A60;   ///< remarks and units
constexpr Colour32 kMarked = 0xC4F3FF;  ///< a pale yellow for what needs attention
}  // namespace colours

/// Gives the whole program one light look and a font with Greek, whatever the desktop's are.
void ApplyTheme();

}  // namespace lumivar
