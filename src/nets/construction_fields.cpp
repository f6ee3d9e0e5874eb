/*
 * Describes the settings of the eleven net construction types as one constant table that ties a
 * database column to the control that edits it. A row holds the type, the column, the control's
 * name, the kind of value, the source of the choices, the caption and, for the limits, boxes and
 * side plates of types 1 to 3, a number from 1 to 4 that groups the three belonging together. Only
 * `kReference` rows have a source; the other kinds carry `kNone`. Callers walk the rows through
 * `NetFields` and use `OptionCount` and `OptionName` where a field is edited by a group of option
 * buttons.
 */
#include "nets/construction_fields.h"

#include <array>

namespace lumivar {
namespace {

// clang-format off
constexpr NetField kFields[] = {
    // type 1
    {1, "sx1_Mexri1", "Text1(0)", NetFieldKind::kLimit, NetSource::kNone, "~Elaxisto", 1},
    {1, "sx1_Kouti1_ID", "Combo2(0)", NetFieldKind::kReference, NetSource::kBoxes, "~Kouti", 1},
    {1, "sx1_Plai1_ID", "Combo3(0)", NetFieldKind::kReference, NetSource::kSidePlates, "~Plaina", 1},
    {1, "sx1_Mexri2", "Text1(1)", NetFieldKind::kLimit, NetSource::kNone, "~Elaxisto", 2},
    {1, "sx1_Kouti2_ID", "Combo2(1)", NetFieldKind::kReference, NetSource::kBoxes, "~Kouti", 2},
    {1, "sx1_Plai2_ID", "Combo3(1)", NetFieldKind::kReference, NetSource::kSidePlates, "~Plaina", 2},
    {1, "sx1_Mexri3", "Text1(2)", NetFieldKind::kLimit, NetSource::kNone, "~Elaxisto", 3},
    {1, "sx1_Kouti3_ID", "Combo2(2)", NetFieldKind::kReference, NetSource::kBoxes, "~Kouti", 3},
    {1, "sx1_Plai3_ID", "Combo3(2)", NetFieldKind::kReference, NetSource::kSidePlates, "~Plaina", 3},
    {1, "sx1_Mexri4", "Text1(3)", NetFieldKind::kLimit, NetSource::kNone, "~Elaxisto", 4},
    {1, "sx1_Kouti4_ID", "Combo2(8)", NetFieldKind::kReference, NetSource::kBoxes, "~Kouti", 4},
    {1, "sx1_Plai4_ID", "Combo3(3)", NetFieldKind::kReference, NetSource::kSidePlates, "~Plaina", 4},
    {1, "sx1_Kanali_ID", "Combo2(3)", NetFieldKind::kReference, NetSource::kGuides, "~Kanalia"},
    {1, "sx1_Kato_ID", "Combo2(4)", NetFieldKind::kReference, NetSource::kSills, "~Katokasi"},
    {1, "sx1_Terma_ID", "Combo2(5)", NetFieldKind::kReference, NetSource::kEndProfiles, "~Termatiko"},
    {1, "sx1_Axonas_ID", "Combo2(6)", NetFieldKind::kReference, NetSource::kAxles, "~Axonas"},
    {1, "sx1_Pani_ID", "Combo2(7)", NetFieldKind::kReference, NetSource::kMeshes, "~Sita"},
    // type 2
    {2, "sx2_Mexri1", "Text2(0)", NetFieldKind::kLimit, NetSource::kNone, "~Elaxisto", 1},
    {2, "sx2_Kouti1_ID", "Combo4(0)", NetFieldKind::kReference, NetSource::kBoxes, "~Kouti", 1},
    {2, "sx2_Plai1_ID", "Combo5(0)", NetFieldKind::kReference, NetSource::kSidePlates, "~Plaina", 1},
    {2, "sx2_Mexri2", "Text2(1)", NetFieldKind::kLimit, NetSource::kNone, "~Elaxisto", 2},
    {2, "sx2_Kouti2_ID", "Combo4(1)", NetFieldKind::kReference, NetSource::kBoxes, "~Kouti", 2},
    {2, "sx2_Plai2_ID", "Combo5(1)", NetFieldKind::kReference, NetSource::kSidePlates, "~Plaina", 2},
    {2, "sx2_Mexri3", "Text2(2)", NetFieldKind::kLimit, NetSource::kNone, "~Elaxisto", 3},
    {2, "sx2_Kouti3_ID", "Combo4(2)", NetFieldKind::kReference, NetSource::kBoxes, "~Kouti", 3},
    {2, "sx2_Plai3_ID", "Combo5(2)", NetFieldKind::kReference, NetSource::kSidePlates, "~Plaina", 3},
    {2, "sx2_Mexri4", "Text2(3)", NetFieldKind::kLimit, NetSource::kNone, "~Elaxisto", 4},
    {2, "sx2_Kouti4_ID", "Combo4(10)", NetFieldKind::kReference, NetSource::kBoxes, "~Kouti", 4},
    {2, "sx2_Plai4_ID", "Combo5(3)", NetFieldKind::kReference, NetSource::kSidePlates, "~Plaina", 4},
    {2, "sx2_Kanali_ID", "Combo4(3)", NetFieldKind::kReference, NetSource::kGuides, "~Kanali pano"},
    {2, "sx2_Kanali1_ID", "Combo4(11)", NetFieldKind::kReference, NetSource::kGuides, "~Kanali pano anasikomeno"},
    {2, "sx2_Kanali2_ID", "Combo4(8)", NetFieldKind::kReference, NetSource::kGuides, "~Kanali kato"},
    {2, "sx2_Kanali3_ID", "Combo4(9)", NetFieldKind::kReference, NetSource::kGuides, "~Kanali kato anasikomeno"},
    {2, "sx2_Kato_ID", "Combo4(4)", NetFieldKind::kReference, NetSource::kSills, "~Katokasi"},
    {2, "sx2_Terma_ID", "Combo4(5)", NetFieldKind::kReference, NetSource::kEndProfiles, "~Termatiko"},
    {2, "sx2_Axonas_ID", "Combo4(6)", NetFieldKind::kReference, NetSource::kAxles, "~Axonas"},
    {2, "sx2_Pani_ID", "Combo4(7)", NetFieldKind::kReference, NetSource::kMeshes, "~Sita"},
    // type 3
    {3, "sx3_Mexri1", "Text3(0)", NetFieldKind::kLimit, NetSource::kNone, "~Elaxisto", 1},
    {3, "sx3_Kouti1_ID", "Combo6(0)", NetFieldKind::kReference, NetSource::kBoxes, "~Kouti", 1},
    {3, "sx3_Plai1_ID", "Combo7(0)", NetFieldKind::kReference, NetSource::kSidePlates, "~Plaina", 1},
    {3, "sx3_Mexri2", "Text3(1)", NetFieldKind::kLimit, NetSource::kNone, "~Elaxisto", 2},
    {3, "sx3_Kouti2_ID", "Combo6(1)", NetFieldKind::kReference, NetSource::kBoxes, "~Kouti", 2},
    {3, "sx3_Plai2_ID", "Combo7(1)", NetFieldKind::kReference, NetSource::kSidePlates, "~Plaina", 2},
    {3, "sx3_Mexri3", "Text3(2)", NetFieldKind::kLimit, NetSource::kNone, "~Elaxisto", 3},
    {3, "sx3_Kouti3_ID", "Combo6(2)", NetFieldKind::kReference, NetSource::kBoxes, "~Kouti", 3},
    {3, "sx3_Plai3_ID", "Combo7(2)", NetFieldKind::kReference, NetSource::kSidePlates, "~Plaina", 3},
    {3, "sx3_Mexri4", "Text3(3)", NetFieldKind::kLimit, NetSource::kNone, "~Elaxisto", 4},
    {3, "sx3_Kouti4_ID", "Combo6(10)", NetFieldKind::kReference, NetSource::kBoxes, "~Kouti", 4},
    {3, "sx3_Plai4_ID", "Combo7(3)", NetFieldKind::kReference, NetSource::kSidePlates, "~Plaina", 4},
    {3, "sx3_Kanali_ID", "Combo6(3)", NetFieldKind::kReference, NetSource::kGuides, "~Kanali pano"},
    {3, "sx3_Kanali1_ID", "Combo6(11)", NetFieldKind::kReference, NetSource::kGuides, "~Kanali pano anasikomeno"},
    {3, "sx3_Kanali2_ID", "Combo6(8)", NetFieldKind::kReference, NetSource::kGuides, "~Kanali kato"},
    {3, "sx3_Kanali3_ID", "Combo6(9)", NetFieldKind::kReference, NetSource::kGuides, "~Kanali kato anasikomeno"},
    {3, "sx3_Kato_ID", "Combo6(4)", NetFieldKind::kReference, NetSource::kSills, "~Katokasi"},
    {3, "sx3_Terma_ID", "Combo6(5)", NetFieldKind::kReference, NetSource::kEndProfiles, "~Termatiko"},
    {3, "sx3_Axonas_ID", "Combo6(6)", NetFieldKind::kReference, NetSource::kAxles, "~Axonas"},
    {3, "sx3_Pani_ID", "Combo6(7)", NetFieldKind::kReference, NetSource::kMeshes, "~Sita"},
    // type 4
    {4, "sx4_Kasa_ID", "Combo8(0)", NetFieldKind::kReference, NetSource::kFrames, "~Kasa"},
    {4, "sx4_Pixaki_ID", "Combo8(2)", NetFieldKind::kReference, NetSource::kGlazingBeads, "~Pixaki"},
    {4, "sx4_Pani_ID", "Combo8(7)", NetFieldKind::kReference, NetSource::kMeshes, "~Sita"},
    {4, "sx4_Skato_ID", "Option3", NetFieldKind::kFixedCorner, NetSource::kNone, "~Kasa"},
    // type 5
    {5, "sx5_Kasa_ID", "Combo9(0)", NetFieldKind::kReference, NetSource::kFrames, "~Kasa"},
    {5, "sx5_Fyllo_ID", "Combo9(1)", NetFieldKind::kReference, NetSource::kSashes, "~Fyllo"},
    {5, "sx5_Pixaki_ID", "Combo9(2)", NetFieldKind::kReference, NetSource::kGlazingBeads, "~Pixaki"},
    {5, "sx5_Taf_ID", "Combo9(4)", NetFieldKind::kReference, NetSource::kMullions, "~Taf"},
    {5, "sx5_TafMETA", "Text4", NetFieldKind::kThreshold, NetSource::kNone, "~Meta apo"},
    {5, "sx5_Pani_ID", "Combo9(7)", NetFieldKind::kReference, NetSource::kMeshes, "~Sita"},
    {5, "sx5_KasaNormal", "Option1", NetFieldKind::kFrameVariant, NetSource::kNone, "~Kasa"},
    {5, "sx5_GoniaEnosis", "Combo15(0)", NetFieldKind::kCornerJoint, NetSource::kNone, "~Gonia"},
    {5, "sx5_Aeras1", "Text10", NetFieldKind::kClearance, NetSource::kNone, "~Aeras fyllou-kasas"},
    {5, "sx5_Aeras2", "Text11", NetFieldKind::kClearance, NetSource::kNone, "~Aeras fyllou-patoma"},
    // type 6
    {6, "sx6_Kasa_ID", "Combo10(0)", NetFieldKind::kReference, NetSource::kFrames, "~Kasa"},
    {6, "sx6_Fyllo_ID", "Combo10(1)", NetFieldKind::kReference, NetSource::kSashes, "~Fyllo"},
    {6, "sx6_Pixaki_ID", "Combo10(2)", NetFieldKind::kReference, NetSource::kGlazingBeads, "~Pixaki"},
    {6, "sx6_Mpini_ID", "Combo10(3)", NetFieldKind::kReference, NetSource::kMeetingStiles, "~Mpini"},
    {6, "sx6_Taf_ID", "Combo10(4)", NetFieldKind::kReference, NetSource::kMullions, "~Taf"},
    {6, "sx6_TafMETA", "Text5", NetFieldKind::kThreshold, NetSource::kNone, "~Meta apo"},
    {6, "sx6_Pani_ID", "Combo10(7)", NetFieldKind::kReference, NetSource::kMeshes, "~Sita"},
    {6, "sx6_KasaNormal", "Option2", NetFieldKind::kFrameVariant, NetSource::kNone, "Kasa"},
    {6, "sx6_GoniaEnosis", "Combo15(1)", NetFieldKind::kCornerJoint, NetSource::kNone, "~Gonia"},
    {6, "sx6_Aeras1", "Text12", NetFieldKind::kClearance, NetSource::kNone, "~Aeras fyllou-kasas"},
    {6, "sx6_Aeras2", "Text13", NetFieldKind::kClearance, NetSource::kNone, "~Aeras fyllou-patoma"},
    // type 7
    {7, "sx7_Kasa_ID", "Combo11(0)", NetFieldKind::kReference, NetSource::kFrames, "~Kasa"},
    {7, "sx7_Fyllo_ID", "Combo11(1)", NetFieldKind::kReference, NetSource::kSashes, "~Fyllo"},
    {7, "sx7_Pixaki_ID", "Combo11(2)", NetFieldKind::kReference, NetSource::kGlazingBeads, "~Pixaki"},
    {7, "sx7_Taf_ID", "Combo11(4)", NetFieldKind::kReference, NetSource::kMullions, "~Taf"},
    {7, "sx7_TafMETA", "Text6", NetFieldKind::kThreshold, NetSource::kNone, "~Meta apo"},
    {7, "sx7_Pani_ID", "Combo11(7)", NetFieldKind::kReference, NetSource::kMeshes, "~Sita"},
    {7, "sx7_GoniaEnosis", "Combo15(2)", NetFieldKind::kCornerJoint, NetSource::kNone, "~Gonia"},
    {7, "sx7_Aeras1", "Text14", NetFieldKind::kClearance, NetSource::kNone, "~Patima fyllou"},
    // type 8
    {8, "sx8_Kasa_ID", "Combo12(0)", NetFieldKind::kReference, NetSource::kFrames, "~Kasa"},
    {8, "sx8_Fyllo_ID", "Combo12(1)", NetFieldKind::kReference, NetSource::kSashes, "~Fyllo"},
    {8, "sx8_Pixaki_ID", "Combo12(2)", NetFieldKind::kReference, NetSource::kGlazingBeads, "~Pixaki"},
    {8, "sx8_Taf_ID", "Combo12(4)", NetFieldKind::kReference, NetSource::kMullions, "~Taf"},
    {8, "sx8_TafMETA", "Text7", NetFieldKind::kThreshold, NetSource::kNone, "~Meta apo"},
    {8, "sx8_Pani_ID", "Combo12(7)", NetFieldKind::kReference, NetSource::kMeshes, "~Sita"},
    {8, "sx8_GoniaEnosis", "Combo15(3)", NetFieldKind::kCornerJoint, NetSource::kNone, "~Gonia"},
    {8, "sx8_Aeras1", "Text15", NetFieldKind::kClearance, NetSource::kNone, "~Patima fyllou"},
    {8, "sx8_PamoOdPlus", "Text18", NetFieldKind::kClearance, NetSource::kNone, "~Pano odigos + 1/2"},
    {8, "sx8_Skato_ID", "Check1", NetFieldKind::kHalfWidth, NetSource::kNone, "~Miso platos"},
    // type 9
    {9, "sx9_Kasa_ID", "Combo13(0)", NetFieldKind::kReference, NetSource::kFrames, "Kasa"},
    {9, "sx9_Fyllo_ID", "Combo13(1)", NetFieldKind::kReference, NetSource::kSashes, "Fyllo"},
    {9, "sx9_Pixaki_ID", "Combo13(2)", NetFieldKind::kReference, NetSource::kGlazingBeads, "Pixaki"},
    {9, "sx9_Mpini_ID", "Combo13(3)", NetFieldKind::kReference, NetSource::kMeetingStiles, "Mpini"},
    {9, "sx9_Taf_ID", "Combo13(4)", NetFieldKind::kReference, NetSource::kMullions, "Taf"},
    {9, "sx9_TafMETA", "Text8", NetFieldKind::kThreshold, NetSource::kNone, "Meta apo"},
    {9, "sx9_Pani_ID", "Combo13(7)", NetFieldKind::kReference, NetSource::kMeshes, "Sita"},
    {9, "sx9_GoniaEnosis", "Combo15(4)", NetFieldKind::kCornerJoint, NetSource::kNone, "Gonia"},
    {9, "sx9_Aeras1", "Text16", NetFieldKind::kClearance, NetSource::kNone, "~Patima fyllou"},
    // type 10
    {10, "sx10_Kasa_ID", "Combo14(0)", NetFieldKind::kReference, NetSource::kFrames, "Kasa"},
    {10, "sx10_Fyllo_ID", "Combo14(1)", NetFieldKind::kReference, NetSource::kSashes, "Fyllo"},
    {10, "sx10_Pixaki_ID", "Combo14(2)", NetFieldKind::kReference, NetSource::kGlazingBeads, "Pixaki"},
    {10, "sx10_Mpini_ID", "Combo14(3)", NetFieldKind::kReference, NetSource::kMeetingStiles, "Mpini"},
    {10, "sx10_Taf_ID", "Combo14(4)", NetFieldKind::kReference, NetSource::kMullions, "Taf"},
    {10, "sx10_TafMETA", "Text9", NetFieldKind::kThreshold, NetSource::kNone, "Meta apo"},
    {10, "sx10_Pani_ID", "Combo14(7)", NetFieldKind::kReference, NetSource::kMeshes, "Sita"},
    {10, "sx10_GoniaEnosis", "Combo15(5)", NetFieldKind::kCornerJoint, NetSource::kNone, "Gonia"},
    {10, "sx10_Aeras1", "Text17", NetFieldKind::kClearance, NetSource::kNone, "Patima fyllou"},
    {10, "sx10_PamoOdPlus", "Text19", NetFieldKind::kClearance, NetSource::kNone, "Pano odigos + 1/2"},
    // type 11, under construction
    {11, "sx11_Kasa_ID", "Combo16(0)", NetFieldKind::kReference, NetSource::kFrames, "~Kasa"},
    {11, "sx11_Fyllo_ID", "Combo16(1)", NetFieldKind::kReference, NetSource::kSashes, "~Fyllo"},
    {11, "sx11_Pixaki_ID", "Combo16(2)", NetFieldKind::kReference, NetSource::kGlazingBeads, "~Pixaki"},
    {11, "sx11_Mpini_ID", "Combo16(3)", NetFieldKind::kReference, NetSource::kMeetingStiles, "~Mpini"},
    {11, "sx11_Taf_ID", "Combo16(4)", NetFieldKind::kReference, NetSource::kMullions, "~Taf"},
    {11, "sx11_TafMETA", "Text21", NetFieldKind::kThreshold, NetSource::kNone, "~Meta apo"},
    {11, "sx11_Pani_ID", "Combo16(7)", NetFieldKind::kReference, NetSource::kMeshes, "~Sita"},
    {11, "sx11_GoniaEnosis", "Combo15(7)", NetFieldKind::kCornerJoint, NetSource::kNone, "~Gonia"},
    {11, "sx11_Aeras1", "Text20", NetFieldKind::kClearance, NetSource::kNone, "~Patima fyllou"},
};
// clang-format on

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it, and
// it takes its length from the array, so an added row is included by itself. Take the control's
// name from the row and never compute it: the fourth box of type 1 is `Combo2(8)`, that of types 2
// and 3 has index 10, and the corner joint goes from `Combo15(5)` for type 10 to `Combo15(7)` for
// type 11. The kind cannot be told from the column either: `sx4_Skato_ID` is a fixed corner,
// `sx8_Skato_ID` a half width.
std::span<const NetField> NetFields() { return kFields; }

// Gives the number of option buttons that edit the field: 4 for `sx4_Skato_ID`, 2 for
// `sx5_KasaNormal` and `sx6_KasaNormal`. Every other kind gives 0, including the corner joint,
// which is a combo, and the half width, which is a single check box, so a loop over the buttons
// does nothing for them. A new kind that is edited by option buttons needs its own case here, or
// it falls through to 0.
int OptionCount(const NetField& field) {
  return field.kind == NetFieldKind::kFixedCorner    ? 4
         : field.kind == NetFieldKind::kFrameVariant ? 2
                                                     : 0;
}

// Builds the name of one button in the same "name(index)" form that the table uses for members of
// control arrays. The index counts from 0 and is not checked, so it should stay below
// `OptionCount`: for `sx4_Skato_ID`, whose control is `Option3`, the names run from `Option3(0)`
// to `Option3(3)`. It is meant for fields with a count above 0, whose control is a bare array
// name; a control such as `Text1(0)` already has its index and would become `Text1(0)(0)`.
QString OptionName(const NetField& field, int index) {
  return QString("%1(%2)").arg(field.control).arg(index);
}

}  // namespace lumivar
