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

/// `supplier` counts only in a category that has one. Gives the `ID`.
int WriteAccessory(const Connection& database, int supplier, const NewAccessory& accessory);

/// A profile's `Xromata`: its code in each colour of the company, at the price of its weight.
QString PricedColourSlots(const NewCompany& company, const NewProfile& profile);

/// The first of `series` decides the window system. Gives the `ID`.
int WriteProfile(const Connection& database, const NewCompany& company,
                 const std::vector<int>& series, const NewProfile& profile,
                 const QString& colour_slots);

}  // namespace lumivar
