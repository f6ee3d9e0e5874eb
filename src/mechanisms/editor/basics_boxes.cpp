/*
 * Prepares, fills and lays out the boxes that the mechanism editors have in common.
 * SetUpBasicsBoxes works once on the empty boxes, while ShowBasics and ShowRanges can run again
 * for each row shown, since they overwrite every box they handle. The functions keep no state of
 * their own: the caller owns the controls and passes them in.
 */
#include "mechanisms/editor/basics_boxes.h"

namespace lumivar {
namespace {

using enum basics::Box;

constexpr int kCodeWidth = 20;  // colour variant 1 repeats the codes in slots of 20
constexpr int kFreeTextWidth = 50;

}  // namespace

void SetUpBasicsBoxes(const ControlArray<TextBox>& boxes) {
  for (const int box : {kCode, kLeftCode, kStore, kLeftStore}) boxes[box].SetMaxLength(kCodeWidth);
  boxes[kFreeText].SetMaxLength(kFreeTextWidth);
  // Some captions stand before two or three boxes: a message names which.
  boxes[kSimplePlates].SetFieldName(NameInPlace("~Antikrismata", Translate("simple")));
  boxes[kSecurityPlates].SetFieldName(NameInPlace("~Antikrismata", Translate("security")));
  boxes[kFirstDeduction].SetFieldName(NameInPlace("~Afaireseis", "1"));
  boxes[kSecondDeduction].SetFieldName(NameInPlace("~Afaireseis", "2"));
  boxes[kFreeText].SetFieldName(NameInPlace("~Afaireseis", "3"));
  boxes[kLeftCode].SetFieldName(NameInPlace("~Aristera", "~Kodikos"));
  boxes[kLeftStore].SetFieldName(NameInPlace("~Aristera", "~Apothiki"));
  for (const int box :
       {kPrice, kSimplePlates, kSecurityPlates, kScrews, kFirstDeduction, kSecondDeduction}) {
    // The screws box gets its "0" here as well, although it needs no field name of its own above.
    boxes[box].SetText("0");
    boxes[box].setAlignment(Qt::AlignRight);
  }
}

void ShowBasics(const ControlArray<TextBox>& boxes, const Record& row) {
  boxes[kName].SetText(row.Text("onoma"));
  boxes[kCode].SetText(row.Text("Kodikos"));
  boxes[kStore].SetText(row.Text("Store"));
  boxes[kLeftCode].SetText(row.Text("KodikosAR"));
  boxes[kLeftStore].SetText(row.Text("StoreAR"));
  // Price and deductions go through SafeSingle, because they may have a fractional part; plates
  // and screws are read as whole numbers.
  boxes[kPrice].SetText(NumberText(SafeSingle(row["Axia"])));
  boxes[kSimplePlates].SetText(NumberText(row.Integer("Antikrismata")));
  boxes[kSecurityPlates].SetText(NumberText(row.Integer("AntikrismataAsf")));
  boxes[kScrews].SetText(NumberText(row.Integer("Vides")));
  boxes[kFirstDeduction].SetText(NumberText(SafeSingle(row["Afairesi1"])));
  boxes[kSecondDeduction].SetText(NumberText(SafeSingle(row["Afairesi2"])));
  boxes[kFreeText].SetText(row.Text("KenoPedio"));
}

void LayOutRanges(Frame& ranges, const ControlArray<CheckBox>& ticks,
                  const ControlArray<Frame>& frames, const ControlArray<TextBox>& boxes) {
  frames[0].Lay(Row({"~Apo", Width(boxes[0], 56), "~Eos", Width(boxes[1], 56)}));
  frames[1].Lay(Row({"~Apo", Width(boxes[2], 56), "~Eos", Width(boxes[3], 56)}));
  ranges.Lay(Table({{ticks[0], frames[0]}, {ticks[1], frames[1]}}));
  // The handler holds references to both arrays and outlives this call, so they must be members of
  // the form and not temporaries. Tick 0 governs the width frame, tick 1 the height frame.
  ticks.On(&CheckBox::Click,
           [&ticks, &frames](int index) { frames[index].SetVisible(ticks[index].Ticked()); });
}

void ShowRanges(const ControlArray<TextBox>& boxes, const Record& row) {
  // The position in kRangeColumns is the box index: column 2, `YpsosAPO`, goes to box 2, which
  // LayOutRanges puts first in the height frame. Reordering the columns would swap the values on
  // screen.
  for (int box = 0; box < std::ssize(kRangeColumns); ++box) {
    boxes[box].SetText(NumberText(row.Integer(kRangeColumns[box])));
  }
}

}  // namespace lumivar
