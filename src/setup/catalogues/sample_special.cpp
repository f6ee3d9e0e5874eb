// The bills of materials and settings of the special constructions that every new drawings
// database lists.

#include "setup/catalogues/sample_parts.h"

namespace lumivar::sample_catalogue {
namespace {

/// A line of a design's bill of materials, by the item's code.
struct BillLine {
  // Numbers the rows of Kufomata that CreateDrawingsTables adds, so the order of the designs there
  // and these numbers must agree.
  int design;  ///< its `ID` in the drawings database
  int series;  ///< of the aluminium company; an accessory line belongs to the design alone
  NewBillLine::Section section;
  const char* item;
  // With kNoBase the deduction has no meaning for the screen, which shows both cells blank.
  NewBillLine::Base base;
  float deduction;
  int pieces;
  // Both angles default to 0, so an accessory line can end at its pieces.
  float angle1 = 0;
  float angle2 = 0;
};

// Turns a line by code into a row by `ID`. The flag decides two things that must agree: the table
// in which the code is sought, and the series, where WriteBillLine takes 0 as the sign of an
// accessory. "LP-101" written with false would be sought among the profiles.
void WriteLine(const Connection& database, const BillLine& line, bool accessory) {
  WriteBillLine(database, {.design = line.design,
                           .company = 1,
                           .series = accessory ? 0 : line.series,
                           .section = line.section,
                           .item = IdOf(database, accessory ? "DIAFORA" : "PROFIL", line.item),
                           .base = line.base,
                           .deduction = line.deduction,
                           .pieces = line.pieces,
                           .angle1 = line.angle1,
                           .angle2 = line.angle2});
}

}  // namespace

// Writes the sample bills first and then the settings of both hinged series. Items are found by
// their code and the settings go into rows fetched from VareosParam, so the profiles and
// accessories have to be in the database before this runs.
void WriteSpecialConstructions(const Connection& database) {
  using enum NewBillLine::Section;
  using enum NewBillLine::Base;
  constexpr int kPlain = kHingedSeries;
  constexpr int kThermal = kThermalHingedSeries;
  // The sections used here go with the blocks further down: the louvred shutter lines of kPentagon
  // with place 4, the net line of kArchedDoor with place 5. A regular pentagon has 108 degrees at
  // each corner, so its five pieces are cut at half of that, 54, on both ends.
  const BillLine profiles[] = {
      {kArchedWindow, kPlain, kWindowUnit, "K-4501", kWidth, 0, 1, 45, 45},
      {kArchedWindow, kPlain, kWindowUnit, "K-4501", kHeight, 0, 2, 90, 45},
      {kArchedWindow, kPlain, kWindowUnit, "K-4511", kWidth, 36, 1, 45, 45},
      {kArchedWindow, kPlain, kWindowUnit, "K-0141", kWidth, 80, 2, 45, 45},
      {kArchedWindow, kThermal, kWindowUnit, "K-6201", kWidth, 0, 1, 45, 45},
      {kArchedWindow, kThermal, kWindowUnit, "K-6201", kHeight, 0, 2, 90, 45},
      {kArchedWindow, kThermal, kWindowUnit, "K-6211", kWidth, 42, 1, 45, 45},
      {kTriangle, kPlain, kWindowUnit, "K-4501", kWidth, 0, 3, 45, 45},
      {kTriangle, kPlain, kWindowUnit, "K-0142", kWidth, 60, 3, 45, 45},
      {kTrapezium, kPlain, kWindowUnit, "K-4502", kWidth, 0, 2, 90, 90},
      {kTrapezium, kPlain, kWindowUnit, "K-4502", kHeight, 0, 2, 90, 90},
      {kTrapezium, kPlain, kWindowUnit, "K-4521", kHeight, 52, 1, 90, 90},
      {kRoundFanlight, kPlain, kWindowUnit, "K-4501", kWidth, 0, 2, 90, 90},
      {kRoundFanlight, kPlain, kWindowUnit, "K-0142", kWidth, 40, 2, 90, 90},
      {kPentagon, kPlain, kWindowUnit, "K-4501", kWidth, 0, 5, 54, 54},
      {kPentagon, kPlain, kLouvredShutter, "K-4504", kHeight, 0, 2, 90, 90},
      {kPentagon, kPlain, kLouvredShutter, "K-4571", kWidth, 30, 24, 90, 90},
      {kArchedDoor, kPlain, kWindowUnit, "K-4503", kHeight, 0, 2, 90, 45},
      {kArchedDoor, kPlain, kWindowUnit, "K-4512", kHalfWidth, 40, 2, 45, 45},
      {kArchedDoor, kPlain, kNet, "K-0161", kHeight, 10, 2, 90, 90},
  };
  // Only kArchedWindow has lines in kThermal; the profile grids of the other designs stay empty
  // for that series, as they show one series at a time.
  for (const BillLine& line : profiles) WriteLine(database, line, false);
  // The 0 in the second place only fills the field, since WriteLine stores series 0 for an
  // accessory in any case. The pair kNoBase and 9999 is what the accessory screen stores too for a
  // line without a base.
  const BillLine accessories[] = {
      {kArchedWindow, 0, kWindowUnit, "LP-101", kWidth, 10, 1},
      {kArchedWindow, 0, kWindowUnit, "GS-451", kNoBase, 9999, 4},
      {kRoundFanlight, 0, kWindowUnit, "LP-101", kWidth, 0, 2},
      {kArchedDoor, 0, kWindowUnit, "LP-102", kHeight, 0, 2},
  };
  for (const BillLine& line : accessories) WriteLine(database, line, true);

  // Kufomata lists the designs by `ID`, so these are places 0 to 5.
  const std::vector<DesignBlock> blocks = {{.position = 0},
                                           {.position = 1},
                                           {.position = 2, .sash_entry = 1},
                                           {.position = 3},
                                           {.position = 4, .louvred_shutter = true},
                                           {.position = 5, .sash_entry = 1, .net = true}};
  // The settings hold beads by `ID`, which is looked up by code here because the rows were
  // numbered when they were added.
  const int plain_bead = IdOf(database, "PROFIL", "K-0141");
  const int oval_bead = IdOf(database, "PROFIL", "K-0142");
  // The thermal series is glazed deeper, with the same beads.
  const struct {
    int series;
    DesignRowValues first_width;
    DesignRowValues first_height;
  } settings[] = {
      {kPlain, {12, 12, 10.5, 8, 12, -2, 0, 0}, {12, 14, 10.5, 8, 12, 14, 0, 0}},
      {kThermal, {14, 14, 12.5, 10, 14, 0, 0, 0}, {14, 16, 12.5, 10, 14, 16, 0, 0}},
  };
  // Only first_width and first_height differ between the series, the first six values by 2 each:
  // 10.5 becomes 12.5, and -2 becomes 0. A change to any other value below applies to both series.
  for (const auto& series : settings) {
    // The members range_ends, y and bead_angle are not given, so they keep the defaults of
    // NewSpecialSettings.
    WriteSpecialSettings(
        database, 1, series.series,
        {.designs = blocks,
         .beads = {plain_bead, plain_bead, plain_bead, oval_bead, oval_bead, oval_bead, oval_bead},
         .first_width = series.first_width,
         .first_height = series.first_height,
         .second_width = {6, 6, 6, 6, 6, 6, 0, 0},
         .second_height = {6, 6, 6, 6, 6, 6, 0, 0},
         .x = {1, 1, 2, 1, 1, 2, 1, 1},
         .mechanism_charges = {35, 20, 48, 30, 62, 85, 0, 0},
         .accessory_charges = {12.5, 8, 15, 10, 22, 30, 0, 0}});
  }
}

}  // namespace lumivar::sample_catalogue
