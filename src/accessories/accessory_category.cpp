/*
 * Sorts the accessory codes by how the rest of the program must treat them. Three lookups take a
 * code: its family, whether it has a supplier company, and the caption to show. They keep no state
 * beyond a constant caption table, so they may be called in any order. A new code falls through to
 * the ordinary family, counts as having a company and has no caption until it is added here.
 */
#include "accessories/accessory_category.h"

#include <algorithm>
#include <map>

namespace lumivar {

using enum AccessoryCategory;

AccessoryFamily FamilyOf(AccessoryCategory category) {
  if (category == kHingedStructure || category == kSlidingStructure) {
    return AccessoryFamily::kStructural;
  }
  // Compares the numbers, 81 to 84, so the shutter codes must stay next to each other in the enum.
  if (category >= kShutterProfiles && category <= kShutterAxles) {
    return AccessoryFamily::kRollingShutter;
  }
  // Show-all also ends up here as ordinary, although it is a filter and not a category of its own.
  return category == kNets ? AccessoryFamily::kNet : AccessoryFamily::kOrdinary;
}

bool HasCompany(AccessoryCategory category) {
  constexpr AccessoryCategory kWithout[] = {kGlazingAccessories, kInnerHandles,
                                            kOuterHandles,       kGlazingBarConnections,
                                            kOptionalMaterials,  kGlazingBarJoints};
  // Lists the exceptions, so structures, shutters and nets count as having a company.
  return std::ranges::count(kWithout, category) == 0;
}

QString CategoryCaption(AccessoryCategory category) {
  static const std::map<AccessoryCategory, const char*> kCaptions = {
      {kProfileGaskets, "~Lastixa profil"},
      {kGlazingGaskets, "~Lastixa yalosis"},
      {kPvcReinforcements, "~Enisxyseis PVC"},
      {kMeetingStileCaps, "~Tapes Mpini"},
      {kDripProfileCaps, "~Tapes Nerostalakti"},
      {kSillCaps, "~Tapes Katokasi"},
      {kSealingBrushes, "~Vourtsakia Steganosis"},
      {kSillConnectors, "~Syndeseis kasas-katokasi"},
      {kGlazingBlocks, "~Takakia yalosis"},
      {kGlazingAccessories, "~Exartimata yalosis"},
      {kThermalBreaks, "~Profil thermodiakopis"},
      {kGlazingBeadConnectors, "~Syndeseis pixakia"},
      {kCornerJoints, "~Gonies Syndesis profil"},
      {kReinforcementScrews, "~Bides oplismou"},
      {kMechanismScrews, "Bides Mixanismou"},
      {kMullionConnectors, "~Syndeseis taf"},
      {kInnerHandles, "~Xeroulia esoterika"},
      {kOuterHandles, "~Xeroulia exoterika"},
      {kMiscellaneous, "~Diafora ylika"},
      {kGlazingBarConnections, "~Syndesi kaiti"},
      {kOptionalMaterials, "~Proairetika ylika"},
      {kCoverProfiles, "~Profil epikalypsis"},
      {kGlazingBarJoints, "~Enoseis kaiti"},
      {kSealingGlue, "Kola Steganosis"},
      {kShowAll, "~Provoli olon"},
      {kHingedStructure, "~Anoigomena"},
      {kSlidingStructure, "~Syromena"},
      {kShutterProfiles, "~profil"},
      {kShutterBoxes, "~koutia"},
      {kShutterDrives, "~kiniseis"},
      {kShutterAxles, "~axones"},
  };
  const auto found = kCaptions.find(category);
  // The nets, for example, have no entry and give an empty text.
  return found == kCaptions.end() ? QString() : found->second;
}

}  // namespace lumivar
