/*
 * Checks the shutter tables of the main database through a plain connection, with no screen open:
 * the order of the hinge columns, the delivered settings rows and the null series mask of a new
 * box.
 */
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

class LouvredShutterTables : public SuiteTest {
 protected:
  Connection main = suite.Connect(kMainDatabase);
};

// The mechanism-company copy assigns the hinges' columns by position.
TEST_F(LouvredShutterTables, KeepTheHingeColumnsInTheOrderThatTheCopyReliesOn) {
  EXPECT_EQ(ColumnNames(main, "Pantz_Maskoula"),
            QStringList({"ID",          "Etairia", "onoma",    "Kodikos",  "Store",   "Axia",
                         "Kodikos2",    "Store2",  "Axia2",    "Kodikos3", "Store3",  "Axia3",
                         "SynTemPorta", "Text01",  "Domika",   "Nomisma",  "Ekptosi", "LAMPAS",
                         "ParathiroOK", "PortaOK", "PatimaOK", "ProsopoOK"}));
}

TEST_F(LouvredShutterTables, DeliverASettingsRowForEverySeriesOfEveryProfileCompany) {
  // Both counts come to 3960, so no row has an ID outside 1 to 3960.
  EXPECT_EQ(main.Count(Query("Pantzouria")), 99 * 40);
  EXPECT_EQ(main.Count(Query("Pantzouria").Where("ID between 1 and 3960")), 99 * 40);
  // A row's ID follows from its company and series, (company - 1) * 40 + series: company 3 and
  // series 5 give 85.
  const Record row = *main.Find("Pantzouria", (3 - 1) * 40 + 5);
  EXPECT_EQ(row["PataeiFyllo"], Value(true));
  EXPECT_EQ(row["Ptext1"], Value("00000000000000000000"));
  for (const char* column : {"Patima", "MaxYpsosNoColYpsos", "YpsosP3", "dx_4", "num1"}) {
    EXPECT_EQ(row[column].ToNumber(), 0) << column;
  }
}

TEST_F(LouvredShutterTables, GiveANewBoxNoSeriesMaskSoThatItBelongsToEverySeries) {
  // The record is read before any Update, so the null is what AddNew itself starts with.
  const Record box = main.AddNew("R_Koutia");
  EXPECT_TRUE(box["seires"].IsNull());
}

}  // namespace
}  // namespace lumivar::test
