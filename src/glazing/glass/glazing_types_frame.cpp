/*
 * Shows the numbered glazing types and renames the one chosen. The current row decides both which
 * name is copied into the box and which type the button renames, so rows must stay in type order.
 */
#include "glazing/glass/glazing_types_frame.h"

#include "glazing/glazing_types.h"

namespace lumivar {
namespace {

enum { kNumberColumn, kNameColumn };

}  // namespace

GlazingTypesFrame::GlazingTypesFrame() : Frame("~Katigories") {
  Text2.SetForeColor(0x0000C0);  // red
  Text2.SetFieldName("~Katigoria");
  Command9.SetToolTipText("Metonomasia");
  Lay(Column({
      Grow(MSFlexGrid2),
      Row({Width(Text2, 340), Command9, Stretch(), Command8}),
  }));
  SetVisible(false);

  MSFlexGrid2.Click += [this] { ShowChosenName(); };
  // Both events are needed: a row change covers moves by keyboard, while a click on the row
  // already current brings its listed name back into the box.
  MSFlexGrid2.RowChanged += [this] { ShowChosenName(); };
  Command9.Click += [this] { RenameChosenType(); };
  Command8.Click += [this] { SetVisible(false); };
}

void GlazingTypesFrame::Fill(const QStringList& names) {
  MSFlexGrid2.SetColumn(kNumberColumn, "No", 600);
  MSFlexGrid2.SetColumn(kNameColumn, Translate("Katigoria"), 5000);
  MSFlexGrid2.StretchColumn(kNameColumn);
  std::vector<QStringList> rows;
  for (int type = 1; type <= names.size(); ++type)
    rows.push_back({NumberText(type), names[type - 1]});
  MSFlexGrid2.SetDataRows(std::move(rows));
}

void GlazingTypesFrame::ShowChosenName() {
  if (MSFlexGrid2.CurrentRow() < 1) return;
  Text2.SetText(MSFlexGrid2.Text(MSFlexGrid2.CurrentRow(), kNameColumn));
}

void GlazingTypesFrame::RenameChosenType() {
  const int type = MSFlexGrid2.CurrentRow();
  if (type < 1) return;  // the heading
  // Runs before the grid is changed, so if it throws, the old name stays listed. A name of blanks
  // only is listed as the type's default name.
  RenameGlazingType(type, Text2);
  const QString name = Trim(Text2.Text());
  MSFlexGrid2.SetText(type, kNameColumn, name.isEmpty() ? DefaultGlazingTypeName(type) : name);
}

}  // namespace lumivar
