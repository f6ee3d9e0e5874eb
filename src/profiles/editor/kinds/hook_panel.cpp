/*
 * Edits a hook's values as a table with one row per series, matching rows to series when a profile
 * is loaded. Load takes the profile's series out of a mask as they get rows, and sets aside the
 * entries of those left in it. Save fills HookData from the rows first, then from the entries set
 * aside, so row_series_ and not_offered_ have to come from the same Load.
 */
#include "profiles/editor/kinds/hook_panel.h"

#include "profiles/editor/editor_rules.h"

namespace lumivar {

HookPanel::HookPanel(const ProfileEditorContext& context) : KindPanel(context, "~Gatzos") {
  Label& series_heading = Add(Label7, kRows, "~seires");
  Label& value_heading = Add(Label7, kRows + 1, "a");
  series_heading.setMinimumWidth(160);
  series_heading.SetBold(true);
  value_heading.SetBold(true);
  remark_.SetForeColor(colours::kMuted);

  std::vector<Items> rows = {{series_heading, value_heading}};
  for (auto& [row, box] : Text11) {
    rows.push_back({Label7[row], Height(Width(box, 60), 21)});
    box.setAlignment(Qt::AlignRight);
    box.SetFieldName(HookData::ValueName(row));  // its label is "00" until it has a series
    // Rows 0 to 6 can be edited. Rows 7 to 11 have no entry to be saved in, so they stay disabled
    // even when Load shows them.
    const bool stored = row < HookData::kEntries;
    box.SetEnabled(stored);
    box.SetVisible(stored);
    Label7[row].SetVisible(stored);
  }
  Lay(Column({Tight(Table(rows), 6), remark_}));
}

void HookPanel::Load(const Record& profile) {
  const HookData data = HookData::Unpack(FieldText(profile.ValueIfAny("AdData50")));
  SeriesMask without_row = ReadSeriesMask(profile.Text("seires"));
  row_series_.clear();
  for (const ListedSeries& series : OfferedSeries(context_)) {
    const int row = static_cast<int>(row_series_.size());
    // A series that finds all rows taken stays in the mask, so its entry is kept below like that
    // of a series not offered.
    if (!without_row.Has(series.number) || row == kRows) continue;
    ShowRow(row, Format(series.number, "00") + ". " + series.name,
            data.ValueOf(series.number, row));
    row_series_.push_back(series.number);
    without_row.Set(series.number, false);
  }
  for (auto& [row, box] : Text11) {
    const bool used = row < std::ssize(row_series_);
    // Clears what an earlier profile left in the row; Save also reads boxes that are hidden.
    if (!used) ShowRow(row, "00", 0);
    box.SetVisible(used);
    Label7[row].SetVisible(used);
  }
  remark_.SetVisible(false);

  not_offered_.clear();
  std::ranges::copy_if(data.entries, std::back_inserter(not_offered_),
                       [&](const HookData::Entry& entry) { return without_row.Has(entry.series); });
}

void HookPanel::Save(Record& profile) const {
  HookData data;
  auto kept = not_offered_.begin();
  // With two series in rows and three entries set aside, entries 0 and 1 come from the boxes, 2 to
  // 4 are the old ones with their characters, and 5 and 6 are stored without a series.
  for (int row = 0; row < HookData::kEntries; ++row) {
    if (row < std::ssize(row_series_)) {
      data.entries[row] = {row_series_[row], Text11[row].NumberUnlessEmpty().value_or(0)};
    } else if (kept != not_offered_.end()) {
      data.entries[row] = *kept++;
    } else {
      // The series stays 0, which lets HookData::ValueOf find the value by its position at the
      // next load.
      data.entries[row].value = Text11[row].NumberUnlessEmpty().value_or(0);
    }
  }
  profile["AdData50"] = data.Pack();
}

void HookPanel::ShowRow(int row, const QString& caption, double value) {
  Label7[row].SetCaption(caption);
  Text11[row].SetText(NumberText(value));
  Text11[row].SetFieldName(caption);
  Text11[row].setAccessibleName(caption);
}

}  // namespace lumivar
