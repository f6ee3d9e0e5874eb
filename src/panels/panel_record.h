#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "platform/database/connection.h"

// The panel catalogue's tables: the companies (`ETAIRIES_Panel`) and the panels (`PANEL`), with the
// packed variant rows that the suite's other programs read.

namespace lumivar {

constexpr char kPanelCompanyTable[] = "ETAIRIES_Panel";
constexpr char kPanelTable[] = "PANEL";

/// The company number of the panels that are made of slat profiles. It has no company row.
constexpr int kSlatPanelCompany = 99;
/// `PANEL`.`EkpID2` of a slat panel, which has no discounts.
constexpr int kSlatPanelMark = -1;

/// A company's price columns. Column 1 is the base price and is never charged.
constexpr int kPriceColumns = 7;
enum class ChargeKind { kNone = 0, kAmount, kPercentage };
/// What the screens call the price columns until a company names them.
constexpr std::array<const char*, kPriceColumns> kPriceColumnCaptions = {
    "~Stili 1", "~Stili 2", "~Stili 3", "~Stili 4", "~Stili 5", "~Stili 6", "~Stili 7"};

/// `PANEL`.`Eidos`, from 1.
enum class PanelKind { kNormal = 1, kSide, kSmallBoard, kShutter };
/// The translation keys of the kinds, in the order of their numbers.
constexpr std::array<const char*, 4> kPanelKindKeys = {"Kanoniko", "Plaino", "Tabladaki",
                                                       "Pantzouri"};

/// A panel has these many variants, numbered from 0, each with its prices in two sets.
constexpr int kVariantRows = 18;
constexpr int kPriceSets = 2;
constexpr int kDescriptionWidth = 50;
constexpr int kCodeWidth = 20;

struct PanelVariant {
  QString description;  ///< at most 50 characters, without "@"
  QString code;         ///< at most 20
  QString store_code;   ///< at most 20
  /// By set, then by price column from 0; from 0 to 99999,99.
  std::array<std::array<double, kPriceColumns>, kPriceSets> prices = {};
  /// The same prices as their slots were read, where they were read whole. A price that has one is
  /// written back as that text, byte for byte and unchecked: how a price that no box shows is kept.
  std::array<std::array<QString, kPriceColumns>, kPriceSets> read_prices = {};

  bool operator==(const PanelVariant&) const = default;
};

/// The rows of `PANEL`.`Perigrafes`, `Kodikoi`, `Apothikes` and `Axies11` to `Axies27`.
using PanelVariantRows = std::array<PanelVariant, kVariantRows>;

/// The name of the packed column of a set's prices in a price column, both from 1: "Axies13".
QString PriceColumnName(int set, int column);
/// All 17 packed columns, in the order in which they are written.
const QStringList& VariantColumns();

/// Each packed column by its name.
using PackedVariantRows = std::map<QString, QString>;
/// What a refusal calls the value of a row (from 0) in a packed column.
using VariantFieldNamer = std::function<QString(int row, const QString& column)>;

/// Refuses a text longer than its slot and a price that is negative or rounds to 100000,00 or more,
/// except a price written back as it was read.
PackedVariantRows PackVariantRows(const PanelVariantRows& rows, const VariantFieldNamer& name);
/// A column that is missing or short reads as empty rows and prices of 0.
PanelVariantRows UnpackVariantRows(const PackedVariantRows& packed);

struct PanelCompanyEntry {
  int id = 0;
  QString name;  ///< trimmed; never empty
};

/// The companies that have a name, in `ID` order; with `active_only`, of those only the active.
std::vector<PanelCompanyEntry> ReadPanelCompanies(bool active_only);

/// The columns that the panel list shows, in this order.
namespace panel_column {
enum { kId, kCode, kDescription, kThickness, kCount };
}

/// The panels of a company and kind, in `ID` order, with the shown columns only. The index
/// `PANEL_listing` answers it alone; a column that is added here must be added there.
Query PanelListQuery(int company, int kind);
/// A panel of the list as it was read.
struct PanelListRow {
  int id = 0;
  int texts = 0;    ///< the number of its code among the list's kept texts; its description's next
  Value thickness;  ///< as the record holds it
};
/// The list's rows for them, their texts kept undecoded: a list shows a page of its rows.
struct PanelList {
  std::vector<PanelListRow> rows;
  std::shared_ptr<const StoredTexts> texts = std::make_shared<StoredTexts>();
};
PanelList ReadPanelList(int company, int kind);
/// What the list shows of a row, in the order of panel_column.
QStringList PanelListTexts(const PanelListRow& row, const StoredTexts& texts);

}  // namespace lumivar
