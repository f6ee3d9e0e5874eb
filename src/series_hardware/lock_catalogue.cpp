/*
 * Fills the lock list and carries a row of `Kleidaries` into the editor and back. Selecting a row
 * sets `lock_id_`, from which EditLock loads the lock and its special accessories; NewLock sets it
 * to 0 instead. SaveLock first collects all boxes in a record, then writes the record and the
 * accessories in one transaction. OK and Cancel both end in CloseEditor, which reads the list
 * again.
 */
#include "companies/company_tables.h"
#include "core/rates.h"
#include "platform/forms/waiting.h"
#include "series_hardware/lock_screen.h"

namespace lumivar {
namespace {

constexpr char kTable[] = "Kleidaries";
constexpr int kNameWidth = 255;

QString LineColumn(int line) { return "Aplo" + QString::number(line); }

}  // namespace

void Form40::InitLockScreen() {
  FillRateCombo(Combo1, RateKind::kCurrencies);
  FillRateCombo(Combo2, RateKind::kDiscounts);
  for (ComboBox* list : {&Combo5, &Combo12, &Combo8, &Combo9, &Combo11}) list->SetListIndex(0);
  Combo6.Clear();
  Combo10.Clear();
  // This entry for all companies takes index 0, so the companies start at 1; LoadLockList filters
  // only above 0.
  Combo10.AddItem(Translate("Oloi"), 0);
  for (const Record& company : MainConnection().Open(Query("M_Etairies").Columns({"onoma"}))) {
    const QString name = company.Text("onoma");
    if (name.isEmpty()) continue;
    Combo6.AddItem(name, company.Id());
    Combo10.AddItem(name, company.Id());
  }
  Combo6.SetListIndex(0);
  // Raises the click that loads the lock list. Combo10 has at least its first entry, so this works
  // without any company too.
  Combo10.SetListIndex(0);

  for (ComboBox* list : {&Combo3, &Combo7}) {
    FillCompanyList(*list, CatalogueKind::kProfiles, Companies::kEnabledAndNamed);
  }
  Combo4.Clear();
  // Combo4 has an entry for all groups at index 0, so there index and group number agree. Combo13
  // has none, and its index 0 is group 1.
  Combo4.AddItem("*** " + Translate("Ola") + " ***", 0);
  Combo13.Clear();
  for (int group = 1; group <= 3; ++group) {
    const QString caption = Translate("Omada") + " ." + QString::number(group);
    Combo4.AddItem(caption, group);
    Combo13.AddItem(caption);
  }
  Combo13.SetListIndex(0);
  Combo7.SetListIndex(0);
}

void Form40::ShowFirstAccessoryCompany() {
  // Its click shows the lines of all series; standing there already, it raises none.
  if (Combo3.ListIndex() == 0) {
    ShowAllSeriesAccessories();
  } else {
    Combo3.SetListIndex(0);
  }
}

void Form40::LoadLockList() {
  List1.Clear();
  lock_id_ = 0;  // until a lock of this list is selected
  Query locks = Query(kTable).Columns({"onoma"});
  if (Combo10.ListIndex() > 0) locks.Where("Etairia = ?", Combo10.SelectedData());
  for (const Record& lock : MainConnection().Open(locks)) {
    List1.AddItem(lock.Text("onoma"), lock.Id());
  }
  SelectLock(0);
}

// Sets the ID itself too, because a row that is already current raises no click.
void Form40::SelectLock(int index) {
  List1.SetListIndex(index);
  lock_id_ = List1.SelectedData();
}

void Form40::NewLock() {
  for (auto& [index, button] : ve) button.SetVisible(false);
  editing_ = false;
  edited_.reset();
  lock_id_ = 0;  // no row yet, so the special accessories are neither read nor written
  Combo7.SetListIndex(0);
  // Must follow the reset of `lock_id_`, since showing a company's accessories depends on the lock
  // they belong to.
  ShowFirstAccessoryCompany();
  ClearLockEditor();
  Frame2.SetVisible(true);
  Text1.SetFocus();
}

void Form40::EditLock() {
  if (lock_id_ == 0) return;
  for (auto& [index, button] : ve) button.SetVisible(true);
  // Clearing comes before loading, so that nothing of the lock shown before remains where the new
  // one has no value.
  ClearLockEditor();
  editing_ = true;
  LoadLock();
  LoadSpecialAccessories();
  Frame2.SetVisible(true);
}

// Empties the name, the item lines and three of the counts. Company, rates, type and the second
// plate count are not touched, so a new lock starts with those last shown.
void Form40::ClearLockEditor() {
  Text1.SetText("");
  for (auto& [slot, boxes] : slots_) boxes.Clear();
  // This line has no boxes, so its text must be dropped here or a new lock would take over that of
  // the last one loaded.
  hidden_line_ = {};
  for (StoredPosition* list : {&plates_, &single_screws_, &double_screws_}) list->Show(0);
  Check2.SetValue(1);
}

void Form40::LoadLock() {
  edited_ = MainConnection().Get(kTable, lock_id_);
  const Record& lock = *edited_;
  // The change of the text also sets `first_description_` to the name, so this must come before
  // the stored description replaces it below.
  Text1.SetText(lock.Text("onoma"));
  company_.Show(lock.Integer("Etairia"));
  // The rates are shown once for the whole lock and read from its first line, "Aplo1".
  const QString first = lock.Text(LineColumn(1));
  const MaterialLine line = UnpackMaterialLine(first);
  currency_.Show(line.currency);
  discount_.Show(line.discount);
  // A text too short for a whole line holds no stored rates to show.
  if (Len(first) < MaterialLine::kLength) {
    currency_.Forget();
    discount_.Forget();
  }
  // A count or a type that its list lacks shows no entry and is saved as it is.
  const auto position = [&lock](const char* column) {
    return lock[column].IsNull() ? 0 : lock.Integer(column);
  };
  plates_.Show(position("AntikrNum"));
  second_plates_.Show(position("TempNumKleidi1"));
  single_screws_.Show(position("BidesMono"));
  double_screws_.Show(position("BidesDif"));
  type_.Show(position("TyposKleidi"));
  Check2.SetValue(BoolToBit(lock.Flag("Energo")));
  Check3.SetValue(BoolToBit(lock.Flag("Asfaleias")));
  for (int number = 1; number <= kLockLines; ++number) {
    const MaterialLine stored = UnpackMaterialLine(lock.Text(LineColumn(number)));
    // Without a line of its own, the lock's line takes its name.
    if (number == 1 && Len(first) >= MaterialLine::kLength) first_description_ = stored.description;
    // The last line is not shown. Its stored text is kept as it is for SaveLock to pack over.
    if (number == kLockLines) {
      hidden_line_ = lock.RawText(LineColumn(number));
    } else {
      Slot(number - 1).Show(stored);
    }
  }
  ShowFirstAccessoryCompany();
}

void Form40::SaveLock() {
  // Every line is read before anything is written, so that a refused one writes nothing.
  Record lock = editing_ && edited_ ? *edited_ : MainConnection().AddNew(kTable);
  lock["Etairia"] = company_.Id();
  lock["onoma"] = Left(Trim(Text1.Text()), kNameWidth);
  lock["AntikrNum"] = plates_.Position();
  lock["TempNumKleidi1"] = second_plates_.Position();
  lock["BidesMono"] = single_screws_.Position();
  lock["BidesDif"] = double_screws_.Position();
  lock["TyposKleidi"] = type_.Position();
  lock["Energo"] = Check2.Ticked();
  lock["Asfaleias"] = Check3.Ticked();
  for (int number = 1; number <= kLockLines; ++number) {
    const bool hidden = number == kLockLines;
    // The hidden line has no boxes of its own; slot 0 only gives the reference something to refer
    // to and is not read for it.
    const ItemLineBoxes& boxes = Slot(hidden ? 0 : number - 1);
    MaterialLine line = hidden ? MaterialLine{} : boxes.Read({}, ItemLineBoxes::EmptyPrice::kZero);
    // Slot 0 has no description box, so the description comes from the name or from what was
    // stored.
    if (number == 1) line.description = Trim(first_description_);
    // The shared rates go into every line, the hidden one included, so that the first line can
    // speak for all when the lock is loaded.
    line.currency = currency_.Id();
    line.discount = discount_.Id();
    line.quantity = 0;
    lock[LineColumn(number)] =
        hidden ? PackMaterialLineOver(line, hidden_line_,
                                      {.description = true, .codes_and_price = true})
               : boxes.Pack(line);
  }

  // The lock and its special accessories are written together or not at all.
  Transaction transaction(MainConnection());
  // Asked before Update, after which the record is no longer a new one.
  const bool added = lock.IsNew();
  lock.Update();
  const int previous_id = lock_id_;
  // An added lock has its ID only after Update, and the accessories need it to refer to their
  // lock.
  lock_id_ = lock.Id();
  try {
    SaveSpecialAccessories(false);
  } catch (...) {
    // Without this a failed save would leave the screen on the ID of a row that was not committed;
    // for a new lock it goes back to 0.
    lock_id_ = previous_id;
    throw;
  }
  transaction.Commit();
  edited_ = std::move(lock);
  // Once added, the lock is edited: a further save changes it instead of adding another.
  if (added) editing_ = true;
}

void Form40::CloseEditor() {
  // Noted before the reload, which selects the first row.
  const int index = List1.ListIndex();
  LoadLockList();
  // An empty list had no row to return to: the new lock, listed first, stays selected.
  if (index >= 0 && index < List1.ListCount()) SelectLock(index);
  Frame2.SetVisible(false);
}

// A refused save does not reach CloseEditor, so the editor stays open with its contents.
void Form40::OkLock() {
  SaveLock();
  CloseEditor();
}

void Form40::CancelLock() { CloseEditor(); }

void Form40::StepLock(int step) {
  const int target = List1.ListIndex() + step;
  // At either end of the list the step is ignored and the editor keeps its lock.
  if (target < 0 || target >= List1.ListCount()) return;
  const WaitCursor hourglass;
  SelectLock(target);
  EditLock();
}

void Form40::DeleteLock() {
  if (lock_id_ == 0) return;
  if (!Confirm(Translate("Na diagrafei to epilegmeno antikeimeno"), Translate("Prosoxi"))) return;
  MainConnection().Get(kTable, lock_id_).Delete();
  LoadLockList();
}

}  // namespace lumivar
