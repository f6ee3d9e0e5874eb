/*
 * Builds the dialog that stores a new accessory in DIAFORA and has the chooser link it. The
 * constructor places the controls, shows the link's values in two disabled frames and wires the
 * buttons; captions are translated and the rate combos filled on load. Confirming checks the code
 * and the price, asks the chooser about a similar accessory, and then stores the row, closes and
 * links, in that order. One table of inputs drives both the layout of the boxes and the columns
 * that they are stored in.
 */
#include "profiles/editor/links/new_accessory_screen.h"

#include "core/rates.h"

namespace lumivar {
namespace {

constexpr Colour32 kPaleYellow = 0xE4FCFF;
constexpr Colour32 kBlue = 0xC00000;
constexpr Colour32 kRed = 0x0000C0;

/// One for each box of Text1. Places are in twips.
struct Input {
  const char* column;
  int max_length;  ///< 0 for a number
  int label;
  int label_left;
  int left;
  int top;
  int width;
};
// The order must be that of the enum for Text1, as the index of a box picks its entry here, both
// for placing and for storing.
constexpr Input kInputs[] = {
    {"Perigrafi", 50, 1, 120, 1200, 120, 6135}, {"Kodikos", 20, 0, 120, 1200, 480, 2535},
    {"Store", 20, 2, 3840, 5040, 480, 2295},    {"Axia", 0, 3, 120, 1200, 840, 855},
    {"Timi1", 0, 4, 3960, 5040, 840, 855},      {"timi2", 0, 4, 3960, 6480, 840, 855},
};
constexpr int kBoxHeight = 315;

}  // namespace

Form18::Form18(LinkChooser& chooser, const AccessoryLink& link)
    : Form("Form18", "~Eisagogi neou exartimatos"), chooser_(chooser) {
  SetClientSize(7485, 5310);
  Move(3200, 3000);
  SetBackColor(kPaleYellow);
  PlaceInputs();
  fields_.Frame4.Place(120, 1560, 4095, 495);
  fields_.Frame5.Place(120, 2280, 4215, 975);
  fields_.Place();
  fields_.Show(link);
  fields_.Frame4.SetEnabled(false);
  fields_.Frame5.SetEnabled(false);
  remark_.Place(4560, 1560, 2775, 1500);
  remark_.setWordWrap(true);
  remark_.SetForeColor(colours::kMuted);
  Command1.Place(240, 4080, 1935, 1095);
  ReturnB.Place(5400, 4080, 1935, 1095);

  Command1.Click += [this] { AddNewAccessory(); };
  ReturnB.Click += [this] { Unload(); };
}

void Form18::OnLoad() {
  TranslateForm(*this);
  FillRateCombo(Combo1[kCurrency], RateKind::kCurrencies);
  FillRateCombo(Combo1[kDiscount], RateKind::kDiscounts);
}

void Form18::PlaceInputs() {
  for (auto& [index, box] : Text1) {
    const Input& input = kInputs[index];
    box.Place(input.left, input.top, input.width, kBoxHeight);
    box.SetMaxLength(input.max_length);
    // A number starts at "0", which is also the text that AddNewAccessory takes for a price not
    // yet entered.
    if (input.max_length == 0) box.SetText("0");
    Label& label = Label1[input.label];
    box.AddLabel(label);
    label.SetForeColor(kBlue);
    // The two value boxes share label 4, so a position tells their field names apart: index 4
    // gives "1" and index 5 gives "2".
    if (index == kFirstValue || index == kSecondValue) {
      box.SetFieldName(NameInPlace(label.Caption(), QString::number(index - kFirstValue + 1)));
    }
    if (index == kSecondValue) continue;  // it shares the first one's label
    label.Place(input.label_left, input.top, input.left - input.label_left, kBoxHeight);
  }
  for (auto& [index, combo] : Combo1) {
    const QString name = index == kCurrency ? "Nomisma" : "Ekptosi";
    // The combos follow the price box without a gap: it ends at 1200 + 855 = 2055, where the
    // currency starts, and the discount starts at 2910.
    combo.Place(2055 + index * 855, 840, 855, 330);
    combo.SetForeColor(kRed);
    combo.SetToolTipText(name);
    combo.SetFieldName('~' + name);
  }
}

void Form18::AddNewAccessory() {
  const QString code = Trim(Text1[kCode].Text());
  if (code.isEmpty()) return Text1[kCode].SetFocus();
  if (Text1[kPrice].Text() == "0") return Text1[kPrice].SetFocus();
  // A similar accessory ends the dialog with a message; nothing is stored or linked by this
  // screen.
  if (chooser_.SelectSimilar(code)) {
    MessageBox(Translate("Yparxei idi"), Translate("prosoxi"), Sign::kExclamation);
    return Unload();
  }
  const Record accessory = StoreAccessory();
  Unload();  // first: whatever becomes of the link, the accessory must not be added twice
  chooser_.LinkNewAccessory(accessory);
}

Record Form18::StoreAccessory() const {
  Record accessory = MainConnection().AddNew("DIAFORA");
  for (auto& [index, box] : Text1) {
    const Input& input = kInputs[index];
    if (input.max_length == 0) {  // a number: an empty one leaves the new row's 0
      StoreUnlessEmpty(accessory[input.column], box);
    } else {
      Store(accessory[input.column], box);
    }
  }
  accessory["NomID"] = Combo1[kCurrency].SelectedData();
  accessory["EkpID"] = Combo1[kDiscount].SelectedData();
  accessory["Eidos"] = chooser_.Category();
  accessory["IDProm"] = chooser_.Company();
  accessory.Update();
  return accessory;
}

}  // namespace lumivar
