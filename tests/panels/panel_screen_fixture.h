#pragma once

#include "core/rates.h"
#include "panels/panel_record.h"
#include "support/screen_test.h"

namespace lumivar::test {

/// Company 4, "Alfa", names price columns 1, 2, 3 and 7; company 6 is active without a name, and
/// company 8 named but not active. Panels 1 and 2 are Alfa's of kind 1, panel 3 of kind 2.
class PanelScreenTest : public ScreenTest {
 protected:
  PanelScreenTest() {
    SetRow(kPanelCompanyTable, 4,
           {{"onoma", "Alfa"},
            {"Enable", true},
            {"Stili1", "Λευκό"},
            {"Stili2", "Έγχρωμο"},
            {"EidosXreosis2", 2},
            {"Stili3", "Ξύλο"},
            {"EidosXreosis3", 1},
            {"Stili7", "Ειδικό"},
            {"EidosXreosis4", 1}});
    SetRow(kPanelCompanyTable, 6, {{"onoma", " "}, {"Enable", true}});
    SetRow(kPanelCompanyTable, 8, {{"onoma", "Beta"}});
    SetRow("NOMISMATA", 2, {{"Symbolo", "$"}});
    SetRow("EKPTOSEIS", 3, {{"Symbolo", "10%"}});
    LoadRateTables();
    first_ = AddPanel("P-1", 1, {{"Paxos", 24.0f}, {"Perigrafes", Slots("Λείο", 50)}});
    second_ = AddPanel("P-2", 1, {{"Paxos", 28.5f}});
    other_kind_ = AddPanel("P-3", 2, {});
    slat_profile_ = AddRow("PROFIL", {{"Kodikos", "R-100"}, {"TyposPRO1", 5}});
  }

  int AddPanel(const QString& code, int kind, Fields fields, int company = 4) {
    fields.insert(fields.begin(), {{"Kodikos", code}, {"Etairia", company}, {"Eidos", kind}});
    return AddRow(kPanelTable, fields);
  }

  /// A packed column whose first row holds this text, or price, and the others nothing.
  static QString Slots(const QString& first, int width) {
    return first.leftJustified(width, '@') + QString(17 * width, '@');
  }
  static QString Prices(const QString& first) { return first + QString("00000,00").repeated(17); }

  static int IdOf(const QString& code) {
    return MainConnection().First(Query(kPanelTable).Where("Kodikos = ?", code))->Id();
  }

  static void OpenPanels() { OpenFromMenu(MenuButton::kPanels); }
  /// Opens the editor on the panel in this row of the list.
  static void EditRow(int row) {
    OpenPanels();
    ClickCell("MSFlexGrid1", row, 1);
    Click("Command1");
  }
  static void ChooseSlatPanels() { Choose("Combo1", Entries("Combo1").last()); }

  int first_ = 0, second_ = 0, other_kind_ = 0, slat_profile_ = 0;
};

}  // namespace lumivar::test
