/*
 * Moves the fields that accessories and hinges share between a record and the controls. The base
 * editor calls Show or ShowNew on opening, ReadyForOk before OK saves, and StoreIn to fill the
 * record being saved. Show and StoreIn must cover the same columns.
 */
#include "louvred_shutters/shutter_item_editor.h"

#include "core/rates.h"

namespace lumivar {
namespace {

constexpr int kFirstRate = 1;

}  // namespace

ShutterItemEditor::ShutterItemEditor(const char* table, TypeQuantityGrid& grid)
    : SteppingEditor(table, grid, {.reselect = Reselect::kSavedRecord}) {
  Text1[kDescription].SetMaxLength(50);
  Text1[kCode].SetMaxLength(20);
  Text1[kStoreCode].SetMaxLength(20);
  Text1[kPrice].SetMaxLength(12);
  Text1[kPrice].SetText("0");
}

void ShutterItemEditor::LoadRates() {
  FillRateCombo(Combo2[kCurrency], RateKind::kCurrencies);
  FillRateCombo(Combo2[kDiscount], RateKind::kDiscounts);
}

void ShutterItemEditor::Show(const Record& record) {
  Text1[kDescription].SetText(record.Text("onoma"));
  Text1[kCode].SetText(record.Text("Kodikos"));
  Text1[kStoreCode].SetText(record.Text("Store"));
  Text1[kPrice].SetText(NumberText(record.Number("Axia")));
  // Domika holds three digits of pieces for each of the five types; StoreIn packs them again from
  // the same frame.
  Frame2.Show(UnpackTypeQuantities(record.RawText("Domika"), kLouvredShutterTypes));
  currency_.ShowRate(record.Integer("Nomisma"));
  discount_.ShowRate(record.Integer("Ekptosi"));
}

void ShutterItemEditor::ShowNew() {
  for (const int box : {kDescription, kCode, kStoreCode}) Text1[box].SetText({});
  Text1[kPrice].SetText("0");
  Frame2.Reset();
  for (StoredChoice* rate : {&currency_, &discount_}) {
    rate->Show(kFirstRate);
    rate->Forget();  // the first entry, where there is no rate 1
  }
}

// Stops at the first blank box and puts the focus there; spaces alone count as blank. Store code
// and price are not checked.
bool ShutterItemEditor::ReadyForOk() {
  for (const int box : {kDescription, kCode}) {
    if (Trim(Text1[box].Text()).isEmpty()) {
      Text1[box].SetFocus();
      return false;
    }
  }
  return true;
}

void ShutterItemEditor::StoreIn(Record& record) const {
  Store(record["onoma"], Text1[kDescription]);
  Store(record["Kodikos"], Text1[kCode]);
  Store(record["Store"], Text1[kStoreCode]);
  // Unlike the texts above, an emptied price box leaves the stored price unchanged.
  StorePrice(record, "Axia", Text1[kPrice]);
  record["Domika"] = PackTypeQuantities(Frame2.Read());
  record["Nomisma"] = currency_.Id();
  record["Ekptosi"] = discount_.Id();
}

}  // namespace lumivar
