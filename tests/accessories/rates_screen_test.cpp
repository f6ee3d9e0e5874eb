/*
 * Tests the one screen that edits both currencies and discounts, with the menu button choosing the
 * table. The fixture stores a dollar rate before the screen opens, and tests edit through the
 * widgets and compare the grid, the boxes and the stored row. The screen opens on its second row,
 * which EditDollar relies on.
 */
#include "core/rates.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

class RatesScreen : public ScreenTest {
 protected:
  RatesScreen() {
    // Four decimals make rounding visible: the grid shows 1,08 while the editor must show and keep
    // 1,0837.
    SetRow("NOMISMATA", 2, {{"Symbolo", "$"}, {"Perirafi", "Dollar"}, {"Isotimia", 1.0837}});
  }

  static void EditDollar() {
    OpenFromMenu(MenuButton::kCurrencies);
    Click("Command1");
  }
};

// The caption, the value's heading and its label follow the table.
TEST_F(RatesScreen, NamesTheValueAfterTheChosenTable) {
  const std::tuple<MenuButton, const char*, const char*, const char*> modes[] = {
      {MenuButton::kCurrencies, "Currencies", "Rate", "Rate"},
      {MenuButton::kDiscounts, "Discounts", "Discount", "Discount in %"}};
  for (const auto& [button, caption, heading, label] : modes) {
    OpenFromMenu(button);
    EXPECT_EQ(FrontScreen().Caption(), caption);
    EXPECT_EQ(Find<Grid>("MSFlexGrid1").Text(0, 3), heading);
    EXPECT_EQ(TextOf("Label1(2)"), label);
    Click("ReturnB");
  }
}

TEST_F(RatesScreen, OpensOnTheSecondRowAndSavesTheRateUnrounded) {
  EditDollar();
  EXPECT_EQ(Find<Grid>("MSFlexGrid1").Text(2, 3), "1,08");
  EXPECT_EQ(TextOf("Text1(2)"), "1,0837");
  EXPECT_EQ(TextOf("Label1(2)"), "Rate");

  // Symbols hold three characters, so "USDX" is stored as "USD".
  Type("Text1(0)", "USDX");
  Click("Command6");
  EXPECT_FALSE(IsShown("Frame1"));
  EXPECT_EQ(StoredRow("NOMISMATA", 2).Text("Symbolo"), "USD");
  EXPECT_EQ(StoredRow("NOMISMATA", 2).Number("Isotimia"), 1.0837);
}

TEST_F(RatesScreen, AppliesToTheRowChosenByKeyboardAndRenewsTheSelectorsOnReturn) {
  OpenFromMenu(MenuButton::kDiscounts);
  // From the second row, where the screen opens, the key moves to row 3.
  Press(Qt::Key_Down);
  Click("Command1");
  Type("Text1(0)", "Ε12");
  Type("Text1(2)", "12.5");
  // Command3 stores the row and keeps the editor open; Command2 then closes it and drops the
  // description typed in between.
  Click("Command3");
  Type("Text1(1)", "dropped");
  Click("Command2");
  EXPECT_EQ(Find<Grid>("MSFlexGrid1").Text(3, 3), "12,50");
  EXPECT_EQ(StoredRow("EKPTOSEIS", 3).Text("Perirafi"), "");

  // Leaving the screen reloads the discount table that other selectors use. 12.5 is exact in
  // binary, so comparing it as a float is reliable.
  Click("ReturnB");
  EXPECT_EQ(FrontScreen().objectName(), "Form3");
  ASSERT_EQ(DiscountTable().size(), 2u);
  EXPECT_EQ(DiscountTable()[1].Symbolo, "Ε12");
  EXPECT_EQ(DiscountTable()[1].Isotimia, 12.5f);
}

TEST_F(RatesScreen, DoesNotEditARowWithoutAnId) {
  // The grid still has a second row, but no record stands behind it, so the editor must stay
  // closed. Row 1 can still be edited.
  MainConnection().Delete(Query("NOMISMATA").Where("ID > 1"));
  EditDollar();
  EXPECT_FALSE(IsShown("Frame1"));
  DoubleClickCell("MSFlexGrid1", 1, 2);
  EXPECT_EQ(TextOf("Text1(0)"), "€");
}

TEST_F(RatesScreen, AFailedSaveWritesNothingAndKeepsWhatWasTyped) {
  EditDollar();
  Type("Text1(1)", "Typed");
  const auto expect_refusal = [&](const QString& message) {
    ExpectMessage(message);
    Click("Command6");
    EXPECT_TRUE(IsShown("Frame1"));
    EXPECT_EQ(TextOf("Text1(1)"), "Typed");
    EXPECT_EQ(StoredRow("NOMISMATA", 2).Text("Perirafi"), "Dollar");
  };

  Type("Text1(2)", "1,o8");
  expect_refusal("«Rate» needs a number");
  // Makes the value valid again, so that the remaining refusals come from the database.
  Type("Text1(2)", "1,1");

  MainConnection().RunScript("pragma query_only = 1");
  expect_refusal("read-only");
  MainConnection().RunScript("pragma query_only = 0");

  const Connection other_user = suite.Connect(kMainDatabase);
  Transaction lock(other_user);
  expect_refusal("locked by another user");

  // Written inside the transaction that holds the lock. The commit frees the database and leaves a
  // changed rate, which turns the next refusal from a lock into a conflict.
  other_user.RunScript("update NOMISMATA set Isotimia = 2 where ID = 2");
  lock.Commit();
  expect_refusal("Another user has changed");
}

}  // namespace
}  // namespace lumivar::test
