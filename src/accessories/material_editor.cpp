/*
 * Runs the editing of one material, from opening to saving, for the editors derived from it.
 * OpenSelected and OpenNew put a record into edited_ and fill the controls, and Present shows the
 * frame. Save writes the boxes and then the derived class's controls into a copy before it updates
 * the database. boxes_ ties each box to its column, so a box registered there is both loaded and
 * saved. While the frame is closed edited_ is empty, and Save stores nothing.
 */
#include "accessories/material_editor.h"

#include "core/packed_text.h"
#include "core/rates.h"
#include "platform/forms/waiting.h"

namespace lumivar {

MaterialEditor::MaterialEditor(const QString& table, MaterialGrid& list)
    : list_(list), table_(table) {
  AddTextBox(kCode, "Kodikos");
  AddTextBox(kDescription, "Perigrafi");
  AddTextBox(kStoreCode, "Store");
  AddNumberBox(kValue1, "Timi1");
  AddNumberBox(kValue2, "timi2");
  AddNumberBox(kPrice, "Axia");

  Text1[kCode].Change += [this] { warned_ = false; };
  Text1[kCode].LostFocus += [this] { WarnOfListedCode(); };
}

void MaterialEditor::AddTextBox(int box, const char* column) {
  Add(Text1, box);
  boxes_.push_back({box, column, false});
}

void MaterialEditor::AddNumberBox(int box, const char* column) {
  TextBox& number = Add(Text1, box);
  number.LostFocus += [&number] { number.SetText(ToDecimalComma(number.Text())); };
  boxes_.push_back({box, column, true});
}

void MaterialEditor::LoadRates() {
  FillRateCombo(Combo1, RateKind::kCurrencies);
  FillRateCombo(Combo2, RateKind::kDiscounts);
}

void MaterialEditor::OpenSelected() {
  new_mode_ = false;
  if (list_.SelectedId() == 0) return;
  try {
    edited_ = MainConnection().Get(table_, list_.SelectedId());
    ShowRecord(*edited_);
  } catch (const Error&) {
    Close();  // it may be open on the row before
    throw;
  }
  Present(Translate("Metavoli"));
}

void MaterialEditor::OpenNew(Record record) {
  edited_ = std::move(record);
  // Set before Present, because Introduce may ask NewMode, as OfferEditor does to show Frame2.
  new_mode_ = true;
  currency_.Forget();
  discount_.Forget();
  for (const int box : {kCode, kDescription}) Text1[box].SetText({});
  for (const BoxColumn& entry : boxes_) {
    if (entry.is_number) Text1[entry.box].SetText(entry.box == kPrice ? "0,01" : "0");
  }
  Present(Translate("Neo"));
}

void MaterialEditor::Present(const QString& action) {
  Introduce(action);
  SetVisible(true);
  Opened();
  Text1[kCode].SetFocus();
}

void MaterialEditor::Close() {
  edited_.reset();
  SetVisible(false);
  Closed();
}

// Replaces the boxes by the neighbouring row without saving them; at either end of the list they
// stay as they are.
void MaterialEditor::Step(int direction) {
  const WaitCursor hourglass;
  if (list_.Step(direction)) OpenSelected();
}

void MaterialEditor::ShowRecord(const Record& record) {
  for (const auto& [box, column, is_number] : boxes_) {
    Text1[box].SetText(is_number ? NumberText(record.Number(column)) : record.Text(column));
  }
  currency_.ShowRate(record.Integer("NomID"));
  discount_.ShowRate(record.Integer("EkpID"));
  Show(record);
}

void MaterialEditor::Save() {
  if (!edited_ || Trim(Text1[kCode].Text()).isEmpty()) return Text1[kCode].SetFocus();
  Record record = *edited_;
  for (const auto& [box, column, is_number] : boxes_) {
    if (is_number) {
      // An emptied number box shows 0 as soon as it loses the focus, and counts 0 before that.
      StoreEmptyAsZero(record[column], Text1[box]);
    } else {
      Store(record[column], Text1[box]);
    }
  }
  record["NomID"] = currency_.Id();
  record["EkpID"] = discount_.Id();
  StoreIn(record);
  record.Update();
  // After an Apply the frame stays open on the added row, so the next save updates that row
  // instead of adding another.
  edited_ = record;

  if (!keep_open_) Close();
  // The handler may refill the list, which selects its last row, so an edited row is selected
  // again only afterwards. The ID comes from the local record because Close has emptied edited_.
  Saved();
  if (!new_mode_) list_.SelectId(record.Id());
}

// Warns once until the text changes, or the user could never leave the box to save or to cancel.
void MaterialEditor::WarnOfListedCode() {
  if (!new_mode_ || !edited_ || warned_) return;
  // Once it has been added, the record is itself listed.
  if (!list_.ListsCode(Text1[kCode].Text(), edited_->Id())) return;
  // Set before the message, so that losing the focus again meanwhile does not warn twice.
  warned_ = true;
  MessageBox(Translate("O kodikos hdh yparxei"), Translate("Prosoxi"), Sign::kExclamation);
  Text1[kCode].SetFocus();
}

}  // namespace lumivar
