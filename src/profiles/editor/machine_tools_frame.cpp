#include "profiles/editor/machine_tools_frame.h"

namespace lumivar {
namespace {

constexpr int kTools = 5;
constexpr int kSides = 4;  // left, right, up, down

}  // namespace

MachineToolsFrame::MachineToolsFrame() : Frame("Center Machine tools") {
  SetBackColor(colours::kLight3D);
  SetVisible(false);
  XPButton1.Click += [this] { SetVisible(false); };
}

void MachineToolsFrame::Open() {
  if (!layout()) LayOut();
  SetVisible(true);
}

void MachineToolsFrame::LayOut() {
  std::vector<Items> rows = {{"No", "Name", "L    R     U    D", parameters_}};
  for (int number = 1; number <= kTools; ++number) rows.push_back(ToolRow(number));
  // The panel keeps nothing, and says so before anyone types a tool's settings into it in vain.
  Lay(Column({Table(rows),
              Remark(Translate("Nothing that is entered here is stored with the profile.")),
              Stretch(), Row({XPButton2, Stretch(), XPButton1})}));
}

Items MachineToolsFrame::ToolRow(int number) {
  const QString tool = "Tool" + NumberText(number);
  return {Add<CheckBox>(tool, NumberText(number)), Add<TextBox>(tool + "Name"),
          Tight(Row(AddArray<CheckBox>(tool + "Side", kSides).Items()), 10),
          Add<TextBox>(tool + "Parameters")};
}

}  // namespace lumivar
