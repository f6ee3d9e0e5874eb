/*
 * Checks the rows that the databases are delivered with, over plain connections and without
 * opening a screen. The machines screen tests build on this state, for example on 21 machines
 * without names.
 */
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

class SpecialTables : public SuiteTest {
 protected:
  Connection main = suite.Connect(kMainDatabase);
};

TEST_F(SpecialTables, DeliverFortySettingsRowsForEachCompanySlotAndTwentyOneFreeMachines) {
  EXPECT_EQ(main.Count(Query("VareosParam")), 99 * 40);
  // The count within the ID range equals the full count, so no row lies outside 1 to 3960, which
  // is 99 times 40.
  EXPECT_EQ(main.Count(Query("VareosParam").Where("ID between 1 and 3960")), 3960);
  const Record settings = main.Get("VareosParam", 3960);
  for (const char* column : {"GenParVar", "TzamiaEos", "PareToPix", "Ptext3"}) {
    EXPECT_TRUE(settings[column].IsNull()) << column;
  }
  EXPECT_EQ(settings["num1"], Value(0));

  EXPECT_EQ(main.Count(Query("Machines")), 21);
  // In SQL a null does not match = '', so these columns must hold real empty texts, unlike the
  // null columns of VareosParam above.
  EXPECT_EQ(main.Count(Query("Machines")
                           .Where("ID between 1 and 21 and onoma = '' and "
                                  "PRO6 = '' and Typos = 0 and Energo = 0")),
            21);
  EXPECT_EQ(main.AddNew("Machines").ColumnCount(), 24);
  EXPECT_EQ(main.Count(Query("VareosYlika")), 0);
}

TEST_F(SpecialTables, TheDrawingsDatabaseListsSomeSpecialConstructionsAmongOtherDesigns) {
  const Connection drawings = suite.Connect(kDrawingsDatabase);
  EXPECT_GE(drawings.Count(Query("Kufomata").Where("Katigoria = 10")), 5);
  EXPECT_GE(drawings.Count(Query("Kufomata").Where("Katigoria <> 10")), 1);
  EXPECT_TRUE(QDir(suite.Root() + kDataFolder + "/Plomraskuf").exists());
}

}  // namespace
}  // namespace lumivar::test
