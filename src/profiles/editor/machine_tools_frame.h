#pragma once

#include "core/screen.h"

namespace lumivar {

/// The tools of a machining centre for this profile. Nothing that is entered here is stored.
class MachineToolsFrame : public Frame {
 public:
  MachineToolsFrame();

  void Open();

 private:
  /// Few ever open the panel, so the editor does not wait for its rows.
  void LayOut();
  Items ToolRow(int number);

  Label& parameters_ = Add<Label>("Label1(25)", "Parameters");
  XPButton& XPButton2 = Add<XPButton>("XPButton2", "OK", icons::kOk);  // does nothing
  XPButton& XPButton1 = Add<XPButton>("XPButton1", "~Akyro", icons::kCancel);
};

}  // namespace lumivar
