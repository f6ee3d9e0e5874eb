#pragma once

#include <QString>
#include <array>
#include <functional>

// The packed texts of the mechanism tables. Each is read and written here on SlotReader and
// SlotWriter; the screens only see the values.

namespace lumivar {

// Of a mechanism company (`M_Etairies`).

/// `TropoiOnoma`, `VWVari`, `SyrKleisimo` and `AddText1`: seven names of 30 characters.
using CompanyNames = std::array<QString, 7>;
constexpr int kCompanyNameWidth = 30;
QString PackCompanyNames(const CompanyNames& names, const QString& field);
/// A name beyond the end of the text is empty.
CompanyNames UnpackCompanyNames(const QString& packed);

/// `Xromata`: ten colour names of 20 characters. A text shorter than 185 characters reads as the
/// first colour "Λευκοί" alone, as the suite's other programs read it.
using ColourNames = std::array<QString, 10>;
constexpr int kColourNameWidth = 20;
QString PackColourNames(const ColourNames& names, const QString& field);
ColourNames UnpackColourNames(const QString& packed);

/// `Kolisi1`: sliding, louvred-shutter hinges, folding doors. A text shorter than three characters
/// reads as all three set, as the louvred-shutter screens read it.
using ProductKinds = std::array<bool, 3>;
QString PackProductKinds(const ProductKinds& kinds);
ProductKinds UnpackProductKinds(const QString& packed);

/// `AddText2`: PVC, aluminium. Shorter than two characters reads as both set.
using ProfileMaterials = std::array<bool, 2>;
QString PackProfileMaterials(const ProfileMaterials& materials);
ProfileMaterials UnpackProfileMaterials(const QString& packed);

/// `AddText3`: three digits. Shorter than three characters reads as "000".
struct CompanyMarks {
  int opening_mode = 0;  ///< 0 none, 1 to 7
  int closing_mode = 0;  ///< 0 none, 1 to 7
  int var_const = 0;     ///< 0 "Var", 1 "Const"
  bool operator==(const CompanyMarks&) const = default;
};
QString PackCompanyMarks(const CompanyMarks& marks);
CompanyMarks UnpackCompanyMarks(const QString& packed);

/// `OxiAntMpiniou`: a flag for each of the seven opening modes, then "000". Shorter than ten
/// characters reads as no flag.
using StrikePlateFlags = std::array<bool, 7>;
QString PackStrikePlateFlags(const StrikePlateFlags& flags);
StrikePlateFlags UnpackStrikePlateFlags(const QString& packed);

// Of a hinged or sliding mechanism (`My_Mixanismoi`, `My_SyMixanismoi`).

/// `Temaxia`: the pieces of the 17 categories, "000" each, then nine "0". A text shorter than 20
/// characters reads as no pieces; a slot beyond the end or that holds no number as 0.
constexpr int kMechanismCategories = 17;
/// The category that the lists use for all of them together.
constexpr int kAllCategories = 14;
using CategoryPieces = std::array<int, kMechanismCategories>;
/// What a refusal calls each slot: the name of its box.
using SlotNames = std::function<QString(int slot)>;
QString PackCategoryPieces(const CategoryPieces& pieces, const SlotNames& fields);
QString PackCategoryPieces(const CategoryPieces& pieces, const QString& field);
CategoryPieces UnpackCategoryPieces(const QString& packed);
/// One slot of it, read the same way, for lists that look at many rows.
int CategoryPiecesAt(const QString& packed, int category);

/// `TemaxiaGiaF2`: six slots "000", then "00". Shorter than ten characters reads as zeros.
using ModePieces = std::array<int, 6>;
QString PackModePieces(const ModePieces& pieces, const SlotNames& fields);
QString PackModePieces(const ModePieces& pieces, const QString& field);
ModePieces UnpackModePieces(const QString& packed);

/// The same slots on a sliding mechanism: whether it serves each of the first six closing modes,
/// as "001" or "000". A slot that holds no number reads as served.
using ClosingModes = std::array<bool, 6>;
QString PackClosingModes(const ClosingModes& served);
ClosingModes UnpackClosingModes(const QString& packed);

/// `ProfilKatig`: a flag for each `GapAxisClass`, then "0000". A text shorter than five characters
/// reads as no class; a flag missing at the end as set.
using GapAxisClasses = std::array<bool, 6>;
QString PackGapAxisClasses(const GapAxisClasses& classes);
GapAxisClasses UnpackGapAxisClasses(const QString& packed);

/// `XRKodikos` and `XRStore` (ten slots of 20, filled with "@") and `XRAxia` (ten "0000000.00").
constexpr int kColourVariants = 10;
constexpr int kVariantCodeWidth = 20;
using VariantCodes = std::array<QString, kColourVariants>;
using VariantPrices = std::array<double, kColourVariants>;
QString PackVariantCodes(const VariantCodes& codes, const QString& field);
VariantCodes UnpackVariantCodes(const QString& packed);
QString PackVariantPrices(const VariantPrices& prices, const QString& field);
VariantPrices UnpackVariantPrices(const QString& packed);
/// The largest price that a variant slot holds, which the mechanism's own price repeats.
constexpr double kLargestVariantPrice = 9'999'999.99;

// Of a mechanism group (`My_MixOmades`).

/// `ExtraTem`: the extra pieces of the 13 members, "00" each. A slot beyond the end reads as 0.
constexpr int kGroupMembers = 13;
using MemberExtraPieces = std::array<int, kGroupMembers>;
QString PackMemberExtraPieces(const MemberExtraPieces& pieces, const SlotNames& fields);
QString PackMemberExtraPieces(const MemberExtraPieces& pieces, const QString& field);
MemberExtraPieces UnpackMemberExtraPieces(const QString& packed);

}  // namespace lumivar
