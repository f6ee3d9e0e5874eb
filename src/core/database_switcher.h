#pragma once

#include "core/screen.h"

namespace lumivar {

/// Switches to another materials database of the same folder, until the program ends.
class Form52 : public Form {
 public:
  Form52();

 private:
  void OnLoad() override;
  void SwitchToSelected();

  ListBox& File1 = Add<ListBox>("File1");  // the databases' file names
  XPButton& XPButton1 = Add<XPButton>("XPButton1", "OK", icons::kOk, 32);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn, 32);
};

}  // namespace lumivar
