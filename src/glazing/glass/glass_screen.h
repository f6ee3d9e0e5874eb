#pragma once

#include "core/screen.h"
#include "glazing/glass/glass_editor.h"
#include "glazing/glass/glass_grid.h"
#include "glazing/glass/glazing_types_frame.h"

namespace lumivar {

/// The glass types of the catalogue, with their editor and the names of the glazing types.
class Form10 : public Form {
 public:
  Form10();

 private:
  void OnLoad() override;
  void SetUpGlassScreen();
  void DeleteSelected();

  GlassGrid& MSFlexGrid1 = Add<GlassGrid>("MSFlexGrid1");
  XPButton& Command4 = Add<XPButton>("Command4", "~Neo", icons::kNew);
  XPButton& Command1 = Add<XPButton>("Command1", "~Metavoli", icons::kEdit);
  XPButton& Command5 = Add<XPButton>("Command5", "~Diagrafi", icons::kDelete);
  XPButton& Command7 = Add<XPButton>("Command7", "~Katigories", "view-list-details");
  XPButton& XPButton1 = Add<XPButton>("XPButton1", "~Antigrafi", icons::kCopy);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  GlazingTypesFrame& Frame3 = Add<GlazingTypesFrame>("Frame3");   // covers all of the above
  GlassEditor& Frame1 = Add<GlassEditor>("Frame1", MSFlexGrid1);  // and so does this
};

}  // namespace lumivar
