#pragma once

#include <array>
#include <vector>

#include "accessories/accessory_category.h"
#include "accessories/accessory_formats.h"
#include "companies/colour_group_names.h"
#include "companies/colour_record.h"
#include "companies/series_record.h"
#include "mechanisms/mechanism_formats.h"
#include "platform/database/connection.h"
#include "profiles/accessory_link.h"
#include "profiles/profile_kind.h"
#include "special/constructions/special_settings.h"

// Writes the rows of a ready-made catalogue as the screens would store them.

namespace lumivar {

/// The `ID`s of the two delivered rates.
constexpr int kEuro = 1;
constexpr int kNoDiscount = 1;

struct NewColour {
  QString name;
  QString code;
  int group = 0;
  double price_per_kilo = 0;
  std::vector<DependentColour> dependent_colours = {};
};

struct NewCompany {
  enum Material { kAluminium, kPvc, kWood };

  CatalogueKind catalogue = CatalogueKind::kProfiles;
  int id = 0;
  QString name;
  QString details = {};
  Material material = kAluminium;
  bool enabled = true;
  std::vector<SeriesRecord> series = {};  ///< from number 1 on
  ColourGroupNames colour_groups = {};
  std::vector<NewColour> colours = {};
};

struct NewAccessory {
  enum Unit { kPiece, kLength };

  AccessoryCategory category;
  QString code;
  QString description;
  float price = 0;
  Unit unit = kPiece;
  int currency = kEuro;
  int discount = kNoDiscount;
  int free_value = 0;  ///< `Timi1`
  int sub_code = 0;    ///< `Timi3`
  std::vector<MaterialLine> items = {};
  float coloured_price = 0;      ///< of its black and brown variants; 0 if it has none
  std::vector<int> series = {};  ///< none: it is valid in all
};

struct NewProfile {
  ProfileKind kind = 0;
  QString code;
  QString description;
  int grams_per_metre = 0;
  std::array<float, 4> dimensions = {};
  bool is_default = false;
  std::vector<AccessoryLink> links = {};
};

struct NewMechanismCompany {
  int id = 0;
  QString name;
  bool enabled = true;
  ProductKinds kinds = {true, true, true};  ///< sliding, louvred-shutter hinges, folding doors
  CompanyNames opening_modes = {};
  CompanyNames weight_classes = {};
  CompanyNames closing_modes = {};
  CompanyNames lampas_types = {};
  ColourNames colours = {"Λευκοί"};
};

/// A hinged or sliding mechanism; the sliding ones store their rates as list positions.
struct NewMechanism {
  QString name;
  QString code;
  float price = 0;
  std::vector<std::pair<int, int>> pieces = {};  ///< category and count
  int width_from = 0;
  int width_to = 0;
  int group = 0;  ///< `My_MixOmades`.`ID`
  int place = 0;  ///< in the group
  int extra_pieces = 0;
  /// Of its other colours, from the company's second on; each has the code followed by the
  /// colour's number.
  std::vector<float> colour_prices = {};
  int plates = 0;  ///< simple striking plates
  int security_plates = 0;
  int screws = 0;
};

using NewFields = std::vector<std::pair<QString, Value>>;

/// Assigns the fields, stores the row and gives its `ID`.
int WriteRow(Record row, const NewFields& fields);

/// A flag for each of the positions 1 to `count`.
QString PackPositions(int count, const std::vector<int>& set_positions);

/// Fills the company's slot and its colours.
void WriteCompany(const Connection& database, const NewCompany& company);

void WriteMechanismCompany(const Connection& database, const NewMechanismCompany& company);

/// Into `My_Mixanismoi`, or with `sliding` into `My_SyMixanismoi`. `company` is the key as stored,
/// so that of a folding-door mechanism is the company plus 100. Gives the `ID`.
int WriteMechanism(const Connection& database, bool sliding, int company,
                   const NewMechanism& mechanism);

/// A group with width ranges, and its members as the groups screen makes them. Gives the `ID`.
int WriteMechanismGroup(const Connection& database, int company, const QString& name,
                        std::vector<NewMechanism> members);

/// The special constructions that set-up puts into every new drawings database, by `ID`; 3 is a
/// design of another kind, which is not listed.
enum SetUpDesign {
  kArchedWindow = 1,
  kTriangle,
  kTrapezium = 4,
  kRoundFanlight,
  kPentagon,
  kArchedDoor,
};

/// A line of a special construction's bill of materials: a profile of a company's series, or an
/// accessory, which belongs to its design alone.
struct NewBillLine {
  enum Section { kWindowUnit, kNet, kLouvredShutter };
  enum Base { kHeight = 0, kHalfHeight, kWidth, kDoubleWidth, kHalfWidth, kNoBase = 99 };

  int design = 0;  ///< `Kufomata`.`ID`
  int company = 0;
  int series = 0;  ///< 0 for an accessory line
  Section section = kWindowUnit;
  int item = 0;  ///< `PROFIL`.`ID`, or `DIAFORA`.`ID` of an accessory line
  Base base = kHeight;
  float deduction = 0;  ///< 9999 with no base
  int pieces = 1;
  float angle1 = 0;  ///< of a profile line
  float angle2 = 0;
};

/// Stores the line with its item's text as the list of candidates shows it, and an accessory line
/// under its accessory's category. Gives the `ID`.
int WriteBillLine(const Connection& database, const NewBillLine& line);

/// One row of `VareosParam`: the settings of a company's series for the special constructions.
struct NewSpecialSettings {
  std::vector<DesignBlock> designs;
  std::array<int, kGlassRanges> range_ends = {20, 30, 40, 50, 60, 70, 99};
  std::array<int, kGlassRanges> beads = {};  ///< `PROFIL`.`ID`s
  /// Deductions of the two glazings and the charges, for the first eight designs.
  DesignRowValues first_width = {};
  DesignRowValues first_height = {};
  DesignRowValues second_width = {};
  DesignRowValues second_height = {};
  DesignRowDigits x = {1, 1, 1, 1, 1, 1, 1, 1};
  DesignRowDigits y = {1, 1, 1, 1, 1, 1, 1, 1};
  DesignRowValues mechanism_charges = {};
  DesignRowValues accessory_charges = {};
  int bead_angle = 0;  ///< 0 to 3
};

void WriteSpecialSettings(const Connection& database, int company, int series,
                          const NewSpecialSettings& settings);

/// Names and sets the first two of the delivered cutting machines: a double saw for the profiles
/// and a cutter for the glazing beads.
void WriteCuttingMachines(const Connection& database);

/// `supplier` counts only in a category that has one. Gives the `ID`.
int WriteAccessory(const Connection& database, int supplier, const NewAccessory& accessory);

/// A profile's `Xromata`: its code in each colour of the company, at the price of its weight.
QString PricedColourSlots(const NewCompany& company, const NewProfile& profile);

/// The first of `series` decides the window system. Gives the `ID`.
int WriteProfile(const Connection& database, const NewCompany& company,
                 const std::vector<int>& series, const NewProfile& profile,
                 const QString& colour_slots);

}  // namespace lumivar
