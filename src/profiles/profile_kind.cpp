/*
 * Sorts series and profiles into the classes that the profile screens work with. ListTypeOf
 * reduces a series to a list type, WindowSystemOf and KindFamilyOf derive the window system and
 * the family from it, and KindCaptions gives the kinds that the family shows. All of it is free of
 * state, and the tables are constants.
 */
#include "profiles/profile_kind.h"

namespace lumivar {
namespace {

// The order is the one shown to the user, not that of the numbers: kSill = 11 stands seventh. Look
// an entry up by its kind, never by its position.
constexpr KindCaption kHingedKinds[] = {
    {hinged_kind::kFrame, "~kases"},         {hinged_kind::kSash, "~fylla"},
    {hinged_kind::kMullion, "~taf"},         {hinged_kind::kMeetingStile, "~mpinia"},
    {hinged_kind::kGlazingBead, "~pixakia"}, {hinged_kind::kJointCover, "~armokalyptra"},
    {hinged_kind::kSill, "~katokasia"},      {hinged_kind::kDripProfile, "~nerostalaktes"},
    {hinged_kind::kTSash, "~T-Fylla"},       {hinged_kind::kRod, "~Ntizes"},
    {hinged_kind::kAddition, "~prostheta"},  {hinged_kind::kSlat, "~Fyllarakia"},
};

constexpr KindCaption kSlidingKinds[] = {
    {sliding_kind::kFrameOrGuide, "~Kases kai odigoi"},
    {sliding_kind::kSash, "~fylla"},
    {sliding_kind::kGlazingBead, "~pixakia"},
    {sliding_kind::kHook, "~gatzoi"},
    {sliding_kind::kMeetingStile, "~mpinia"},
    {sliding_kind::kMullion, "~taf"},
    {sliding_kind::kSlat, "~fyllarakia"},
    {sliding_kind::kJointCover, "~armokalyptra"},
    {sliding_kind::kAddition, "~prostheta"},
};

// kUnnamed is kept in the table but marked as not offered.
constexpr KindCaption kShutterKinds[] = {
    {shutter_kind::kBox, "~Koutia"},
    {shutter_kind::kSidePlate, "~Plaina koutiou"},
    {shutter_kind::kSingleGuide, "~Odigoi monoi"},
    {shutter_kind::kDoubleGuide, "~Odigoi diploi"},
    {shutter_kind::kSlat, "~Fyllarakia"},
    {shutter_kind::kSill, "~Katokasia"},
    {shutter_kind::kAddition, "~Prosthikes"},
    {shutter_kind::kUnnamed, "{-}", false},
};

constexpr KindCaption kNetKinds[] = {
    {net_kind::kBox, "~Koutia"},           {net_kind::kSidePlate, "~Plaina"},
    {net_kind::kGuide, "~Odigoi"},         {net_kind::kSill, "~Katokasia"},
    {net_kind::kEndProfile, "~Termatika"}, {net_kind::kFrame, "~Kases"},
    {net_kind::kSash, "~Fylla"},           {net_kind::kMullion, "~Taf"},
    {net_kind::kMeetingStile, "~Mpini"},   {net_kind::kGlazingBead, "~Pixakia"},
    {net_kind::kCorner, "~Gonies", false},
};

// These captions lack the "~" mark, so they are not translation keys.
constexpr KindCaption kHeavyDutyKinds[] = {
    {heavy_duty_kind::kGeneral, "Genika"},
    {heavy_duty_kind::kSlat, "Fyllarakia"},
    {heavy_duty_kind::kJointCover, "Armokalyptra"},
    {heavy_duty_kind::kAddition, "Prostheta"},
};

}  // namespace

// The order of the tests counts. A named series of rolling shutters or nets gets its type from the
// catalogue alone, even when it is not active; only the profile catalogue looks at `active` and
// `type`.
SeriesListType ListTypeOf(CatalogueKind catalogue, const SeriesRecord& series) {
  if (series.name.isEmpty()) return SeriesListType::kNone;
  if (catalogue == CatalogueKind::kRollingShutters) return SeriesListType::kFoldingDoor;
  if (catalogue == CatalogueKind::kNets) return SeriesListType::kTypeS;
  if (!series.active) return SeriesListType::kNone;
  // Folded into kHinged before the cast, which keeps the number of every other type and so relies
  // on both enums numbering alike.
  if (series.type == SeriesType::kHingedWithLouvres) return SeriesListType::kHinged;
  return static_cast<SeriesListType>(series.type);
}

// Never gives kNone: a series without a type, a louvred shutter and a folding door all fall to
// kHinged.
WindowSystemKind WindowSystemOf(SeriesListType type) {
  switch (type) {
    case SeriesListType::kSliding:
    case SeriesListType::kSlidingAndLiftSlide:
    case SeriesListType::kLiftSlide:
      return WindowSystemKind::kSliding;
    case SeriesListType::kHeavyDuty:
      return WindowSystemKind::kHeavyDuty;
    case SeriesListType::kTypeS:
      return WindowSystemKind::kTypeS;
    default:
      return WindowSystemKind::kHinged;
  }
}

// The catalogue is asked first because the types of the other two would mislead: kTypeS, which
// every named net series has, would end in kHinged below.
KindFamily KindFamilyOf(CatalogueKind catalogue, SeriesListType type) {
  if (catalogue == CatalogueKind::kRollingShutters) return KindFamily::kRollingShutters;
  if (catalogue == CatalogueKind::kNets) return KindFamily::kNets;
  switch (WindowSystemOf(type)) {
    case WindowSystemKind::kSliding:
      return KindFamily::kSliding;
    case WindowSystemKind::kHeavyDuty:
      return KindFamily::kHeavyDuty;
    default:
      return KindFamily::kHinged;
  }
}

std::span<const KindCaption> KindCaptions(KindFamily family) {
  // Indexed by the value of KindFamily, so the order must match that enum: kNets = 3 picks
  // kNetKinds. The array is local, but its spans view tables that outlive the call.
  constexpr std::span<const KindCaption> kFamilies[] = {kHingedKinds, kSlidingKinds, kShutterKinds,
                                                        kNetKinds, kHeavyDutyKinds};
  return kFamilies[static_cast<int>(family)];
}

}  // namespace lumivar
