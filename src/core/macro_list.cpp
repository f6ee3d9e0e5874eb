/*
 * Shows the records of `PROM_KOU` in a table of text boxes and saves the names back. OnLoad keeps
 * each record in macros_ at the index of its row, and SaveMacroNames relies on that pairing.
 */
#include "core/macro_list.h"

#include "platform/values/slots.h"

namespace lumivar {
namespace {

constexpr int kLineHeight = 22;

/// The first of an operation's numbers in `DataEt`; 0 when the text is not whole.
int FirstDimension(const QString& data) {
  constexpr int kShortestData = 30;
  return Len(data) < kShortestData ? 0 : SlotReader(data).Integer("00000");
}

}  // namespace

Form53::Form53() : Form("Form53") {
  SetSize(12795, 9855);
  SetBackColor(0xFFE8E8);
  for (int index = kTitle; index <= kBand; ++index) Label1[index].SetHeading();
  Label1[kBand].SetBackColor(colours::kNavy);
  Label1[kBand].SetForeColor(0xFFFFFF);
  Label1[kBand].setAlignment(Qt::AlignCenter);

  // The headings form the first row, so each operation below must supply six cells in the order of
  // headings 1 to 6.
  std::vector<Items> table = {Label1.Items(kFirstHeading, kLastHeading)};
  for (Item& heading : table.front()) heading = Height(heading, kLineHeight - 2);
  for (int row = 0; row < kOperations; ++row) {
    table.push_back(
        {Label2[row], Grow(Text1[row]), Text2[row], Text3[row], Text4[row], Text5[row]});
    for (Item& cell : table.back()) cell = Height(cell, kLineHeight);
  }
  Lay(Column({Height(Label1[kTitle], kLineHeight), Height(Label1[kBand], kLineHeight),
              Tight(Table(table)), Label1[kNote], Stretch(),
              Row({XPButton1, Stretch(), ReturnB})}));

  XPButton1.Click += [this] { SaveMacroNames(); };
  ReturnB.Click += [this] { Unload(); };
}

void Form53::OnLoad() {
  Move(1000, 230);
  TranslateForm(*this);
  for (Record& macro : MainConnection().Open(Query("PROM_KOU"))) {
    const int row = static_cast<int>(macros_.size());
    // There are boxes for kOperations rows only. With fewer records the remaining boxes keep their
    // initial text, and a save passes over them.
    if (row == kOperations) break;
    Text1[row].SetText(macro.Text("Etairia"));
    Text2[row].SetText(NumberText(FirstDimension(macro.Text("DataEt"))));
    macros_.push_back(std::move(macro));
  }
}

void Form53::SaveMacroNames() {
  // The edits go to a copy that replaces macros_ only after the commit, so an exception from Store
  // or Update leaves the member unassigned.
  Recordset macros = macros_;
  Transaction transaction(MainConnection());
  for (int row = 0; Record & macro : macros) {
    Store(macro["Etairia"], Text1[row++]);
    macro.Update();
  }
  transaction.Commit();
  macros_ = std::move(macros);
}

}  // namespace lumivar
