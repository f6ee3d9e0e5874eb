#pragma once

#include "core/screen.h"

namespace lumivar {

/// The louvred-shutter parameters of each profile company and series: clearances, heights, the
/// sash-width increases and how the shutter is built. Every series has its row from the start; this
/// screen only changes it.
class Form32 : public Form {
 public:
  Form32();

 private:
  void OnLoad() override;
  void LoadSettingsCompanies();
  void LoadSettingsSeries();
  void ShowShutterSettings();
  void SaveShutterSettings();

  // Of Text1; 9 and 10 belong to values that the screen neither shows nor writes.
  enum {
    kRebate = 0,          // Patima
    kSillClearance = 1,   // Aeras
    kHeightNoColumn = 2,  // MaxYpsosNoColYpsos
    kSashGap = 3,         // kenofylla
    kTwoSashes = 4,       // dx_2, dx_3, dx_4
    kThreeSashes = 5,
    kFourSashes = 6,
    kWindowHeight = 7,  // YpsosP1
    kHingeColour = 8,   // YpsosP2
    kGapNoSill = 11,    // num2
    kWeld = 12,         // num3
    kPanelGap = 13,     // num4
  };
  enum { kCompany, kSeries };
  ControlArray<ComboBox> Combo1 = AddArray<ComboBox>("Combo1", 2);
  Frame& Frame2 = Add<Frame>("Frame2");  // built or bought
  ControlArray<OptionButton> Option2 =
      AddArray<OptionButton>("Option2", {{0, "~Kataskevi"}, {1, "~Agora"}});
  Frame& Frame4 = Add<Frame>("Frame4");  // how the sash meets the frame
  ControlArray<OptionButton> Option1 =
      AddArray<OptionButton>("Option1", {{0, "~Patima se kasa"}, {1, "~Prosopo me kasa"}});
  Frame& Frame1 = Add<Frame>("Frame1");  // the values of a shutter built in-house
  Frame& Frame3 = Add<Frame>("Frame3");  // the sash-width increases
  ControlArray<OptionButton> Option3 =
      AddArray<OptionButton>("Option3", {{0, "a - b - c"}, {1, "a - b -a"}});  // three sashes
  ControlArray<TextBox> Text1{"Text1"};
  ImageBox& Image1 = Add<ImageBox>("Image1", "louvred_shutters/two_sash", 140);
  XPButton& Command3 = Add<XPButton>("Command3", "OK", icons::kOk);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  std::optional<Record> shown_;  // the row of the company and series, if it has one
};

}  // namespace lumivar
