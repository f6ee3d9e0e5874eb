#pragma once

#include <QString>

namespace lumivar {

/// `DIAFORA`.`Eidos`. The codes 25 to 40 are spare. 56 is never a category: it marks a profile's
/// link to another profile.
enum class AccessoryCategory {
  kProfileGaskets = 1,
  kGlazingGaskets = 2,
  kPvcReinforcements = 3,  ///< `Timi3` is the colour class
  kMeetingStileCaps = 4,
  kDripProfileCaps = 5,
  kSillCaps = 6,
  kSealingBrushes = 7,
  kSillConnectors = 8,
  kGlazingBlocks = 9,
  kGlazingAccessories = 10,  ///< `Timi1` is 4 for a spacer and 5 for a corner
  kThermalBreaks = 11,
  kGlazingBeadConnectors = 12,
  kCornerJoints = 13,  ///< `Timi3` is the `CornerJointType`
  kReinforcementScrews = 14,
  kMechanismScrews = 15,
  kMullionConnectors = 16,
  kInnerHandles = 17,
  kOuterHandles = 18,
  kMiscellaneous = 19,
  kGlazingBarConnections = 20,
  kOptionalMaterials = 21,
  kCoverProfiles = 22,
  kGlazingBarJoints = 23,
  kSealingGlue = 24,
  kShowAll = 41,  ///< a filter of the list; never stored
  kHingedStructure = 42,
  kSlidingStructure = 43,
  kShutterProfiles = 81,
  kShutterBoxes = 82,
  kShutterDrives = 83,
  kShutterAxles = 84,
  kNets = 91,
};

/// The family says how an accessory uses its first two item lines, and whose company its supplier
/// is: a rolling-shutter company, a net company, or else a profile company.
enum class AccessoryFamily { kOrdinary, kStructural, kRollingShutter, kNet };
AccessoryFamily FamilyOf(AccessoryCategory category);

/// `IDProm` of the categories that have no supplier. No company has this number.
constexpr int kNoCompany = 195;
bool HasCompany(AccessoryCategory category);

/// A caption, as a rule a key marked with "~" (see TranslateCaption). Empty for a code without one.
QString CategoryCaption(AccessoryCategory category);

}  // namespace lumivar
