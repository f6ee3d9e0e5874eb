#pragma once

#include <QString>
#include <span>

// The fields of a net construction row (`SITES`) and the controls of the construction screen that
// show them: one table, from which the screen lays out its pages, fills its lists, loads and saves.

namespace lumivar {

/// The construction types, numbered as the screen's tabs. The pages after the last have no fields.
constexpr int kNetConstructionTypes = 11;
constexpr int kNetConstructionTabs = 16;
/// Every net company has this many series, and so this many construction rows.
constexpr int kNetSeries = 20;

/// The construction row of a company and series. In 32 bits, so that every slot has its own.
constexpr int NetConstructionId(int company, int series) {
  return (company - 1) * kNetSeries + series;
}

/// What a reference offers: the company's net profiles of a kind (the values are the kinds), or its
/// meshes or axles.
enum class NetSource {
  kNone = 0,
  kBoxes = 1,
  kSidePlates,
  kGuides,
  kSills,
  kEndProfiles,
  kFrames,
  kSashes,
  kMullions,
  kMeetingStiles,
  kGlazingBeads,
  kMeshes = 100,
  kAxles,
};

enum class NetFieldKind {
  kReference,     ///< the `ID` of a candidate, 0 for none; a combo box
  kLimit,         ///< of a limit row of the roller types; a number in a text box
  kThreshold,     ///< a whole number, beside the mullion
  kClearance,     ///< a number
  kCornerJoint,   ///< the entry of a corner list: 0 "45o", 1 "90o ||", 2 "900 = ", type 7 also 3
  kFrameVariant,  ///< yes for a four-sided frame: option (0), else option (1)
  kFixedCorner,   ///< how the fixed frame's members meet, 0 to 3: the chosen option
  kHalfWidth,     ///< 0, 1 or a greyed 2: a check box
};

struct NetField {
  int type;             ///< 1 to 11, its tab
  const char* column;   ///< in `SITES`
  const char* control;  ///< the object name; for options, that of the array
  NetFieldKind kind;
  NetSource source;     ///< of a reference
  const char* caption;  ///< of its label; a key when it begins with "~"
  int limit_row = 0;    ///< 1 to 4 for the limit, box and side plates of a limit row
};

/// Every field, type by type, in the order of the pages.
std::span<const NetField> NetFields();

/// The candidate lists of no field: tab 4 shows a corner list that is stored nowhere.
constexpr char kUnstoredCornerList[] = "Combo15(6)";

/// The options of a frame variant or a fixed corner: the array's element `index`.
QString OptionName(const NetField& field, int index);
int OptionCount(const NetField& field);

}  // namespace lumivar
