/*
 * Turns small arrays of names, flags, counts and prices into single texts of fixed-width slots and
 * back. Each pair of functions shares its slot widths and order, with no separators, so a change
 * on one side needs the same on the other. Many readers first check the length and give a default
 * for a text that is too short. Some writers add zeros at the end, which the matching readers
 * leave unread.
 */
#include "mechanisms/mechanism_formats.h"

#include "platform/values/number.h"
#include "platform/values/slots.h"
#include "platform/values/text.h"
#include "platform/values/value.h"

namespace lumivar {
namespace {

constexpr std::string_view kPiecesMask = "000";
constexpr std::string_view kPriceMask = "0000000.00";
constexpr std::string_view kExtraPiecesMask = "00";
// These limits are the least length at which a text is read at all, not its full length: six mode
// counts are written as 20 characters, yet 10 are enough to be read.
constexpr int kShortestCategoryPieces = 20;
constexpr int kShortestModePieces = 10;
constexpr int kShortestGapAxisClasses = 5;
constexpr int kShortestColourNames = 185;

// The slots have no marks between them, so the reader must be given the same `width`, or every
// text after the first would be cut in the wrong place.
template <size_t count>
QString PackTexts(const std::array<QString, count>& texts, int width, const QString& field) {
  SlotWriter packed;
  for (const QString& text : texts) packed.Text(text, width, field);
  return packed.Packed();
}

template <size_t count>
std::array<QString, count> UnpackTexts(const QString& packed, int width) {
  SlotReader reader(packed);
  std::array<QString, count> texts;
  for (QString& text : texts) text = reader.Text(width);
  return texts;
}

template <size_t count>
QString PackFlags(const std::array<bool, count>& flags) {
  SlotWriter packed;
  for (const bool flag : flags) packed.Flag(flag);
  return packed.Packed();
}

template <size_t count>
std::array<bool, count> UnpackFlags(const QString& packed) {
  SlotReader reader(packed);
  std::array<bool, count> flags;
  for (bool& flag : flags) flag = reader.Flag();
  return flags;
}

template <size_t count>
QString PackCounts(const std::array<int, count>& counts, std::string_view mask,
                   const SlotNames& fields) {
  SlotWriter packed;
  // The slot number picks both the count and its field name, so `fields` must answer for 0 to
  // `count` - 1.
  for (int slot = 0; slot < static_cast<int>(count); ++slot) {
    packed.Number(counts[slot], mask, fields(slot));
  }
  return packed.Packed();
}

// Gives every slot the same field name, which lets the overloads that take one name use those that
// take a name for each slot.
SlotNames Alike(const QString& field) {
  return [field](int) { return field; };
}

template <size_t count>
std::array<int, count> UnpackCounts(const QString& packed, std::string_view mask) {
  SlotReader reader(packed);
  std::array<int, count> counts;
  for (int& number : counts) number = reader.Integer(mask);
  return counts;
}

}  // namespace

QString PackCompanyNames(const CompanyNames& names, const QString& field) {
  return PackTexts(names, kCompanyNameWidth, field);
}

CompanyNames UnpackCompanyNames(const QString& packed) {
  return UnpackTexts<7>(packed, kCompanyNameWidth);
}

QString PackColourNames(const ColourNames& names, const QString& field) {
  return PackTexts(names, kColourNameWidth, field);
}

ColourNames UnpackColourNames(const QString& packed) {
  // A text too short to hold the names gives this one as the first and leaves the other nine
  // empty.
  if (Len(packed) < kShortestColourNames) return {"Λευκοί"};
  return UnpackTexts<10>(packed, kColourNameWidth);
}

QString PackProductKinds(const ProductKinds& kinds) { return PackFlags(kinds); }

ProductKinds UnpackProductKinds(const QString& packed) {
  // Without a full set of three flags every kind counts as chosen; likewise for the two profile
  // materials below.
  if (Len(packed) < 3) return {true, true, true};
  return UnpackFlags<3>(packed);
}

QString PackProfileMaterials(const ProfileMaterials& materials) { return PackFlags(materials); }

ProfileMaterials UnpackProfileMaterials(const QString& packed) {
  if (Len(packed) < 2) return {true, true};
  return UnpackFlags<2>(packed);
}

// One digit for each mark: opening mode 1, closing mode 2 and `var_const` 0 make "120".
QString PackCompanyMarks(const CompanyMarks& marks) {
  return SlotWriter()
      .Number(marks.opening_mode, "0", "~Onomasies tropon anoigmatos 2ou fyllou")
      .Number(marks.closing_mode, "0", "~Syromena kleisimo tropoi")
      .Number(marks.var_const, "0", "Var")
      .Packed();
}

CompanyMarks UnpackCompanyMarks(const QString& packed) {
  if (Len(packed) < 3) return {};
  SlotReader reader(packed);
  // The braces guarantee that the three reads run from left to right; as arguments in parentheses
  // their order would not be fixed.
  return {reader.Integer("0"), reader.Integer("0"), reader.Integer("0")};
}

// Seven flags and three zeros make the ten characters that `UnpackStrikePlateFlags` asks for
// before it reads the seven.
QString PackStrikePlateFlags(const StrikePlateFlags& flags) { return PackFlags(flags) + "000"; }

StrikePlateFlags UnpackStrikePlateFlags(const QString& packed) {
  if (Len(packed) < 10) return {};
  return UnpackFlags<7>(packed);
}

QString PackCategoryPieces(const CategoryPieces& pieces, const SlotNames& fields) {
  return PackCounts(pieces, kPiecesMask, fields) + QString(9, '0');
}

QString PackCategoryPieces(const CategoryPieces& pieces, const QString& field) {
  return PackCategoryPieces(pieces, Alike(field));
}

CategoryPieces UnpackCategoryPieces(const QString& packed) {
  if (Len(packed) < kShortestCategoryPieces) return {};
  return UnpackCounts<kMechanismCategories>(packed, kPiecesMask);
}

// Reads one category without unpacking the rest. Category 15 starts at character 3 * 15 + 1 = 46,
// the same place that the query of the mechanism list tests. A slot that holds no number counts as
// 0.
int CategoryPiecesAt(const QString& packed, int category) {
  if (Len(packed) < kShortestCategoryPieces) return 0;
  return Value(ParseNumber(Mid(packed, 3 * category + 1, 3)).value_or(0)).ToInteger();
}

// Six counts of three digits and two zeros, 20 characters in all.
QString PackModePieces(const ModePieces& pieces, const SlotNames& fields) {
  return PackCounts(pieces, kPiecesMask, fields) + "00";
}

QString PackModePieces(const ModePieces& pieces, const QString& field) {
  return PackModePieces(pieces, Alike(field));
}

ModePieces UnpackModePieces(const QString& packed) {
  if (Len(packed) < kShortestModePieces) return {};
  return UnpackCounts<6>(packed, kPiecesMask);
}

// Has the slot layout of the mode pieces, with 1 for a served mode and 0 for another, so modes
// served, not served begin with "001000".
QString PackClosingModes(const ClosingModes& served) {
  SlotWriter packed;
  for (const bool mode : served) packed.Literal(mode ? "001" : "000");
  return packed.Literal("00").Packed();
}

ClosingModes UnpackClosingModes(const QString& packed) {
  ClosingModes served = {};
  if (Len(packed) < kShortestModePieces) return served;
  SlotReader reader(packed);
  for (bool& mode : served) {
    const std::optional<double> number = reader.TryNumber(kPiecesMask);
    // Only an exact 1 means served, so "002" does not; a slot from which no number can be had
    // counts as served. A text under the least length never gets here and serves no mode.
    mode = !number || *number == 1;
  }
  return served;
}

QString PackGapAxisClasses(const GapAxisClasses& classes) { return PackFlags(classes) + "0000"; }

GapAxisClasses UnpackGapAxisClasses(const QString& packed) {
  GapAxisClasses classes = {};
  if (Len(packed) < kShortestGapAxisClasses) return classes;
  SlotReader reader(packed);
  for (bool& flag : classes) {
    const QString character = reader.Raw(1);
    // Once the text is long enough to be read, a class beyond its end counts as set, and so does
    // "1"; any other character clears it.
    flag = character.isEmpty() || character == u'1';
  }
  return classes;
}

QString PackVariantCodes(const VariantCodes& codes, const QString& field) {
  return PackTexts(codes, kVariantCodeWidth, field);
}

// No length is checked here or in the two readers below, so what a short text gives is up to
// `SlotReader`.
VariantCodes UnpackVariantCodes(const QString& packed) {
  return UnpackTexts<kColourVariants>(packed, kVariantCodeWidth);
}

QString PackVariantPrices(const VariantPrices& prices, const QString& field) {
  // Each price takes the ten characters of the mask, seven digits before the point and two after
  // it, so the second price starts at character 11.
  SlotWriter packed;
  for (const double price : prices) packed.Number(price, kPriceMask, field);
  return packed.Packed();
}

VariantPrices UnpackVariantPrices(const QString& packed) {
  SlotReader reader(packed);
  VariantPrices prices;
  for (double& price : prices) price = reader.Number(kPriceMask);
  return prices;
}

// Two digits for each of the 13 members, 26 characters without zeros added at the end; the counts
// of categories and modes take three digits, so the masks cannot be exchanged.
QString PackMemberExtraPieces(const MemberExtraPieces& pieces, const SlotNames& fields) {
  return PackCounts(pieces, kExtraPiecesMask, fields);
}

QString PackMemberExtraPieces(const MemberExtraPieces& pieces, const QString& field) {
  return PackMemberExtraPieces(pieces, Alike(field));
}

MemberExtraPieces UnpackMemberExtraPieces(const QString& packed) {
  return UnpackCounts<kGroupMembers>(packed, kExtraPiecesMask);
}

}  // namespace lumivar
