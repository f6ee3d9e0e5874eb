/*
 * Pins down how typed and stored texts become numbers and back, how texts are compared and
 * searched, and how fixed-width slots are packed and read. Numbers are written with a decimal
 * comma but read with a comma or a point. SlotWriter and SlotReader work in opposite ways on bad
 * data: the writer throws, because one character too many would move every later field, while the
 * reader gives zero, false or an empty text and goes on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/values/error.h"
#include "platform/values/number.h"
#include "platform/values/slots.h"
#include "platform/values/text.h"
#include "support/printers.h"

namespace lumivar {
namespace {

// Once there is a comma, points before it only group digits: "1.234" is 1.234, but "1.234,5" is
// 1234.5.
TEST(Numbers, APointIsDecimalUnlessThereIsAComma) {
  const std::pair<const char*, double> numbers[] = {
      {"12.5", 12.5}, {"12,5", 12.5}, {" -0,25 ", -0.25}, {"1.234", 1.234}, {"1.234,5", 1234.5},
      {",5", 0.5},    {"5,", 5},      {"+7", 7},          {"1E3", 1000}};
  for (const auto& [text, number] : numbers) EXPECT_EQ(ParseNumber(text), number) << text;

  // Grouping is checked, so "12.5,0" fails, as does a point after the comma. Only blanks are
  // trimmed, not the tab in "5\t", and "1e999" is too large for a double.
  for (const char* text : {"", " ", "abc", "1,2,3", "1.2.3", "1,234.5", "12.5,0", "1 2", "-", "+-1",
                           "inf", "nan", "1e999", "0x10", "5\t", "٣"}) {
    EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
  }
}

// A typed number, an empty text and a text that is no number are three cases; the caller says
// what the empty one stands for.
TEST(Numbers, AnEmptyTextIsNoNumberUnlessTheCallerSaysWhatItMeans) {
  EXPECT_EQ(RequireNumber(" 12,5 ", "Box"), 12.5);
  // A half goes to the even neighbour: 2,5 gives 2 here, and 3,5 gives 4 below.
  EXPECT_EQ(RequireInteger("2,5", "Box"), 2);
  for (const char* text : {"", "  ", "abc"}) {
    EXPECT_THROW(RequireNumber(text, "Box"), Error) << text;
    EXPECT_THROW(RequireInteger(text, "Box"), Error) << text;
  }
  EXPECT_EQ(NumberUnlessEmpty(" ", "Box"), std::nullopt);
  EXPECT_EQ(IntegerUnlessEmpty("", "Box"), std::nullopt);
  EXPECT_EQ(NumberUnlessEmpty("-3", "Box"), -3);
  EXPECT_EQ(IntegerUnlessEmpty("3,5", "Box"), 4);
  EXPECT_THROW(NumberUnlessEmpty("abc", "Box"), Error);
  EXPECT_THROW(IntegerUnlessEmpty("1e12", "Box"), Error);
}

TEST(Numbers, MasksRoundAwayFromZeroAndWholeNumbersToEven) {
  EXPECT_EQ(Format(12.5, "0000.00"), "0012,50");
  // As a single, 1.005 lies slightly below the half, so cutting its exact binary value to two
  // places would give 1,00. The result needs rounding from the decimal form.
  EXPECT_EQ(Format(1.005f, "0.00"), "1,01");
  EXPECT_EQ(Format(2.5, "00"), "03");
  EXPECT_EQ(Format(-2.5, "00"), "-03");
  // The mask sets a least width, not a limit: rounding carries 99.95 to 100,0, one digit more than
  // the mask has. A minus is also added on top, but not to a value that rounds to zero.
  EXPECT_EQ(Format(99.95, "00.0"), "100,0");
  EXPECT_EQ(Format(-0.004, "0.00"), "0,00");
  EXPECT_EQ(Format(7, "00000"), "00007");
  EXPECT_EQ(Format(0, "000"), "000");
  EXPECT_EQ(Format(123456, "000"), "123456");
  EXPECT_EQ(Format(-7, "000"), "-007");
  EXPECT_EQ(Format(std::numeric_limits<int>::max(), "0"), "2147483647");

  EXPECT_EQ(RoundToEven(2.5), 2);
  EXPECT_EQ(RoundToEven(3.5), 4);
  // The result is an int, and 3e9 is above its largest value, 2147483647.
  EXPECT_EQ(RoundToEven(3e9), std::nullopt);
}

TEST(Numbers, WholeNumbersShowAsTheyAre) {
  using Limits = std::numeric_limits<int>;
  for (const int number : {0, 7, -7, 1000, Limits::max(), Limits::min()}) {
    EXPECT_EQ(NumberText(number), QString::number(number));
  }
}

TEST(Numbers, SinglesShowInTheirShortestForm) {
  // Widened to a double, this single would show as 0,800000011920929, so singles need a conversion
  // of their own.
  EXPECT_EQ(NumberText(0.8f), "0,8");
  EXPECT_EQ(NumberText(6000.0f), "6000");
  EXPECT_EQ(NumberText(-0.0), "0");
  EXPECT_EQ(Value(1.0837f).ToText(), "1,0837");
}

TEST(Texts, CountCharactersAndKeepAccents) {
  // The emoji takes two UTF-16 units, so the QString has a size of 5 while Len counts 4. Positions
  // in Mid start at 1.
  const QString text = "α😀βγ";
  EXPECT_EQ(Len(text), 4);
  EXPECT_EQ(Mid(text, 2, 2), "😀β");
  EXPECT_EQ(Right(text, 3), "😀βγ");
  EXPECT_EQ(Mid(text, 9, 2), "");
  EXPECT_EQ(Trim("  \ta b\n "), "\ta b\n");
  // The final sigma becomes a plain capital one; ΐ and ß have no single capital letter and stay.
  EXPECT_EQ(UCase("θύρας ΐß"), "ΘΎΡΑΣ ΐß");
}

TEST(Texts, CompareInDictionaryOrderWithoutCase) {
  EXPECT_TRUE(EqualNoCase(u"Οδηγός", u"ΟΔΗΓΌΣ"));
  EXPECT_FALSE(EqualNoCase(u"οδηγός", u"οδηγος"));
  // By code point ή comes before β, so only an alphabetical comparison gives this order.
  EXPECT_GT(CompareNoCase(u"ήλος", u"βίδα"), 0);
  EXPECT_LT(CompareNoCase(u"ab", u"AB1"), 0);
}

TEST(Texts, SortKeysOrderAsTheComparisonDoesWhereTheyDiffer) {
  // The keys hold eight UTF-16 units, so texts alike in those are compared further.
  const QStringList texts = {"",
                             "a",
                             "A",
                             "ab",
                             "AB1",
                             "abcdefgh",
                             "ABCDEFGHI",
                             "abcdefgi",
                             "abcdefgh1",
                             "ήλος",
                             "Ηλος",
                             "ηλοσ",
                             "βίδα",
                             "ΒΙΔΑ",
                             "P01-12345",
                             "p01-12344",
                             "P01-1234",
                             "Ϊ",
                             "😀a",
                             "😀b",
                             "ÿ",
                             "z",
                             QString("ab") + QChar(0)};
  for (const QString& left : texts) {
    for (const QString& right : texts) {
      const NoCaseSortKey a = NoCaseSortKeyOf(left);
      const NoCaseSortKey b = NoCaseSortKeyOf(right);
      // Equal keys decide nothing: "abcdefgh" and "ABCDEFGHI" agree in their first eight units,
      // and the full comparison has to settle them.
      if (a == b) continue;
      EXPECT_EQ(a < b, CompareNoCase(left, right) < 0)
          << left.toStdString() << " / " << right.toStdString();
    }
  }
  EXPECT_EQ(NoCaseSortKeyOf(u"Βίδα 1"), NoCaseSortKeyOf(u"ΒΙΔΑ 1"));
}

// The search looks at long texts in blocks, so a control character must be found wherever it falls
// in one, and the line breaks and the allowed ones passed over in each.
TEST(Texts, FindTheFirstControlCharacterWhereverItIs) {
  for (const qsizetype size : {1, 15, 16, 17, 40}) {
    for (qsizetype place = 0; place < size; ++place) {
      for (const char16_t control : {u'\0', u'\t', u'\x1F', u'\x7F'}) {
        const QString allowed(1, QChar(control));
        QString text(size, u'\r');
        text[place] = control;
        EXPECT_EQ(FindControlCharacter(text), place) << size << ' ' << place;
        EXPECT_EQ(FindControlCharacter(text, allowed), -1) << size << ' ' << place;
        // When place is the last position, this overwrites the allowed character; otherwise the
        // search must pass that one and go on. Either way the answer is size - 1.
        text[size - 1] = u'\x1E';
        EXPECT_EQ(FindControlCharacter(text, allowed), size - 1);
      }
    }
  }
  EXPECT_EQ(FindControlCharacter(QString(100, u'\n') + "Ω ~@"), -1);
  EXPECT_EQ(FindControlCharacter(u""), -1);
}

TEST(Slots, NothingThatWouldShiftTheTextIsWritten) {
  // The text is trimmed and filled up with "@" to three characters, the emoji counting as one.
  // 99.94 rounds to 99,9, and the final 1 is the flag.
  EXPECT_EQ(SlotWriter().Text(" 😀 ", 3, "a").Number(99.94, "00.0", "b").Flag(true).Packed(),
            "😀@@99,91");
  // The minus takes the place of a digit, so three places hold -99 to 999.
  EXPECT_EQ(SlotWriter().SignedNumber(-5, "000", "a").SignedNumber(999, "000", "a").Packed(),
            "-05999");
  EXPECT_THROW(SlotWriter().Text("abcd", 3, "a"), Error);
  // It is the rounded value that must fit: 99.95 becomes 100,0, which is five characters for four
  // places.
  EXPECT_THROW(SlotWriter().Number(99.95, "00.0", "a"), Error);
  EXPECT_THROW(SlotWriter().Number(-1, "000", "a"), Error);
  EXPECT_THROW(SlotWriter().SignedNumber(-100, "000", "a"), Error);
  EXPECT_THROW(SlotWriter().Number(INFINITY, "0000.00", "a"), Error);
  EXPECT_THROW(SlotWriter().SignedNumber(NAN, "000", "a"), Error);
}

TEST(Slots, WhatIsMissingOrUnreadableReadsAsNothing) {
  SlotReader slots("😀@@xx12,51");
  EXPECT_EQ(slots.Text(3), "😀");
  // Unreadable characters still use up their slot, so the number after "xx" is read from the right
  // place.
  EXPECT_EQ(slots.Integer("00"), 0);
  EXPECT_EQ(slots.Number("00.0"), 12.5);
  EXPECT_TRUE(slots.Flag());
  EXPECT_FALSE(slots.Flag());
  EXPECT_EQ(slots.Text(5), "");
}

TEST(Slots, DigitsAloneReadAsAnyOtherNumber) {
  SlotReader slots("007 12-3xx+561234567890123456789007");
  EXPECT_EQ(slots.Integer("000"), 7);
  EXPECT_EQ(slots.Integer("000"), 12);  // the blank is trimmed, as in a typed number
  EXPECT_EQ(slots.Integer("00"), -3);
  EXPECT_EQ(slots.Number("00"), 0);
  EXPECT_EQ(slots.Integer("000"), 56);
  // Twenty digits exceed a signed 64-bit integer, so a quick way through digits must not overflow
  // here.
  EXPECT_EQ(slots.Number(std::string(20, '0')), 12345678901234567890.0);
  EXPECT_EQ(slots.Integer("00000"), 7);  // cut short by the end
}

TEST(Errors, TranslateTheirKeysButNotTheirData) {
  // The "%2" inside the first value must survive, so the values cannot be filled in one after the
  // other. The "~" marks a value that is itself a key to translate.
  const Error error("%1 and %2", {"50%2", "~key"});
  EXPECT_EQ(error.Message([](const QString& key) { return "<" + key + ">"; }), "<50%2 and <key>>");
}

}  // namespace
}  // namespace lumivar
