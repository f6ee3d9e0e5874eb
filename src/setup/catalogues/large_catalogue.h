#pragma once

#include "accessories/accessory_category.h"
#include "platform/database/connection.h"
#include "profiles/profile_kind.h"

// A generated catalogue for measuring, the same at every run: profile companies 1 to 10, each with
// 100 colours, 2,000 profiles priced in all of them and 10,000 accessories; panel company 1 with
// 2,000 panels, each with 18 priced variant rows; and 500 glasses.

namespace lumivar::large_catalogue {

constexpr int kCompanies = 10;
constexpr int kProfilesPerCompany = 2'000;
constexpr int kAccessoriesPerCompany = 10'000;
constexpr int kGlasses = 500;

/// The two long lists. Every other list is shorter.
constexpr int kListedCompany = 1;
constexpr int kListedSeries = 1;
constexpr ProfileKind kListedKind = hinged_kind::kFrame;
constexpr int kListedProfiles = 1'000;
constexpr AccessoryCategory kListedCategory = AccessoryCategory::kProfileGaskets;
constexpr int kListedAccessories = 5'000;
/// Of the panel company of the same number, which also has as many panels of other kinds.
constexpr int kListedPanelKind = 1;
constexpr int kListedPanels = 1'000;

/// A net company whose series 1 and 2 offer many profiles to each choice of its construction
/// screen.
constexpr int kNetCompany = 1;
constexpr int kNetProfiles = 500;
constexpr int kNetMeshes = 40;
constexpr int kNetAxles = 20;
constexpr int kNetAccessories = 400;

/// Special mechanisms: the hinged ones of one mechanism and one profile company are listed.
constexpr int kSpecialMechanismCompany = 1;
constexpr int kSpecialProfileCompany = 1;
constexpr int kListedSpecialMechanisms = 500;
constexpr int kHingedSpecialMechanisms = 20'000;
constexpr int kSlidingSpecialMechanisms = 10'000;
/// Mechanism companies 1 to 10, each with so many hinged mechanisms, groups of five members among
/// them, and sliding and folding-door ones. The first company's list of hinged ones, with one
/// member of each group, is the long one.
constexpr int kHingedMechanisms = 1'200;
constexpr int kMechanismGroups = 50;
constexpr int kMembersPerGroup = 5;
constexpr int kSlidingMechanisms = 400;
constexpr int kFoldingDoorMechanisms = 100;
constexpr int kListedMechanisms = kHingedMechanisms - kMechanismGroups * (kMembersPerGroup - 1);

/// The louvred-shutter accessories of the listed company; the other profile companies have tens.
constexpr int kListedLouvreAccessories = 1'000;
/// Of louvred-shutter infills of each profile company, hinges of each mechanism company, and boxes,
/// drives and axles of each rolling-shutter company.
constexpr int kShutterPartsPerCompany = 30;
/// Rolling-shutter companies 1 to 3, each with three accessories for its boxes, three for its
/// drives and three for its axles. They are counted among the accessories of each company, so that
/// a profile company of the same number has that many fewer of its own.
constexpr int kRollingShutterCompanies = 3;
constexpr int kRollingShutterAccessories = 9;

/// How many of the profiles and accessories outside the two long lists are there.
enum class OtherRows { kAll, kATenth };

/// Into a database that Fill is filling.
void WriteSpecialMechanisms(const Connection& database, OtherRows other_rows);

/// The rolling-shutter and louvred-shutter parts, of large_shutters.cpp.
void WriteShutterParts(const Connection& database, OtherRows other_rows);

/// The bills of materials and settings of the special constructions, and two named cutting
/// machines, of large_special.cpp.
void WriteSpecialConstructions(const Connection& database);

/// Fills a materials database that holds only its delivered rows.
void Fill(const Connection& database, OtherRows other_rows = OtherRows::kAll);

}  // namespace lumivar::large_catalogue
