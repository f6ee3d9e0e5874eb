#pragma once

#include "profiles/editor/kinds/kind_formats.h"
#include "profiles/editor/kinds/kind_panel.h"

namespace lumivar {

/// A sliding hook: a value for each series that it was in when it was loaded. A new profile has
/// none yet, so its rows are numbered "00" and go to its series in order.
class HookPanel : public KindPanel {
 public:
  explicit HookPanel(const ProfileEditorContext& context);

  void Load(const Record& profile) override;
  void Save(Record& profile) const override;

 private:
  void ShowRow(int row, const QString& caption, double value);

  /// Those beyond HookData's entries only show that their series gets no value.
  static constexpr int kRows = 12;
  ControlArray<Label> Label7 = AddArray<Label>("Label7", kRows, "00");     // the series
  ControlArray<TextBox> Text11 = AddArray<TextBox>("Text11", kRows, "0");  // its value
  Label& remark_ = Add<Label>("HookRemark", "~The values go to the ticked series, in order.");

  std::vector<int> row_series_;
  /// Of the profile's series that have no row, because they are switched off or of another type:
  /// written back as they were read.
  std::vector<HookData::Entry> not_offered_;
};

}  // namespace lumivar
