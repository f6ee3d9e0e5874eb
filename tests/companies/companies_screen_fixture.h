#pragma once

#include "companies/companies_screen/companies_screen.h"
#include "support/screen_test.h"

namespace lumivar::test {

/// Two enabled profile companies; the screen opens on the second, number 3.
class CompaniesScreen : public ScreenTest {
 protected:
  static constexpr char kTable[] = "ETAIRIES_PROFIL";

  CompaniesScreen() {
    AddCompany(CatalogueKind::kProfiles, 1, "Αιγαίο", {ActiveSeries("A 100")});
    AddCompany(CatalogueKind::kProfiles, 3, "Boreal",
               {ActiveSeries("B 45"), ActiveSeries("B 70", SeriesType::kSliding)});
  }

  /// Returns when the series editor has appeared.
  static void OpenScreen(MenuButton button = MenuButton::kProfileCompanies) {
    OpenFromMenu(button);
    for (int waited = 0; waited < 100 && !IsShown("Frame3"); ++waited) Wait(20);
  }

  static QString StoredSeries(int series, int company = 3) {
    return StoredRow(kTable, company).RawText(SeriesColumn(series));
  }

  static bool Ticked(const QString& list, int index) { return Find<ListBox>(list).Ticked(index); }
};

}  // namespace lumivar::test
