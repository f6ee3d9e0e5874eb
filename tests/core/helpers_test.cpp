/*
 * Runs the text and form helpers against inputs with known results. The largest part concerns a
 * material line, a record packed into one string with fixed slots, which is written, read back and
 * written over an older string. The rest covers normalising text, reading values that may be empty
 * or malformed, keeping a combo box in step with a stored id, and copying a grid.
 */
#include <QClipboard>

#include "core/material_line.h"
#include "core/packed_text.h"
#include "core/text_helpers.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

TEST(PackedTexts, PaddingNeverCuts) {
  EXPECT_EQ(PadAt("  ab ", 5), "ab@@@");
  EXPECT_EQ(PadAt("abcdef", 5), "abcdef");
  EXPECT_EQ(PadCaret("", 2), "^^");
  EXPECT_EQ(PadText("7", 3, "0", false), "007");

  QString slot = " a@b@@ ";
  // StripAt also changes its argument: slot loses its outer spaces, while the returned text loses
  // the @ signs as well.
  EXPECT_EQ(StripAt(slot), "ab");
  EXPECT_EQ(slot, "a@b@@");
}

TEST(PackedTexts, DecimalComma) {
  // A leading point gets a 0 in front, but not after a minus sign. In 1.234,5 the point before
  // three digits and a comma is dropped as a thousands mark, while in 1.2,5 it turns into a comma.
  const std::pair<const char*, const char*> cases[] = {
      {"", "0"},         {"12.5", "12,5"}, {".5", "0,5"},
      {".", "0"},        {"5.", "5,"},     {"1.234.5", "1,234,5"},
      {"-.5", "-,5"},    {"abc", "abc"},   {"1.234,5", "1234,5"},
      {"1.2,5", "1,2,5"}};
  for (const auto& [typed, result] : cases) EXPECT_EQ(ToDecimalComma(typed), result);
}

TEST(MaterialLines, AreAlways106Characters) {
  const MaterialLine line = {"Βίδες", "AB", "", 12.5f, 1, 3, 4};
  // The slots are 50 + 20 + 20 characters of text, 7 for the price, then 2 + 2 + 5 digits, 106 in
  // all. Text is filled up with @, numbers with leading zeros.
  const QString packed =
      "Βίδες" + QString(45, '@') + "AB" + QString(38, '@') + "0012,50" + "01" + "03" + "00004";
  EXPECT_EQ(PackMaterialLine(line), packed);
  EXPECT_EQ(UnpackMaterialLine(packed + "more"), line);

  EXPECT_EQ(Len(PackMaterialLine({.description = QString(60, 'x'), .code = QString(21, 'y')})),
            106);
  // Text that is too long is cut, but a number that does not fit throws: 9999.996 would round to
  // 10000,00, eight characters for seven, and 100000 has six digits for five.
  for (const MaterialLine& misfit :
       {MaterialLine{.price = 9999.996f}, MaterialLine{.price = -1}, MaterialLine{.currency = 100},
        MaterialLine{.currency = 300}, MaterialLine{.discount = 256},
        MaterialLine{.quantity = 100000}}) {
    EXPECT_THROW(PackMaterialLine(misfit), Error);
  }
}

TEST(MaterialLines, ReadWhatTheyCan) {
  const QString packed = PackMaterialLine({"a", "b", "c", 1, 2, 3, 4});
  EXPECT_EQ(UnpackMaterialLine(packed.left(105)), MaterialLine());
  // Nine characters from 90 cover the price and the two digits after it. Both read as 0 while the
  // other fields survive.
  EXPECT_EQ(UnpackMaterialLine(QString(packed).replace(90, 9, "@@@@@@@-1")),
            (MaterialLine{"a", "b", "c", 0, 0, 3, 4}));
}

TEST(MaterialLines, WriteBackTheSlotsThatNoBoxShowsAsTheyWereRead) {
  const QString read = "Br" + QString(QChar(1)) + "own" + QString(44, ' ') + "AB" +
                       QString(38, '@') + "0012,50" + "01" + "03" + "00x04";
  const MaterialLine typed = {"ignored", "CD", "", 2.5f, 0, 0, 7};
  // The flags name the slots to take from the old string: its description and its malformed 00x04
  // return unchanged, in place of the typed text and the 7.
  EXPECT_EQ(PackMaterialLineOver(typed, read, {.description = true, .quantity = true}),
            read.left(50) + "CD" + QString(38, '@') + "0002,50" + "00" + "00" + "00x04");
  EXPECT_EQ(PackMaterialLineOver(typed, read, {}), PackMaterialLine(typed));
  EXPECT_EQ(PackMaterialLineOver(typed, read.left(105), {.description = true}),
            PackMaterialLine(typed));
}

