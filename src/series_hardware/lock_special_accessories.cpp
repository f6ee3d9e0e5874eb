#include "series_hardware/lock_screen.h"

namespace lumivar {
namespace {

constexpr char kTable[] = "Kleid_H1";
constexpr int kShortTable = 6;  // an older table without MySeires

}  // namespace

bool Form40::HasAccessoryKey() const {
  // A new lock has no row yet to key them by.
  return lock_id_ != 0 && Combo3.HasSelection() && Combo4.HasSelection();
}

void Form40::ShowAllSeriesAccessories() {
  Combo4.SetListIndex(-1);
  Combo4.SetListIndex(0);
}

void Form40::ChooseAccessoryGroup() {
  for (int slot = kFirstSpecial; slot <= kLastSpecial; ++slot) Slot(slot).Clear();
  LoadSpecialAccessories();
}

Query SpecialAccessoryKey(int lock, int slot, int company, int group) {
  return Query(kTable)
      .Where("KleidiID = ? and KleidiAA = ?", lock, slot)
      .Where("EtairiaPRO = ? and SeiraPRO = ?", company, group);
}

void Form40::LoadSpecialAccessories() {
  if (!HasAccessoryKey()) return;
  const int company = Combo3.SelectedData();
  const int group = Combo4.SelectedData();
  for (int slot = kFirstSpecial; slot <= kLastSpecial; ++slot) {
    const std::optional<Record> row =
        MainConnection().First(SpecialAccessoryKey(lock_id_, slot, company, group));
    if (row) Slot(slot).Show(UnpackMaterialLine(row->Text("KoinoTEXT")));
  }
}

void Form40::SaveSpecialAccessories(bool skip_refused) {
  if (!HasAccessoryKey()) return;
  const int company = Combo3.SelectedData();
  const int group = Combo4.SelectedData();

  // Every line first, so that a refused one writes nothing.
  std::map<int, QString> lines;  // by slot; none for an empty description
  for (int slot = kFirstSpecial; slot <= kLastSpecial; ++slot) {
    const ItemLineBoxes& boxes = Slot(slot);
    if (Trim(boxes.description->Text()).isEmpty()) {
      lines[slot] = QString();
      continue;
    }
    try {
      lines[slot] = boxes.Pack(boxes.Read({}, ItemLineBoxes::EmptyPrice::kZero));
    } catch (const Error&) {
      // While the user types, a half-typed price must not stop the other lines.
      if (!skip_refused) throw;
    }
  }

  Transaction transaction(MainConnection());
  for (const auto& [slot, line] : lines) {
    const Query key = SpecialAccessoryKey(lock_id_, slot, company, group);
    // An emptied description takes the line away, rather than leave its last letter stored.
    if (line.isEmpty()) {
      MainConnection().Delete(key);
      continue;
    }
    Record row = MainConnection().First(key).value_or(MainConnection().AddNew(kTable));
    row["KoinoTEXT"] = line;
    row["KleidiID"] = lock_id_;
    row["EtairiaPRO"] = company;
    row["SeiraPRO"] = group;
    row["KleidiAA"] = slot;
    if (row.ColumnCount() > kShortTable) row["MySeires"] = "";
    row.Update();
  }
  transaction.Commit();
}

}  // namespace lumivar
