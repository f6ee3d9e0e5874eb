#include "support/screen_test.h"

namespace lumivar::test {
namespace {

class NetTables : public SuiteTest {
 protected:
  Connection main = suite.Connect(kMainDatabase);
};

// Row (company - 1) * 20 + series for every company slot: nothing built yet, the frames closed.
TEST_F(NetTables, DeliverAConstructionRowForEverySeriesOfEveryNetCompany) {
  const int companies = main.Count(Query("ETAIRIES_SITES"));
  EXPECT_EQ(main.Count(Query("SITES")), companies * 20);
  EXPECT_EQ(main.Count(Query("SITES").Where("ID between 1 and ?", companies * 20)), companies * 20);

  const Record row = main.Get("SITES", 45);
  EXPECT_EQ(row.ColumnCount(), 1 + 119 + 9);
  for (int position = 1; position < row.ColumnCount(); ++position) {
    const QString column = row.ColumnAt(position).name;
    const bool closed_frame = column == "sx5_KasaNormal" || column == "sx6_KasaNormal";
    EXPECT_EQ(row.Number(column), closed_frame ? 1 : 0) << column.toStdString();
  }
  for (const char* table : {"SitesX", "Sites_Ex"}) EXPECT_EQ(main.Count(Query(table)), 0);
}

// The construction rows keep the IDs of deleted meshes and axles, which must not come back.
TEST_F(NetTables, NeverReuseTheIdOfADeletedMeshOrAccessory) {
  for (const char* table : {"SitesX", "Sites_Ex"}) {
    Record first = main.AddNew(table);
    first.Update();
    const int id = first.Id();
    first.Delete();
    Record second = main.AddNew(table);
    second.Update();
    EXPECT_GT(second.Id(), id) << table;
  }
}

}  // namespace
}  // namespace lumivar::test
