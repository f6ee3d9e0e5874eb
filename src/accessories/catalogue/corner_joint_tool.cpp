/*
 * Writes one corner-joint type to a range of listed accessories. Clicks passed in through PickRow
 * fill two row labels, which are themselves the store of the range; WriteRange reads them back,
 * turns the rows into IDs and sets column Timi3 in them.
 */
#include "accessories/catalogue/corner_joint_tool.h"

#include "accessories/catalogue/bulk_changes.h"
#include "companies/series_record.h"

namespace lumivar {

Form41::Form41(const MaterialGrid& list) : Form("Form41", "Hiden commands!"), list_(list) {
  SetSize(5685, 6090);
  SetBackColor(0xFFE8E8);
  for (const int row : {kFrom, kTo}) Label1[row].SetBold(true);
  Lay(Column({
      "~Click the first and then the last row in the list.",
      Gap(6),
      Table({{Label1[kFromCaption], Label1[kFrom]},
             {Label1[kToCaption], Label1[kTo]},
             {"~Gonia", Combo9}}),
      Gap(6),
      Row({Stretch(), Command3}),
      Stretch(),
  }));

  Command3.Click += [this] { WriteRange(); };
}

void Form41::OnLoad() {
  TranslateForm(*this);
  for (const QString& caption : CornerJointCaptions()) Combo9.AddItem(caption);
  Combo9.SetListIndex(0);
}

void Form41::PickRow(int row) {
  // After clicks on rows 4, 9 and 6 the range is 6 to 9: the third click replaces the start and
  // keeps the end.
  Label1[next_click_sets_to_ ? kTo : kFrom].SetCaption(NumberText(row));
  next_click_sets_to_ = !next_click_sets_to_;
}

void Form41::ResetRange() {
  for (const int row : {kFrom, kTo}) Label1[row].SetCaption("0");
  next_click_sets_to_ = false;
}

void Form41::WriteRange() {
  const int from = Label1[kFrom].Caption().toInt();
  const int to = Label1[kTo].Caption().toInt();
  // Also stops the initial 0 to 0, one row picked twice and a range picked upwards.
  if (to <= from) return;
  SetInAccessories(list_.Ids(from, to), "Timi3", Combo9.ListIndex());
  MessageBox("OK", {});
}

}  // namespace lumivar
