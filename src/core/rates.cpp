/*
 * Keeps the currencies and discounts in two vectors that are replaced as a whole on loading. The
 * accessors and FillRateCombo read only these, so LoadRateTables has to run first, and again after
 * the tables change.
 */
#include "core/rates.h"

#include "core/form_helpers.h"
#include "core/program_state.h"
#include "platform/forms/lists.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr size_t kMostRates = 99;

std::vector<RateEntry> currencies;
std::vector<RateEntry> discounts;

std::vector<RateEntry> ReadRates(const Connection& database, RateKind kind) {
  std::vector<RateEntry> rates;
  for (const Record& row : database.Open(Query(RateTableName(kind)))) {
    const QString symbol = row.Text("Symbolo");
    // An ID beyond 32767 would be altered by the cast below, so its row is skipped. Skipped rows
    // do not count towards the limit.
    if (symbol.isEmpty() || !std::in_range<int16_t>(row.Id())) continue;
    rates.push_back({.ID = static_cast<int16_t>(row.Id()),
                     .Symbolo = Left(symbol, 3),
                     .Isotimia = SafeSingle(row["Isotimia"]),
                     .Perigrafi = row.Has("Perirafi") ? Left(row.Text("Perirafi"), 50) : ""});
    if (rates.size() == kMostRates) break;
  }
  return rates;
}

}  // namespace

const char* RateTableName(RateKind kind) {
  return kind == RateKind::kCurrencies ? "NOMISMATA" : "EKPTOSEIS";
}

const std::vector<RateEntry>& CurrencyTable() { return currencies; }
const std::vector<RateEntry>& DiscountTable() { return discounts; }

void LoadRateTables() { LoadRateTables(MainConnection()); }

void LoadRateTables(const Connection& database) {
  // Currencies come first and outside the try: if reading them throws, neither assignment has
  // happened and both old caches remain.
  currencies = ReadRates(database, RateKind::kCurrencies);
  try {
    discounts = ReadRates(database, RateKind::kDiscounts);
  } catch (const Error&) {
    discounts.clear();
  }
}

void FillRateCombo(ComboBox& combo, RateKind kind) {
  combo.Clear();
  for (const RateEntry& rate : kind == RateKind::kCurrencies ? currencies : discounts) {
    combo.AddItem(Trim(rate.Symbolo), rate.ID);
  }
  combo.SetListIndex(0);
}

}  // namespace lumivar
