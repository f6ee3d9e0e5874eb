#pragma once

#include "core/screen.h"

namespace lumivar {

/// Names the macros that a machining centre runs for six operations on a frame. Row i of the screen
/// is the i-th row of `PROM_KOU`; only the names are stored.
class Form53 : public Form {
 public:
  Form53();

 private:
  static constexpr int kOperations = 6;

  void OnLoad() override;
  void SaveMacroNames();

  enum { kTitle = 0, kFirstHeading = 1, kLastHeading = 6, kBand = 7, kNote = 8 };
  ControlArray<Label> Label1 =
      AddArray<Label>("Label1", {{kTitle, "Δηλώσεις μακροεντολών για κέντρο επεξεργασίας"},
                                 {1, "Επεξεργασία"},
                                 {2, "Macro"},
                                 {3, "Διάσταση 1"},
                                 {4, "Διάσταση 2"},
                                 {5, "Διάσταση 3"},
                                 {6, "Data+"},
                                 {kBand, "ΚΑΣΑ"},
                                 {kNote, ">> PROM_KOU αχρείαστος πίνακας"}});
  ControlArray<Label> Label2 = AddArray<Label>("Label2", {// the operations
                                                          {0, "Νεροχύτες (απλά)"},
                                                          {1, "Νεροχύτες συνθ - Αριστερά"},
                                                          {2, "Νεροχύτες συνθ - Δεξιά"},
                                                          {3, "Νεροχύτες συνθ - ΤΑΦ"},
                                                          {4, "Μεντεσέδες"},
                                                          {5, "Αντικρίσματα;"}});
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", kOperations, "Text1");     // macro name
  ControlArray<TextBox> Text2 = AddArray<TextBox>("Text2", kOperations, "0");         // dimension 1
  ControlArray<TextBox> Text3 = AddArray<TextBox>("Text3", kOperations, "0");         // dimension 2
  ControlArray<TextBox> Text4 = AddArray<TextBox>("Text4", kOperations, "0");         // dimension 3
  ControlArray<TextBox> Text5 = AddArray<TextBox>("Text5", kOperations, "--------");  // extra data
  XPButton& XPButton1 = Add<XPButton>("XPButton1", "OK", icons::kOk);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  Recordset macros_;
};

}  // namespace lumivar
