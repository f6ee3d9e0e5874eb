/*
 * Checks, with no database or screen, the functions that pack lists into texts of fixed width and
 * unpack them: short texts read as defaults, written ones have the full width, and what does not
 * fit throws an Error.
 */
#include "mechanisms/mechanism_formats.h"

#include <gtest/gtest.h>

#include "platform/values/error.h"

namespace lumivar {
namespace {

TEST(MechanismFormats, ReadShortTextsAsTheirDefaults) {
  EXPECT_EQ(UnpackCompanyNames(""), CompanyNames());
  // A name takes 30 characters. The second here has 15, a Β, two fillers and twelve Γ, and the
  // fillers drop out.
  const CompanyNames names =
      UnpackCompanyNames(QString("Α").repeated(30) + "Β" + "@@" + QString(u'Γ').repeated(12));
  EXPECT_EQ(names[0], QString("Α").repeated(30));
  EXPECT_EQ(names[1], "Β" + QString(u'Γ').repeated(12));
  EXPECT_EQ(names[2], "");

  EXPECT_EQ(UnpackColourNames(QString(184, 'x')), ColourNames({"Λευκοί"}));
  // 190 characters leave 10 for the tenth colour, 190 - 9 * 20, and that is enough for the text to
  // be read.
  EXPECT_EQ(UnpackColourNames(QString(190, 'x'))[9], QString(10, 'x'));
  EXPECT_EQ(UnpackProductKinds("01"), ProductKinds({true, true, true}));
  EXPECT_EQ(UnpackProductKinds("010"), ProductKinds({false, true, false}));
  EXPECT_EQ(UnpackProfileMaterials("1"), ProfileMaterials({true, true}));
  EXPECT_EQ(UnpackProfileMaterials("01"), ProfileMaterials({false, true}));
  EXPECT_EQ(UnpackCompanyMarks("5"), CompanyMarks());
  EXPECT_EQ(UnpackCompanyMarks("301"), CompanyMarks({3, 0, 1}));
  EXPECT_EQ(UnpackStrikePlateFlags("111111111"), StrikePlateFlags());
}

TEST(MechanismFormats, WriteFullWidthsAndRefuseWhatDoesNotFit) {
  EXPECT_EQ(PackCompanyNames({}, "names"), QString(210, '@'));
  EXPECT_EQ(PackColourNames({}, "colours"), QString(200, '@'));
  EXPECT_EQ(PackCompanyMarks({2, 3, 1}), "231");
  EXPECT_EQ(PackStrikePlateFlags({true}), "1000000000");
  EXPECT_THROW(PackCompanyNames({QString(31, 'a')}, "names"), Error);
  EXPECT_THROW(PackCategoryPieces({1000}, "pieces"), Error);
  EXPECT_EQ(PackCategoryPieces({}, "pieces"), QString(60, '0'));
  EXPECT_EQ(PackModePieces({}, "pieces"), QString(20, '0'));
  EXPECT_EQ(PackGapAxisClasses({true, true, true, true, true, true}), "1111110000");
  EXPECT_EQ(PackVariantPrices({12.5}, "prices"), "0000012,50" + QString("0000000,00").repeated(9));
  // Seven digits before the comma are the limit; ten million has eight.
  EXPECT_THROW(PackVariantPrices({10'000'000}, "prices"), Error);
}

TEST(MechanismFormats, ReadPiecesAndClassesSlotBySlot) {
  EXPECT_EQ(UnpackCategoryPieces(QString(19, '1')), CategoryPieces());
  // 30 characters are ten slots of three digits, so category 16 lies past the end and reads 0.
  const CategoryPieces pieces = UnpackCategoryPieces("002010" + QString(24, '0'));
  EXPECT_EQ(pieces[0], 2);
  EXPECT_EQ(pieces[1], 10);
  EXPECT_EQ(pieces[16], 0);
  EXPECT_EQ(UnpackModePieces("001002003"), ModePieces());
  EXPECT_EQ(UnpackModePieces("001002003004"), ModePieces({1, 2, 3, 4, 0, 0}));

  EXPECT_EQ(UnpackGapAxisClasses("1111"), GapAxisClasses());
  EXPECT_EQ(UnpackGapAxisClasses("10110"), GapAxisClasses({true, false, true, true, false, true}));

  // Mode i, counted from 0, has its mark at index 3 * i + 2: modes 0 and 2 give 2 and 8.
  EXPECT_EQ(PackClosingModes({true, false, true, false, false, false}), "00100000100000000000");
  EXPECT_EQ(UnpackClosingModes("000000000"), ClosingModes());
  // Twelve characters cover four modes; the last two are missing and count as set.
  EXPECT_EQ(UnpackClosingModes("000000000000"),
            ClosingModes({false, false, false, false, true, true}));
  // A 1 counts as set, whereas the 2 of mode 0 reads as false.
  EXPECT_EQ(UnpackClosingModes("00200100100000000000"),
            ClosingModes({false, true, true, false, false, false}));
  EXPECT_EQ(UnpackMemberExtraPieces("0307"), MemberExtraPieces({3, 7}));
}

}  // namespace
}  // namespace lumivar