TEST(TextHelpers, Normalise) {
  EXPECT_EQ(StripSeparators(" AB-12/3 (x)|. "), "AB123x");
  EXPECT_EQ(RemoveSpaces(" A B\t C "), "AB\tC");
  EXPECT_EQ(GreekToLatin("Ξύλο 3 ΘθΨΥΆς"), "KSulo 3 TH8PSYΆs");
  EXPECT_EQ(CodeFromText("θύρα-12"), "8ΎRA12");
  EXPECT_EQ(CodeFromText("Θ.Κ. ab_c'"), "TKABC");
  EXPECT_EQ(CodeFromText("άέήίΰςωόώϊΐΆΫ"), "AEHIUSWΌΏΪΐΆΫ");
  EXPECT_EQ(FolderOf(" /data/file.mdb"), "/data/");
  EXPECT_EQ(FolderOf("file.mdb"), "");
}

TEST(FormHelpers, ReadValuesWithoutFailing) {
  const std::tuple<Value, const char*, float> cases[] = {
      {Value(), "", 0},   {"  AB12 ", "AB12", 0}, {5, "5", 5},       {"2,5", "2,5", 2.5f},
      {2.5, "2,5", 2.5f}, {"abc", "abc", 0},      {"\t1 ", "\t1", 0}};
  for (const auto& [value, text, number] : cases) {
    EXPECT_EQ(FieldText(value), text) << text;
    EXPECT_EQ(SafeSingle(value), number) << text;
  }
  EXPECT_EQ(SafeSingle(1e40), 0);  // beyond a single
  EXPECT_EQ((std::vector{BitToBool(0), BitToBool(1), BitToBool(2)}),
            (std::vector{false, true, false}));
}

TEST(FormHelpers, SelectByItemDataFallsBackToTheFirstEntry) {
  ComboBox combo;
  SelectByItemData(combo, 7);
  EXPECT_EQ(combo.ListIndex(), -1);
  for (const int id : {4, 7, 7, 0}) combo.AddItem("id " + NumberText(id), id);

  // 9 is not in the list and falls back to entry 0. Empty values count as id 0, which is entry 3,
  // and 6,8 is rounded to 7, whose first match is entry 1.
  const std::pair<Value, int> cases[] = {{7, 1}, {9, 0}, {"", 3}, {"6,8", 1}, {Value(), 3}};
  for (const auto& [id, index] : cases) {
    SelectByItemData(combo, id);
    EXPECT_EQ(combo.ListIndex(), index) << id.ToText().toStdString();
  }
  EXPECT_EQ(ListTextByItemData(combo, 4), "id 4");
  EXPECT_EQ(ListTextByItemData(combo, 9), "");
}

TEST(FormHelpers, AStoredChoiceThatIsNotOfferedShowsNoEntryAndStaysUntilTheUserPicks) {
  ComboBox combo;
  StoredChoice choice(combo);
  for (const int id : {4, 7}) combo.AddItem("id " + NumberText(id), id);
  int clicks = 0;
  combo.Click += [&] { ++clicks; };

  choice.Show(7);
  EXPECT_EQ(combo.ListIndex(), 1);
  EXPECT_EQ(choice.Id(), 7);
  choice.Show(9);
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
  EXPECT_EQ(choice.Id(), 9);
  choice.Show(9);
  EXPECT_EQ(clicks, 2);  // once for each change only

  combo.setCurrentIndex(1);  // as the user does it
  EXPECT_EQ(choice.Id(), 7);

  choice.Show(9);
  choice.Forget();  // as for a new record, which takes what it shows
  EXPECT_EQ(combo.ListIndex(), 0);
  EXPECT_EQ(choice.Id(), 4);
  combo.Clear();
  choice.Forget();
  EXPECT_EQ(choice.Id(), 0);
}

TEST(FormHelpers, CopiesAGridWithItsHeadings) {
  Grid grid(2);
  grid.SetText(0, 0, "a");
  grid.SetDataRows({{"c", "d"}});
  CopyGridToClipboard(grid);
  // A tab follows each cell and a carriage return each row, so the empty second heading still
  // leaves its tab.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\t\t\rc\td\t\r");
}

}  // namespace
}  // namespace lumivar::test
