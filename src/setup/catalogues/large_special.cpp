// The large catalogue's special constructions: the bills of materials and settings of the listed
// series for every design of a new drawings database, a few lines and settings of two other series,
// and two named cutting machines.

#include "companies/series_mask.h"
#include "setup/catalogues/catalogue_writer.h"
#include "setup/catalogues/large_catalogue.h"

namespace lumivar::large_catalogue {
namespace {

using enum NewBillLine::Section;
using enum NewBillLine::Base;
using enum AccessoryCategory;

/// The profiles that a bill names, by what they are in the construction.
enum Part { kFrame, kSecondFrame, kSash, kMullion, kMeetingStile, kBead, kJointCover, kParts };

// One line of a profile bill before its profile is known: the part is an index into the array from
// PartsOf, which supplies the id when the line is written. The tables below fill the members by
// position, so their order matters. In {kArchedWindow, kWindowUnit, kSash, kWidth, 36, 1, 45, 45}
// one sash piece is based on the width, with a deduction of 36 and both angles 45.
struct ProfileLine {
  SetUpDesign design;
  NewBillLine::Section section;
  Part part;
  NewBillLine::Base base;
  float deduction;
  int pieces;
  float angle1;
  float angle2;
};

// Names a category in place of a part and has no angles. It holds no series, because
// WriteAccessoryLines sets none in the bill line.
struct AccessoryLine {
  SetUpDesign design;
  NewBillLine::Section section;
  AccessoryCategory category;
  NewBillLine::Base base;
  float deduction;
  int pieces;
};

/// The `PROFIL`.`ID` of each part that the company's series has, in the order of their `ID`s; 0
/// where it has none.
std::array<int, kParts> PartsOf(const Connection& database, int company, int series) {
  // kSecondFrame is absent because it has no kind of its own: it is the second profile found under
  // the frame kind.
  const std::pair<Part, ProfileKind> kinds[] = {
      {kFrame, hinged_kind::kFrame},      {kSash, hinged_kind::kSash},
      {kMullion, hinged_kind::kMullion},  {kMeetingStile, hinged_kind::kMeetingStile},
      {kBead, hinged_kind::kGlazingBead}, {kJointCover, hinged_kind::kJointCover},
  };
  // Zero-filled, so a part that no query finds stays 0, which WriteProfileLines takes as missing.
  std::array<int, kParts> parts = {};
  for (const auto& [part, kind] : kinds) {
    // The mask is compared for equality, so a profile that the series shares with another one is
    // not found.
    const Query profiles = Query("PROFIL")
                               .Columns({"ID"})
                               .Where("Etairia = ? and EidosProfil = ? and seires = ?", company,
                                      kind, SeriesMask::Only(series).Packed())
                               .OrderBy("ID");
    std::vector<int> ids;
    for (const Record& profile : database.Open(profiles)) {
      ids.push_back(profile.Id());
      if (ids.size() == 2) break;
    }
    if (!ids.empty()) parts[part] = ids.front();
    // With frames 12, 15 and 19, kFrame becomes 12 and kSecondFrame 15, because reading stopped
    // after two. With a single frame kSecondFrame stays 0 instead of repeating the first.
    if (part == kFrame && ids.size() > 1) parts[kSecondFrame] = ids.back();
  }
  return parts;
}

/// The first accessory of the category that the company supplies.
int AccessoryOf(const Connection& database, int company, AccessoryCategory category) {
  // Sorted by ID, so the lowest one is chosen and repeated calls agree.
  const std::optional<Record> accessory =
      database.First(Query("DIAFORA")
                         .Columns({"ID"})
                         .Where("IDProm = ? and Eidos = ?", company, category)
                         .OrderBy("ID"));
  // Stops the setup before a bill line can be written without an item.
  if (!accessory)
    throw Error("The large catalogue has no accessory of category %1.",
                {QString::number(static_cast<int>(category))});
  return accessory->Id();
}

void WriteProfileLines(const Connection& database, int company, int series,
                       std::span<const ProfileLine> lines) {
  // Looked up once for the whole span, because each call runs six queries.
  const std::array<int, kParts> parts = PartsOf(database, company, series);
  for (const ProfileLine& line : lines) {
    // Tested before the write, so no bill line gets item 0. The lines ahead of the failing one
    // have been written by then.
    if (parts[line.part] == 0) throw Error("The large catalogue's series has no such profile.");
    WriteBillLine(database, {.design = line.design,
                             .company = company,
                             .series = series,
                             .section = line.section,
                             .item = parts[line.part],
                             .base = line.base,
                             .deduction = line.deduction,
                             .pieces = line.pieces,
                             .angle1 = line.angle1,
                             .angle2 = line.angle2});
  }
}

void WriteAccessoryLines(const Connection& database, int company,
                         std::span<const AccessoryLine> lines) {
  for (const AccessoryLine& line : lines) {
    // The series is not set and keeps its default. Each line looks up its accessory afresh, so
    // lines of one category get the same item.
    WriteBillLine(database, {.design = line.design,
                             .company = company,
                             .section = line.section,
                             .item = AccessoryOf(database, company, line.category),
                             .base = line.base,
                             .deduction = line.deduction,
                             .pieces = line.pieces});
  }
}

/// Every design of the listed series, the arched window the fullest: the window unit, its net and
/// its louvred shutter.
void WriteListedSeries(const Connection& database) {
  // Between them the lines name all seven parts, so the listed series needs a profile of each of
  // the six kinds and a second frame, or WriteProfileLines throws. The pentagon's angles follow
  // from its shape: a regular one has corners of 108 degrees, and half of that is the 54 at both
  // ends of its five frame and bead pieces.
  const ProfileLine profiles[] = {
      {kArchedWindow, kWindowUnit, kFrame, kWidth, 0, 1, 45, 45},
      {kArchedWindow, kWindowUnit, kFrame, kHeight, 0, 2, 90, 45},
      {kArchedWindow, kWindowUnit, kSash, kWidth, 36, 1, 45, 45},
      {kArchedWindow, kWindowUnit, kSash, kHeight, 36, 2, 90, 45},
      {kArchedWindow, kWindowUnit, kBead, kWidth, 80, 2, 45, 45},
      {kArchedWindow, kWindowUnit, kBead, kHeight, 80, 2, 90, 90},
      {kArchedWindow, kNet, kJointCover, kWidth, 10, 1, 45, 45},
      {kArchedWindow, kNet, kJointCover, kHeight, 10, 2, 90, 90},
      {kArchedWindow, kLouvredShutter, kSecondFrame, kWidth, 0, 1, 90, 90},
      {kArchedWindow, kLouvredShutter, kSecondFrame, kHeight, 0, 2, 90, 90},
      {kArchedWindow, kLouvredShutter, kMullion, kHalfWidth, 24, 1, 90, 90},
      {kTriangle, kWindowUnit, kFrame, kWidth, 0, 3, 45, 45},
      {kTriangle, kWindowUnit, kBead, kWidth, 60, 3, 45, 45},
      {kTrapezium, kWindowUnit, kFrame, kWidth, 0, 2, 90, 90},
      {kTrapezium, kWindowUnit, kFrame, kHeight, 0, 2, 90, 90},
      {kTrapezium, kWindowUnit, kMullion, kHeight, 52, 1, 90, 90},
      {kTrapezium, kWindowUnit, kBead, kHeight, 70, 2, 90, 90},
      {kRoundFanlight, kWindowUnit, kFrame, kWidth, 0, 2, 90, 90},
      {kRoundFanlight, kWindowUnit, kBead, kWidth, 40, 2, 90, 90},
      {kPentagon, kWindowUnit, kFrame, kWidth, 0, 5, 54, 54},
      {kPentagon, kWindowUnit, kBead, kWidth, 60, 5, 54, 54},
      {kPentagon, kLouvredShutter, kSecondFrame, kHeight, 0, 2, 90, 90},
      {kPentagon, kLouvredShutter, kMeetingStile, kHeight, 12, 1, 90, 90},
      {kArchedDoor, kWindowUnit, kFrame, kHeight, 0, 2, 90, 45},
      {kArchedDoor, kWindowUnit, kSash, kHalfWidth, 40, 2, 45, 45},
      {kArchedDoor, kWindowUnit, kMeetingStile, kHeight, 36, 1, 90, 90},
      {kArchedDoor, kNet, kJointCover, kHeight, 10, 2, 90, 90},
      {kArchedDoor, kNet, kJointCover, kHalfWidth, 10, 2, 90, 90},
  };
  WriteProfileLines(database, kListedCompany, kListedSeries, profiles);
  // Six categories occur here, and the listed company has to supply each of them, or AccessoryOf
  // throws. The lines with kNoBase all carry the deduction 9999.
  const AccessoryLine accessories[] = {
      {kArchedWindow, kWindowUnit, kProfileGaskets, kWidth, 10, 1},
      {kArchedWindow, kWindowUnit, kGlazingGaskets, kHeight, 0, 2},
      {kArchedWindow, kWindowUnit, kGlazingBlocks, kNoBase, 9999, 4},
      {kArchedWindow, kNet, kSealingBrushes, kHeight, 0, 2},
      {kArchedWindow, kLouvredShutter, kMiscellaneous, kNoBase, 9999, 2},
      {kTrapezium, kWindowUnit, kGlazingBlocks, kNoBase, 9999, 6},
      {kRoundFanlight, kWindowUnit, kProfileGaskets, kWidth, 0, 2},
      {kPentagon, kLouvredShutter, kMeetingStileCaps, kNoBase, 9999, 2},
      {kArchedDoor, kWindowUnit, kGlazingGaskets, kHeight, 0, 2},
      {kArchedDoor, kNet, kSealingBrushes, kHeight, 0, 2},
  };
  WriteAccessoryLines(database, kListedCompany, accessories);

  const std::array<int, kParts> parts = PartsOf(database, kListedCompany, kListedSeries);
  // Not 0 here, since the bead lines above would have thrown. The one bead fills all seven places
  // of the setting. The net and shutter flags below agree with the sections of the bills: the
  // arched window has both, the pentagon a shutter and the arched door a net. Of the eight places
  // in the number rows, the last two are 0, or 1 in x.
  const int bead = parts[kBead];
  // Kufomata lists the designs by `ID`, so these are places 0 to 5.
  WriteSpecialSettings(database, kListedCompany, kListedSeries,
                       {.designs = {{.position = 0, .net = true, .louvred_shutter = true},
                                    {.position = 1},
                                    {.position = 2, .sash_entry = 1},
                                    {.position = 3},
                                    {.position = 4, .louvred_shutter = true},
                                    {.position = 5, .sash_entry = 1, .net = true}},
                        .beads = {bead, bead, bead, bead, bead, bead, bead},
                        .first_width = {12, 12, 10.5, 8, 12, -2, 0, 0},
                        .first_height = {12, 14, 10.5, 8, 12, 14, 0, 0},
                        .second_width = {6, 6, 6, 6, 6, 6, 0, 0},
                        .second_height = {6, 6, 6, 6, 6, 6, 0, 0},
                        .x = {1, 1, 2, 1, 1, 2, 1, 1},
                        .mechanism_charges = {35, 20, 48, 30, 62, 85, 0, 0},
                        .accessory_charges = {12.5, 8, 15, 10, 22, 30, 0, 0}});
}

/// A few lines and settings of the first design in another series of the listed company and in
/// the first series of the next company.
void WriteOtherSeries(const Connection& database) {
  // Both series below need a sash, a bead and a mullion, or WriteProfileLines throws. The lines
  // cover two designs, the arched window and the triangle, and the settings likewise list
  // positions 0 and 1.
  const ProfileLine lines[] = {
      {kArchedWindow, kWindowUnit, kSash, kWidth, 36, 1, 45, 45},
      {kArchedWindow, kWindowUnit, kBead, kWidth, 80, 2, 45, 45},
      {kTriangle, kWindowUnit, kMullion, kWidth, 20, 1, 90, 90},
  };
  const int next_company = kListedCompany + 1;
  // Neither pair is the listed company with its listed series, whose bills WriteListedSeries
  // writes.
  for (const auto& [company, series] :
       {std::pair(kListedCompany, kListedSeries + 1), std::pair(next_company, kListedSeries)}) {
    WriteProfileLines(database, company, series, lines);
    WriteSpecialSettings(database, company, series,
                         {.designs = {{.position = 0, .sash_entry = 1}, {.position = 1}},
                          .first_width = {14, 14, 0, 0, 0, 0, 0, 0},
                          .first_height = {14, 16, 0, 0, 0, 0, 0, 0}});
  }
  // Accessory lines carry no series, so one for the listed company would fall in with those of
  // WriteListedSeries; only the next company gets one.
  const AccessoryLine accessories[] = {{kArchedWindow, kWindowUnit, kGlazingGaskets, kWidth, 0, 1}};
  WriteAccessoryLines(database, next_company, accessories);
}

}  // namespace

// Expects the profiles and accessories of the listed company and of the next one to be in the
// database already, because the bills are built from ids looked up there and a missing one ends in
// an Error.
void WriteSpecialConstructions(const Connection& database) {
  WriteListedSeries(database);
  WriteOtherSeries(database);
  WriteCuttingMachines(database);
}

}  // namespace lumivar::large_catalogue
