/*
 * Checks on the main database itself, without a screen, what other code takes for granted: column
 * positions, one settings row for each company number from 1 to 99, and zero defaults.
 */
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

class SeriesHardwareTables : public SuiteTest {
 protected:
  Connection main = suite.Connect(kMainDatabase);
};

TEST_F(SeriesHardwareTables, KeepTheColumnOrderThatCopiesByPositionRelyOn) {
  const QStringList hinged = ColumnNames(main, "My_MixSpecial");
  // An assertion that ends the test, because last() below needs a list that is not empty.
  ASSERT_EQ(hinged.size(), 46);
  EXPECT_EQ(hinged.mid(0, 3), QStringList({"ID", "EtairiaMix", "EtairiaPRO"}));
  EXPECT_EQ(hinged.last(), "SeOmadaAA");
  EXPECT_EQ(ColumnNames(main, "My_SyMixSpecial"), hinged);
  // The strike plate of the sliding settings is read only from the fifth column.
  EXPECT_EQ(ColumnNames(main, "Syromena").value(4), "Temp01");
}

TEST_F(SeriesHardwareTables, DeliverARowOfSettingsForEveryProfileCompany) {
  for (const char* table : {"Syromena", "PROM_ROL"}) {
    // Both counts being 99 means that no row lies outside 1 to 99.
    EXPECT_EQ(main.Count(Query(table).Where("ID between 1 and 99")), 99) << table;
    EXPECT_EQ(main.Count(Query(table)), 99) << table;
  }
  const Record special = main.AddNew("My_MixSpecial");
  for (const char* column : {"thesi", "Omada", "SeOmadaAA"}) {
    EXPECT_EQ(special[column], Value(0)) << column;
  }
}

}  // namespace
}  // namespace lumivar::test
