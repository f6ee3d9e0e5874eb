#pragma once

#include "core/screen.h"
#include "series_hardware/folding_door_options.h"

namespace lumivar {

/// The folding-door options of each series of a profile company: the arrangement of its sashes,
/// the values a and b, and one value for each sash of the eleven sash groupings, which are kept in
/// a small file of their own.
class Form45 : public Form {
 public:
  Form45();

 private:
  void OnLoad() override;
  void LayOutSashValues();
  void LoadFoldingCompanies();
  void LoadFoldingSeries();
  void ShowFoldingOptions();
  void SaveFoldingOptions();
  void ShowSashValues(const SashValues& values);

  enum { kCompany, kSeries, kA, kB };
  ControlArray<Label> Label1 =
      AddArray<Label>("Label1", {{kCompany, "Etairia"}, {kSeries, "Seira"}, {kA, "a"}, {kB, "b"}});
  ControlArray<ComboBox> Combo1 = AddArray<ComboBox>("Combo1", 2);  // company, series
  ImageBox& Image1 = Add<ImageBox>("Image1", "series_hardware/folding-door-options", 160);
  ControlArray<OptionButton> Option1 =
      AddArray<OptionButton>("Option1", {{0, "1"}, {1, "2"}, {2, "3"}});
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", 2, "0");  // a, b

  Frame& Frame1 = Add<Frame>("Frame1", "~Fyllo");  // the sash values, over the options
  static constexpr int kGroupings = 11;
  ControlArray<Label> Label2 = Frame1.AddArray<Label>("Label2", kGroupings);
  ControlArray<TextBox> Text2 = Frame1.AddArray<TextBox>("Text2", kSashValues, "0", 2);

  CommandButton& Command1 = Add<CommandButton>("Command1", "+ / -");  // shows the sash values
  XPButton& Command3 = Add<XPButton>("Command3", "OK", icons::kOk);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "Epistrofi", icons::kReturn);

  std::optional<Record> edited_;  // the company's row, if it has one
};

}  // namespace lumivar
