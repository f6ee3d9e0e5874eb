#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The currencies (`NOMISMATA`) and discounts (`EKPTOSEIS`), cached so that no selector queries.

namespace lumivar {

class ComboBox;
class Connection;

struct RateEntry {
  int16_t ID = 0;
  QString Symbolo;     ///< at most 3 characters
  float Isotimia = 0;  ///< the exchange rate, or the discount in percent
  QString Perigrafi;   ///< at most 50 characters
};

enum class RateKind { kCurrencies = 1, kDiscounts = 2 };
const char* RateTableName(RateKind kind);

/// The rows that have a symbol, in ID order; at most 99, as a packed line has two digits for them.
const std::vector<RateEntry>& CurrencyTable();
const std::vector<RateEntry>& DiscountTable();

/// Reloads both caches. Fails, changing neither, when the currencies cannot be read; discounts
/// that cannot be read are none.
void LoadRateTables();
void LoadRateTables(const Connection& database);

/// Offers the symbols, each with its `ID` as data, and selects the first.
void FillRateCombo(ComboBox& combo, RateKind kind);

}  // namespace lumivar
