#pragma once

#include "core/screen.h"
#include "rolling_shutters/extra_accessory_frame.h"

namespace lumivar {

/// The rolling-shutter boxes of each company, listed by series: their heights, mounting, material,
/// the profiles that assemble them and their extra accessories.
class Form8 : public Form {
 public:
  Form8();

 private:
  void OnLoad() override;
  void LoadShutterBoxCompanies();
  void CompanyChanged();
  void LoadBoxSeries();
  void SeriesChanged();
  void LoadBoxList();
  void LoadBoxProfileCombos();
  void ShowBox();
  void SaveBox();
  void NewBox();
  void DeleteBox();
  int Company() const { return Combo2.SelectedData(); }
  int Series() const { return Combo3.SelectedData(); }

  enum { kDescription, kHeight, kUr, kMaxHeight };  // of Text1
  // Of Combo1: box profiles top, bottom, front and back, two side plates, the connection profile.
  enum { kTop, kBottom, kFront, kBack, kSidePlate, kConnection, kLeftPlate, kLinks };

  ComboBox& Combo2 = Add<ComboBox>("Combo2");  // company
  ComboBox& Combo3 = Add<ComboBox>("Combo3");  // series
  ListBox& List1 = Add<ListBox>("List1");      // the boxes of the series
  CommandButton& Command1 = Add<CommandButton>("Command1", "~Neo", icons::kNew);
  CommandButton& Command3 = Add<CommandButton>("Command3", "~Apothikeysi", icons::kSave);
  CommandButton& Command2 = Add<CommandButton>("Command2", "~Diagrafi", icons::kDelete);
  CommandButton& ReturnB = Add<CommandButton>("ReturnB", "~Epistrofi", icons::kReturn);

  Frame& Frame4 = Add<Frame>("Frame4", "~Vasika");
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", 4);
  Frame& Frame3 = Add<Frame>("Frame3", "~Eidos");  // mounting
  ControlArray<OptionButton> Option1 =
      AddArray<OptionButton>("Option1", {{0, "~Epikathimeno"}, {1, "~Exoteriko"}});
  Frame& Frame5 = Add<Frame>("Frame5", "~Yliko");
  ControlArray<OptionButton> Option2 = AddArray<OptionButton>("Option2", {{0, "PVC"}, {1, "ALU"}});
  Frame& Frame1 = Add<Frame>("Frame1", "~Profil synarmologisis");
  ControlArray<ComboBox> Combo1 = AddArray<ComboBox>("Combo1", kLinks);
  ExtraAccessoryFrame& Frame7 = Add<ExtraAccessoryFrame>("Frame7");
  Frame& Frame6 = Add<Frame>("Frame6", "~Seires");
  ListBox& List2 = Add<ListBox>("List2", ListBox::kTicked);  // the series that the box belongs to
  ImageBox& Image1 = Add<ImageBox>("Image1");                // a double click shows the series
  Panel& Frame2 = Add<Panel>("Frame2");  // covers the editor while there is no box

  StoredChoice connection_{Combo1[kConnection]};
  std::optional<Record> edited_;  // the box shown
};

}  // namespace lumivar
