#pragma once

#include "companies/series_record.h"
#include "core/screen.h"

namespace lumivar {

/// The name and the technical codes of one series. It stores nothing itself.
class SeriesEditor : public Frame {
 public:
  SeriesEditor();

  /// The user changed a value; it may be half typed.
  Event<> Edited;
  /// The user asks for this series' values in all series of its type.
  Event<> SpreadRequested;

  /// Once the screen is translated.
  void FillLists();
  /// For rolling shutters and nets, whose series have none of the window codes.
  void CoverWindowCodes();

  void ShowSeries(const SeriesRecord& series);
  /// All but the active flag. A text that is no number is refused.
  SeriesRecord TypedSeries() const;
  QString TypedName() const { return Trim(Text4.Text()); }
  SeriesType ChosenType() const { return static_cast<SeriesType>(Option1.Chosen()); }

 private:
  void LayOut();
  void Connect();
  std::array<std::pair<TextBox*, double SeriesRecord::*>, 7> DecimalBoxes() const;

  TextBox& Text4 = Add<TextBox>("Text4", "", SeriesRecord::kNameWidth);  // name
  TextBox& Text8 = Add<TextBox>("Text8", "0");                           // the "Seira" value
  TextBox& Text13 = Add<TextBox>("Text13", "0");                         // Uf

  Panel& Frame4 = Add<Panel>("Frame4");
  ControlArray<OptionButton> Option1 =  // by SeriesType
      AddArray<OptionButton>("Option1", {{0, "X"},
                                         {1, "~anoigomena"},
                                         {2, "~syromena apla"},
                                         {3, "~vareos"},
                                         {4, "~syromena apla-anasyromeno"},
                                         {5, "~syromena anasyromena"},
                                         {6, "open+pantz"},
                                         {7, "~pantzouria"},
                                         {8, "~Fysounes"},
                                         {9, "S"}});

  TextBox& Text5 = Add<TextBox>("Text5", "0");  // sash overlap of windows
  TextBox& Text6 = Add<TextBox>("Text6", "0");  // sash overlap of external doors
  TextBox& Text7 = Add<TextBox>("Text7", "0");  // glass air gap
  Panel& Frame7 = Add<Panel>("Frame7");
  ControlArray<OptionButton> Option4 =  // by GrooveDepth
      AddArray<OptionButton>("Option4", {{0, "15mm"}, {1, "7,5mm"}});
  TextBox& Text9 = Add<TextBox>("Text9", "0");    // joint value
  ComboBox& Combo9 = Add<ComboBox>("Combo9");     // CornerJointType
  TextBox& Text10 = Add<TextBox>("Text10", "0");  // gap without sill
  CommandButton& Command4 = Add<CommandButton>("Command4", "Se ola ta --------------");  // spread
  ControlArray<OptionButton> Option3 =  // by MechanismSystem
      AddArray<OptionButton>("Option3", {{0, "~Perimetrikos"}, {1, "~Ntizas"}});
  TextBox& Text12 = Add<TextBox>("Text12", "0");  // hardware air gap
  ComboBox& Combo1 = Add<ComboBox>("Combo1");     // GapAxisClass
  ComboBox& Combo3 = Add<ComboBox>("Combo3");     // lock
  ComboBox& Combo2 = Add<ComboBox>("Combo2");     // initial glass
  TextBox& Text11 = Add<TextBox>("Text11", "0");  // surcharge

  Panel& Frame6 = Add<Panel>("Frame6");  // covers everything from the type down
  ControlArray<OptionButton> Option5 =   // what GrooveDepth means for rolling shutters and nets
      AddArray<OptionButton>("Option5", {{0, "~Agora etoimo"}, {1, "~Kataskevi"}});

  bool showing_ = false;  // the changes are not the user's
};

}  // namespace lumivar
