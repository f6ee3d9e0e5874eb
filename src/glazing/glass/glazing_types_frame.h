#pragma once

#include "core/screen.h"

namespace lumivar {

/// Renames the glazing types. It covers the whole glass screen while it is shown.
class GlazingTypesFrame : public Frame {
 public:
  GlazingTypesFrame();

  void Fill(const QStringList& names);

 private:
  void ShowChosenName();
  void RenameChosenType();

  Grid& MSFlexGrid2 = Add<Grid>("MSFlexGrid2", 2, 1, 1);  // row k is type k
  TextBox& Text2 = Add<TextBox>("Text2", "---", 50);      // the name to give it
  CommandButton& Command9 = Add<CommandButton>("Command9", "", "document-save");  // rename
  CommandButton& Command8 = Add<CommandButton>("Command8", "~Epistrofi", icons::kReturn);
};

}  // namespace lumivar
