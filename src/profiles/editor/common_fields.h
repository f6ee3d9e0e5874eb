#pragma once

#include "core/screen.h"

namespace lumivar {

/// The texts and numbers that every profile has.
class CommonFields : public Frame {
 public:
  CommonFields();

  /// The dimensions a to f, which the editor lays beside the drawing.
  Frame& Dimensions() const { return dimensions_; }

  void ShowCompany(int company) { Label4.SetCaption(NumberText(company)); }
  void ShowCutChoice() { Frame15.SetVisible(true); }
  /// So that typing replaces the placeholder of a new profile.
  void SelectCode() { Text1[kCode].selectAll(); }
  QString Code() const { return Trim(Text1[kCode].Text()); }
  QString Description() const { return Trim(Text1[kDescription].Text()); }
  bool ReverseSash() const { return Check14.Ticked(); }

  void Load(const Record& profile);
  void Save(Record& profile) const;

 private:
  void AddBoxes();

  enum { kCode, kDescription, kStoreCode };
  ControlArray<TextBox> Text1{"Text1"};
  enum { kA, kB, kC, kD, kBarLength, kWeight, kE = 7, kF };
  ControlArray<TextBox> Text2{"Text2"};
  Frame& dimensions_ = Add<Frame>("Dimensions", "~Diastaseis");
  CheckBox& Check2 = Add<CheckBox>("Check2", "~Proepilogi");

  Label& Label4 = Add<Label>("Label4");       // the company's ID; a click shows Frame15
  Label& Label5 = Add<Label>("Label5", "-");  // the profile's ID
  Panel& Frame15 = Add<Panel>("Frame15");
  enum { kSingleCut, kDoubleCut };
  ControlArray<OptionButton> Option5 =
      AddArray<OptionButton>("Option5", {{kSingleCut, "~Moni kopi"}, {kDoubleCut, "~Dipli kopi"}});

  // Turning a sash into a T sash cannot be undone, so its box is kept out of the way.
  ImageBox& Image5 = Add<ImageBox>("Image5");  // blank; a double click shows Check14
  CheckBox& Check14 = Add<CheckBox>("Check14", "Ανάποδο φύλλο");

  struct BoxColumn {
    int index;
    const char* column;
  };
  static constexpr BoxColumn kTexts[] = {
      {kCode, "Kodikos"}, {kDescription, "Perigrafi"}, {kStoreCode, "Store"}};
  static constexpr BoxColumn kNumbers[] = {{kA, "Dia1"},          {kB, "Dia2"},    {kC, "Dia3"},
                                           {kD, "Dia4"},          {kE, "Dia5"},    {kF, "Dia6"},
                                           {kBarLength, "Mikos"}, {kWeight, "GrM"}};
};

}  // namespace lumivar
