/*
 * Turns a panel's variant rows into fixed-width text columns and back, and reads the lists of
 * companies and panels. Packing and unpacking walk the rows in the same order with the same
 * widths, because a slot's position alone tells which row it belongs to. Each price that was read
 * whole carries its slot text along, so packing can return it unchanged.
 */
#include "panels/panel_record.h"

#include "core/form_helpers.h"
#include "core/program_state.h"
#include "platform/values/error.h"
#include "platform/values/number.h"
#include "platform/values/slots.h"

namespace lumivar {
namespace {

// Its eight characters are also the slot width when reading, so a full column of 18 rows is 144
// long.
constexpr std::string_view kPriceMask = "00000.00";
constexpr char kDescriptions[] = "Perigrafes";
constexpr char kCodes[] = "Kodikoi";
constexpr char kStoreCodes[] = "Apothikes";

// The member pointer chooses the field, so one loop serves all three text columns.
QString PackTexts(const PanelVariantRows& rows, QString PanelVariant::*text, const QString& column,
                  int width, const VariantFieldNamer& name) {
  SlotWriter packed;
  for (int row = 0; row < kVariantRows; ++row) {
    // An "@" would read back as nothing, and moves no slot since the width is counted with it.
    packed.Text(QString(rows[row].*text).remove('@'), width, name(row, column));
  }
  return packed.Packed();
}

// Fills one field of each row and leaves the others alone, so successive calls can share `rows`.
void UnpackTexts(const QString& packed, QString PanelVariant::*text, int width,
                 PanelVariantRows& rows) {
  SlotReader slots(packed);
  for (PanelVariant& row : rows) row.*text = slots.Text(width);
}

}  // namespace

// `Form14::CellName` takes the set and the column back out of characters 5 and 6, so both must
// stay single digits.
QString PriceColumnName(int set, int column) { return QString("Axies%1%2").arg(set).arg(column); }

const QStringList& VariantColumns() {
  static const QStringList kColumns = [] {
    QStringList columns = {kDescriptions, kCodes, kStoreCodes};
    for (int set = 1; set <= kPriceSets; ++set) {
      for (int column = 1; column <= kPriceColumns; ++column) {
        columns << PriceColumnName(set, column);
      }
    }
    return columns;
  }();
  return kColumns;
}

// A refusal throws before anything is returned, so the caller never holds a partly packed set.
PackedVariantRows PackVariantRows(const PanelVariantRows& rows, const VariantFieldNamer& name) {
  PackedVariantRows packed;
  packed[kDescriptions] =
      PackTexts(rows, &PanelVariant::description, kDescriptions, kDescriptionWidth, name);
  packed[kCodes] = PackTexts(rows, &PanelVariant::code, kCodes, kCodeWidth, name);
  packed[kStoreCodes] = PackTexts(rows, &PanelVariant::store_code, kStoreCodes, kCodeWidth, name);
  for (int set = 0; set < kPriceSets; ++set) {
    for (int column = 0; column < kPriceColumns; ++column) {
      const QString stored = PriceColumnName(set + 1, column + 1);
      SlotWriter prices;
      for (int row = 0; row < kVariantRows; ++row) {
        // The kept text wins over the number. Code that changes a price must therefore leave its
        // `read_prices` entry empty, or the new price is ignored.
        if (const QString& read = rows[row].read_prices[set][column]; !read.isEmpty()) {
          prices.Literal(read);
          continue;
        }
        const double price = rows[row].prices[set][column];
        // The mask would write a minus sign in the place of a digit.
        if (price < 0) throw OutOfRange(name(row, stored), "0", "99999,99");
        prices.Number(price, kPriceMask, name(row, stored));
      }
      packed[stored] = prices.Packed();
    }
  }
  return packed;
}

PanelVariantRows UnpackVariantRows(const PackedVariantRows& packed) {
  const auto column = [&](const QString& name) {
    const auto found = packed.find(name);
    return found == packed.end() ? QString() : found->second;
  };
  PanelVariantRows rows;
  UnpackTexts(column(kDescriptions), &PanelVariant::description, kDescriptionWidth, rows);
  UnpackTexts(column(kCodes), &PanelVariant::code, kCodeWidth, rows);
  UnpackTexts(column(kStoreCodes), &PanelVariant::store_code, kCodeWidth, rows);
  for (int set = 0; set < kPriceSets; ++set) {
    for (int price_column = 0; price_column < kPriceColumns; ++price_column) {
      SlotReader prices(column(PriceColumnName(set + 1, price_column + 1)));
      for (PanelVariant& row : rows) {
        constexpr int kWidth = static_cast<int>(kPriceMask.size());
        // Has to be asked before `Raw` moves the reader on. In a column of 20 characters the first
        // two slots are whole; the third has only four left, so it gets a price but no kept text,
        // and packing writes it from the number.
        const bool whole = prices.Remaining() >= kWidth;
        const QString read = prices.Raw(kWidth);
        row.prices[set][price_column] = SlotReader(read).Number(kPriceMask);
        if (whole) row.read_prices[set][price_column] = read;
      }
    }
  }
  return rows;
}

std::vector<PanelCompanyEntry> ReadPanelCompanies(bool active_only) {
  Query query(kPanelCompanyTable);
  query.Columns({"onoma"});
  if (active_only) query.Where("Enable = 1");
  std::vector<PanelCompanyEntry> companies;
  for (const Record& company : MainConnection().Open(query)) {
    // The query filters on `Enable` at most, so unnamed rows are dropped here.
    if (const QString name = company.Text("onoma"); !name.isEmpty()) {
      companies.push_back({company.Id(), name});
    }
  }
  return companies;
}

Query PanelListQuery(int company, int kind) {
  Query query(kPanelTable);
  // The order must follow `panel_column`, whose numbers `ReadPanelList` uses to read the fields;
  // `kId` comes before these three.
  query.Columns({"Kodikos", "Perirafi", "Paxos"}).Where("Etairia = ? and Eidos = ?", company, kind);
  return query;
}

PanelList ReadPanelList(int company, int kind) {
  using namespace panel_column;
  PanelList list;
  auto texts = std::make_shared<StoredTexts>();
  MainConnection().ForEachUndecoded(PanelListQuery(company, kind), [&](const UndecodedRow& panel) {
    list.rows.push_back({panel.Integer(kId), texts->Keep(panel, kCode),
                         panel.Read(kThickness, TableColumn::Type::kSingle)});
    // Kept straight after the code, because `PanelListTexts` looks for the description at
    // `row.texts + 1`. Keeping another text in between would show the wrong one.
    texts->Keep(panel, kDescription);
  });
  // The rows hold only numbers into these texts, so the two must travel together.
  list.texts = std::move(texts);
  return list;
}

// Decodes and formats one row on demand; an id of 7 shows as "007". `texts` must come from the
// same list as `row`.
QStringList PanelListTexts(const PanelListRow& row, const StoredTexts& texts) {
  return {Format(row.id, "000"), texts.Text(row.texts), texts.Text(row.texts + 1),
          Format(SafeSingle(row.thickness), "0.0")};
}

}  // namespace lumivar
