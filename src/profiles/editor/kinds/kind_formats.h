#pragma once

#include <QString>
#include <array>

// What the kinds of profile pack into `AdData50` and `Sxima`. The initial values are those of a new
// profile, and also what Unpack gives for a slot that is missing or cannot be read. A profile is
// named by its `ID`, 0 for none. Pack refuses a value that does not fit its slot.

namespace lumivar {

/// How the corners are cut: 45 degrees, square either way, or mixed.
constexpr int kCornerOptions = 4;

/// A hinged frame; 17 characters.
struct FrameData {
  bool integrated_cover = false;
  bool middle_gasket = false;
  bool shutter_frame = false;
  double cover_extension = 0;

  static FrameData Unpack(const QString& packed);
  QString Pack() const;
};

/// A hinged sash; 13 characters.
struct SashData {
  static constexpr int kVariants = 2;
  /// At the bottom of the construction: over a frame, over a gap, over a sill.
  std::array<int, 3> variants{};

  static SashData Unpack(const QString& packed);
  QString Pack() const;
};

/// A glazing bead; 13 characters.
struct BeadData {
  static constexpr int kShapes = 5;
  int shape = 0;
  bool other_at_bottom = false;
  bool other_at_top_too = false;
  int other_profile = 0;

  static BeadData Unpack(const QString& packed);
  QString Pack() const;
};

/// Where a folding door's subframe runs; 2 characters.
struct SubframeData {
  bool top = false;
  bool sides = false;

  static SubframeData Unpack(const QString& packed);
  QString Pack() const;
};

/// A sliding frame or guide; 20 characters.
struct GuideData {
  std::array<int, 3> profiles{};  ///< those that it is assembled with
  int corners = 0;
  double cover_height = 0;

  static GuideData Unpack(const QString& packed);
  QString Pack() const;
};

/// A sliding sash; 50 characters.
struct SlidingSashData {
  /// Five hooks, then the sash profiles for top, bottom, left and right.
  std::array<int, 9> profiles{};
  /// Glazed, mosquito net, louvred shutter, without glazing bead.
  std::array<bool, 4> uses = {true, true, true, false};
  int corners = 0;

  static SlidingSashData Unpack(const QString& packed);
  QString Pack() const;
};

/// The rest of a sliding sash, in `Sxima`; 20 characters.
struct SlidingSashExtras {
  static constexpr int kDrawings = 2;
  std::array<int, 2> second_hooks{};  ///< of a pocket construction's sash and wall
  int drawing = 0;
  bool pi = false;

  static SlidingSashExtras Unpack(const QString& packed);
  QString Pack() const;
};

/// A sliding hook's value in each of its series; 50 characters.
struct HookData {
  static constexpr int kEntries = 7;
  struct Entry {
    int series = 0;    ///< 0 when unused, and until a new profile is saved a second time
    double value = 0;  ///< a negative one is stored without its decimal
    /// The entry's characters as they stood when read whole, or empty. Packing writes them as
    /// they stand, so that an entry which no box shows keeps whatever another program stored.
    QString as_read;
  };
  std::array<Entry, kEntries> entries{};

  /// The value of a series that is the profile's `position`th, from 0.
  double ValueOf(int series, int position) const;

  /// What a refusal calls the value of an entry, from 0.
  static QString ValueName(int entry);

  static HookData Unpack(const QString& packed);
  QString Pack() const;
};

/// The sashes that a sliding meeting stile or mullion serves; 28 characters.
struct StileData {
  /// Glazed, mosquito net, louvred shutter, and two special types.
  std::array<bool, 5> uses = {true, true, true, true, true};

  static StileData Unpack(const QString& packed);
  QString Pack() const;
};

}  // namespace lumivar
