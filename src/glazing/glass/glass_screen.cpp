/*
 * Ties together the glass grid, the editor and the frame of type names, which lie stacked in one
 * form. The buttons act on the grid's current row and leave editing and saving to the editor; only
 * deletion is done here.
 */
#include "glazing/glass/glass_screen.h"

#include "glazing/glass_record.h"
#include "glazing/glazing_types.h"

namespace lumivar {

Form10::Form10() : Form("Form10", "~Tzamia") {
  Lay(Stack({
      Column({Grow(MSFlexGrid1),
              Row({Command4, Command1, Command5, Command7, XPButton1, Stretch(), ReturnB})}),
      Frame3,
      Frame1,
  }));

  MSFlexGrid1.DblClick += [this] { Frame1.OpenSelected(); };
  Command1.Click += [this] { Frame1.OpenSelected(); };
  Command4.Click += [this] { Frame1.StartNew(); };
  Command5.Click += [this] { DeleteSelected(); };
  Command7.Click += [this] { Frame3.SetVisible(true); };
  XPButton1.Click += [this] { CopyGridToClipboard(MSFlexGrid1); };
  ReturnB.Click += [this] { Unload(); };
}

void Form10::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  SetUpGlassScreen();
  MSFlexGrid1.Fill();
}

void Form10::SetUpGlassScreen() {
  MSFlexGrid1.SetUpColumns();
  const QStringList glazing_types = LoadGlazingTypeNames();
  // Both frames get the same list, so a type has the same number in each.
  Frame3.Fill(glazing_types);
  Frame1.FillLists(glazing_types);
}

void Form10::DeleteSelected() {
  const int id = MSFlexGrid1.SelectedId();
  if (id == 0) return;
  if (!Confirm(Translate("Na diagrafei to epilegmeno antikeimeno"), Translate("PROSOXI"))) return;
  // Noted before the refill, which moves the selection to the last row. After deleting row 3 of 5,
  // row 3 is selected again and holds the former row 4. After deleting the last row, the selection
  // made by `Fill` stands.
  const int row = MSFlexGrid1.CurrentRow();
  const int deleted = MainConnection().Delete(Query(kGlassTable).Where("ID = ?", id));
  MSFlexGrid1.Fill();
  // The next delete removes the glass that has taken the row.
  if (row < MSFlexGrid1.Rows()) MSFlexGrid1.SelectRow(row);
  // Thrown only after the refill, so the list is already up to date when the error is reported.
  if (deleted == 0) throw Error("The record no longer exists.");
}

}  // namespace lumivar
