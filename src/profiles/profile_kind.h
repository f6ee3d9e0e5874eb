#pragma once

#include <span>

#include "companies/catalogue.h"
#include "companies/series_record.h"

// How the profiles of the three catalogues are classed.

namespace lumivar {

/// `PROFIL`.`EidosKoufomatos`. It tells profiles apart in the profile catalogue only.
enum class WindowSystemKind { kNone = 0, kHinged = 1, kSliding = 2, kHeavyDuty = 3, kTypeS = 9 };

/// A series' type as the profile screens see it.
enum class SeriesListType {
  kNone = 0,
  kHinged = 1,  ///< with or without louvred shutters
  kSliding = 2,
  kHeavyDuty = 3,
  kSlidingAndLiftSlide = 4,
  kLiftSlide = 5,
  kLouvredShutter = 7,
  kFoldingDoor = 8,  ///< also every series of a rolling-shutter company
  kTypeS = 9,        ///< also every series of a net company
};

/// kNone for a series that takes no profiles: one without a name, and in the profile catalogue one
/// that is not in use or has no type.
SeriesListType ListTypeOf(CatalogueKind catalogue, const SeriesRecord& series);

/// The window system of the profiles of such a series of the profile catalogue.
WindowSystemKind WindowSystemOf(SeriesListType type);

/// `PROFIL`.`EidosProfil`. Each family counts its kinds from 1, so the number means nothing alone.
using ProfileKind = int;
constexpr ProfileKind kFirstKind = 1;

enum class KindFamily { kHinged, kSliding, kRollingShutters, kNets, kHeavyDuty };
constexpr KindFamily kKindFamilies[] = {KindFamily::kHinged, KindFamily::kSliding,
                                        KindFamily::kRollingShutters, KindFamily::kNets,
                                        KindFamily::kHeavyDuty};
KindFamily KindFamilyOf(CatalogueKind catalogue, SeriesListType type);

namespace hinged_kind {
enum : ProfileKind {
  kFrame = 1,
  kSash,
  kMullion,
  kMeetingStile,
  kGlazingBead,
  kJointCover,
  kAddition,
  kRod,
  kTSash,
  kDripProfile,  ///< of a folding door: the bottom guide
  kSill,         ///< of a folding door: the top guide
  kSlat,
};
}

namespace sliding_kind {
enum : ProfileKind {
  kFrameOrGuide = 1,
  kSash,
  kGlazingBead,
  kHook,
  kMeetingStile,
  kMullion,
  kSlat,
  kAddition,
  kJointCover,
};
}

namespace shutter_kind {
enum : ProfileKind {
  kBox = 1,
  kSingleGuide,
  kDoubleGuide,
  kSlat,
  kSill,
  kAddition,
  kSidePlate,
  kUnnamed,
};
}

namespace net_kind {
enum : ProfileKind {
  kBox = 1,
  kSidePlate,
  kGuide,
  kSill,
  kEndProfile,
  kFrame,
  kSash,
  kMullion,
  kMeetingStile,
  kGlazingBead,
  kCorner,
};
}

namespace heavy_duty_kind {
enum : ProfileKind { kGeneral = 1, kSlat, kJointCover, kAddition };
}

/// `PROFIL`.`TyposPRO1` of an addition.
enum class AdditionKind {
  kCoupling = 0,  ///< joins two constructions
  kSubframe,
  kOther,
  kBuiltIntoProfile,
  kNetSeat,
  kSlatInfill,  ///< offered by the panel screen
  kKickPanel,
};

struct KindCaption {
  ProfileKind kind;
  const char* caption;  ///< a translation key when it is marked with "~"
  bool offered = true;
};

/// All kinds of a family, in the order in which the user is shown them.
std::span<const KindCaption> KindCaptions(KindFamily family);

}  // namespace lumivar
