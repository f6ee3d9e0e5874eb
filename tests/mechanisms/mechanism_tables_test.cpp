/*
 * Reads the mechanism tables through one connection to the main database and checks three things:
 * the content of the delivered company rows, the column order of the member tables, and the
 * defaults of a row just added.
 */
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

class MechanismTables : public SuiteTest {
 protected:
  Connection main = suite.Connect(kMainDatabase);
};

TEST_F(MechanismTables, DeliverNinetyNineFreeCompanySlots) {
  EXPECT_EQ(main.Count(Query("M_Etairies")), 99);
  EXPECT_EQ(main.Count(Query("M_Etairies").Where("ID between 1 and 99")), 99);
  const QString no_names(210, '@');
  // Six letters and 194 fillers make 200 characters, so the comparison covers the padding as well
  // as the name.
  const QString white_only = "Λευκοί" + QString(194, '@');
  const int free_slots =
      main.Count(Query("M_Etairies")
                     .Where("onoma = '' and stoixeia = '' and VidaKodikos = '' and VidaStore = ''")
                     .Where("Enable = 0 and PVC = 0 and ALU = 0 and ALLO = 0 and VidaAxia = 0")
                     .Where("Kolisi1 = '000' and AddText2 = '11' and AddText3 = '000'")
                     .Where("OxiAntMpiniou = '0000000000' and Xromata = ?", white_only)
                     .Where("TropoiOnoma = ? and VWVari = ? and SyrKleisimo = ? and AddText1 = ?",
                            no_names, no_names, no_names, no_names));
  EXPECT_EQ(free_slots, 99);
}

TEST_F(MechanismTables, KeepTheColumnOrderThatTheCompanyCopyReliesOn) {
  const QStringList hinged = ColumnNames(main, "My_Mixanismoi");
  EXPECT_EQ(hinged.mid(0, 4), QStringList({"ID", "Etairia", "onoma", "Omada"}));
  // Lists are compared, not sets, so a column that moved fails as much as one that is missing;
  // XRfora is the single difference allowed between the two tables.
  QStringList sliding = hinged;
  sliding.removeAll("XRfora");
  EXPECT_EQ(ColumnNames(main, "My_SyMixanismoi"), sliding);
  EXPECT_EQ(ColumnNames(main, "My_MixOmades").mid(0, 2), QStringList({"ID", "Etairia"}));
}

TEST_F(MechanismTables, GiveANewMemberTheDefaultsThatAGroupSaveDoesNotWrite) {
  const Record hinged = main.AddNew("My_Mixanismoi");
  EXPECT_EQ(hinged.Integer("NomID"), 1);
  EXPECT_EQ(hinged.Integer("EkpID"), 1);
  EXPECT_EQ(hinged.RawText("XRKodikos"), QString(200, '@'));
  EXPECT_EQ(hinged.RawText("XRStore"), QString(200, '@'));
  // Ten entries of ten characters, 100 in all, with a comma before the two decimals.
  EXPECT_EQ(hinged.RawText("XRAxia"), QString("0000000,00").repeated(10));
  EXPECT_EQ(hinged.RawText("Store"), "");
  EXPECT_EQ(hinged.Integer("thesi"), 0);
  EXPECT_EQ(main.AddNew("My_SyMixanismoi").Integer("NomID"), 0);
}

}  // namespace
}  // namespace lumivar::test
