#pragma once

#include "companies/entrance_door_additions.h"
#include "core/screen.h"

namespace lumivar {

/// Chooses, for each series of a profile company, the addition profiles that join the fixed part
/// of an entrance door at its top and its bottom, without and with a sill.
class Form27 : public Form {
 public:
  Form27();

 private:
  void OnLoad() override;
  void LoadDoorCompanies();
  void LoadDoorSeries();
  void LoadAdditionProfiles();
  void ShowDoorAdditions();
  void SaveDoorAdditions();

  enum {
    kWithoutSill = 0,
    kTitle = 1,
    kWithSill = 3,
    kFirstPlace = 4,  ///< and three more, one before each list of Combo1
  };
  ControlArray<Label> Label1 =
      AddArray<Label>("Label1", {{kTitle, "~Prosthikes synarmologisis statherou"},
                                 {kWithoutSill, "~Xoris katokasi"},
                                 {kWithSill, "~Me katokasi"},
                                 {kFirstPlace, "~Pano"},
                                 {kFirstPlace + 1, "~Kato"},
                                 {kFirstPlace + 2, "~Pano"},
                                 {kFirstPlace + 3, "~Kato"}});
  Label& Label3 = Add<Label>("Label3", "~Etairia profil");
  ComboBox& Combo2 = Add<ComboBox>("Combo2");  // company
  Label& Label4 = Add<Label>("Label4", "~Seira profil");
  ComboBox& Combo3 = Add<ComboBox>("Combo3");  // series
  // The profile at each place of EntranceDoorAdditions.
  ControlArray<ComboBox> Combo1 = AddArray<ComboBox>("Combo1", EntranceDoorAdditions::kPlaces);
  XPButton& Command1 = Add<XPButton>("Command1", "OK", icons::kOk);  // saves, and stays open
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  double gap_without_sill_ = 0;   // Text1: written back, never shown
  std::optional<Record> edited_;  // the company's row, while there is a series to save
};

}  // namespace lumivar
