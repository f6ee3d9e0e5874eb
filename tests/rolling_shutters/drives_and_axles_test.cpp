#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using DrivesAndAxles = ScreenTest;

// A drive names its axle by ID in the column in which an axle keeps a fourth number of its own.
TEST_F(DrivesAndAxles, TheFourthNumberHoldsAnAxlesIdOrItsOwnNumberExactly) {
  const std::pair<int, double> rows[] = {{6, 99999}, {6, 16777217}, {6, 2147483647}, {5, 1.5}};
  for (const auto& [kind, number] : rows) {
    const int id = AddRow("R_Ylika", {{"Etairia", 1}, {"Eidos", kind}, {"Dia4", number}});
    EXPECT_EQ(StoredRow("R_Ylika", id).Number("Dia4"), number) << kind << " " << number;
  }
}

}  // namespace
}  // namespace lumivar::test
