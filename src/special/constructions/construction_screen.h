#pragma once

#include "core/screen.h"
#include "special/constructions/bill_of_materials.h"
#include "special/constructions/settings_panel.h"

namespace lumivar {

/// The file of one of a design's two pictures: 0 the first, 1 the second.
QString DesignPicture(int design, int picture);

/// The special constructions, which the drawing program keeps in its own database: a bill of
/// materials for each design, two pictures, and the settings of each profile company and series.
class Form48 : public Form {
 public:
  Form48();

  /// The chosen design's `ID`, 0 when there is none; its place in the list counts for the settings.
  int DesignId() const { return List5.SelectedData(); }
  /// The lines of the accessory panel, which the screen never shows.
  AccessoryLines& HiddenAccessoryLines() { return Frame3; }
  /// Writes the settings of the chosen company, series and design; the hidden "{SAVE}" does this.
  void SaveSpecialSettings();

 private:
  // construction_screen.cpp: the design, company and series choices
  void LayOut();
  Item PictureSlot(int picture);
  void OnLoad() override;
  void LoadDesignList();
  void ChooseDesign();
  void ChooseSeries();
  void RenameDesign();
  void Leave();
  // design pictures
  void ShowDesignPictures();
  void ChooseDesignPicture(int picture);
  // settings
  void LoadSpecialSettings();
  void SaveOnLeaving();
  void ShowSettings(bool shown);
  void OfferSectionsOf(int check);

  ListBox& List5 = Add<ListBox>("List5");  // the designs, data their `ID`, in `ID` order
  TextBox& Text8 = Add<TextBox>("Text8");  // the chosen design's name, to rename it
  CommandButton& Command10 = Add<CommandButton>("Command10", "", "edit-rename");
  // The pictures: the first on the right, the second on the left. Under each lies an empty square
  // that takes the click while the design has no such picture.
  enum { kFirst, kSecond };
  ImageBox& Picture2 = Add<ImageBox>("Picture2");
  ImageBox& Picture3 = Add<ImageBox>("Picture3");
  ImageBox& Image2 = Add<ImageBox>("Image2");
  ImageBox& Image4 = Add<ImageBox>("Image4");
  ImageBox& PictureBox(int picture) { return picture == kFirst ? Picture2 : Picture3; }
  ImageBox& EmptySquare(int picture) { return picture == kFirst ? Image2 : Image4; }

  Frame& Frame1 = Add<Frame>("Frame1", "~Vasika");
  ControlArray<CheckBox> Check1 = AddArray<CheckBox>(
      "Check1", {{kNet - 1, "~Kounoupiera"}, {kLouvredShutter - 1, "~Pantzouri"}});
  ComboBox& Combo2 = Add<ComboBox>("Combo2");                 // the sashes, 1 to 6
  CheckBox& Check2 = Add<CheckBox>("Check2", "~Rythmiseis");  // shows Frame6

  ProfilePanel& Frame2 = Add<ProfilePanel>("Frame2");
  AccessoryLines Frame3;
  SpecialSettingsPanel& Frame6 = Add<SpecialSettingsPanel>("Frame6");
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  Connection drawings_;  // the drawing program's database, while the screen is open
  bool ScreenLoading = false;
  bool loading_settings_ = false;   // the settings' controls change from the row, not the user
  std::optional<Record> settings_;  // the row of the chosen company and series
  QString last_refusal_;            // of a save on leaving a box, which is not repeated
};

}  // namespace lumivar
