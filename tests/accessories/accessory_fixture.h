/*
 * Gives the accessory tests a small known database and short ways to add, read and count DIAFORA
 * rows and to read the list on the screen. The expectations of the tests rest on the numbers set
 * here, such as the company numbers, currency 4 and discount 7.
 */
#pragma once

#include "accessories/accessory_formats.h"
#include "accessories/catalogue/accessory_screen.h"
#include "core/rates.h"
#include "support/screen_test.h"

namespace lumivar::test {

/// Company 1 of each catalogue, and a second one for the profiles and the rolling shutters.
class AccessoryTest : public ScreenTest {
 protected:
  AccessoryTest() {
    // Series are numbered by their place: 1 and 2 are usable, 3 has no name and 4 is not active.
    AddCompany(CatalogueKind::kProfiles, 1, "Alfa",
               {ActiveSeries("A 40"), ActiveSeries("A 60"), ActiveSeries(""), {.name = "Old"}});
    AddCompany(CatalogueKind::kProfiles, 3, "Gamma");
    AddCompany(CatalogueKind::kRollingShutters, 1, "Rollo");
    AddCompany(CatalogueKind::kRollingShutters, 2, "Persa");
    AddCompany(CatalogueKind::kNets, 1, "Sita");
    SetRow("EKPTOSEIS", 7, {{"Symbolo", "10%"}});
    SetRow("NOMISMATA", 4, {{"Symbolo", "$"}});
    // Must follow the two changes above, so that the tables hold the new symbols.
    LoadRateTables();
  }

  /// Of company 1, unless `more` says otherwise.
  static int AddAccessory(int category, const QString& code, const Fields& more = {}) {
    Fields fields = {{"Eidos", category}, {"IDProm", 1}, {"Kodikos", code}};
    // Appended after the defaults, so a column given again in `more` is the later entry.
    fields.insert(fields.end(), more.begin(), more.end());
    return AddRow("DIAFORA", fields);
  }
  static Record Accessory(int id) { return StoredRow("DIAFORA", id); }
  static int AccessoryCount() { return MainConnection().Count(Query("DIAFORA")); }

  static QStringList Codes() { return ColumnTexts("MSFlexGrid1", MaterialGrid::kCodeColumn); }
  static QString SelectedCode() {
    const Grid& grid = Find<Grid>("MSFlexGrid1");
    return grid.HasCurrentRow() ? grid.Text(grid.CurrentRow(), MaterialGrid::kCodeColumn) : "";
  }
};

}  // namespace lumivar::test
