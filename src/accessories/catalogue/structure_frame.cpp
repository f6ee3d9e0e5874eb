/*
 * Edits how many pieces each construction takes, with and without a net, and which series the
 * accessory is for. The constructor stacks a hinged and a sliding picture over the same quantity
 * boxes, and TurnTo shows one family or the other. Show and StoreIn walk the boxes in the same
 * order, plain quantities in the first item line and net quantities in the second, and keep the
 * series in Text3. LoadSeries must fill the series list before Show can tick it.
 */
#include "accessories/catalogue/structure_frame.h"

#include "accessories/construction_pictures.h"

namespace lumivar {

StructureFrame::StructureFrame() : AccessoryDetails("~Quantities for each construction") {
  std::vector<Items> table;
  AddRowOfConstructions(0, table);
  AddRowOfConstructions(1, table);
  Image2[kTickAll].SetToolTipText("Tick all");
  Image2[kTickNone].SetToolTipText("Untick all");
  Lay(Row({
      Grow(Table(table), 3),
      Gap(12),
      Grow(Column({Row({"~Seires", Stretch(), Image2[kTickAll], Image2[kTickNone]}), List5})),
  }));

  Image2.On(&ImageBox::Click, [this](int index) { TickAllSeries(index == kTickAll); });
}

void StructureFrame::AddRowOfConstructions(int row, std::vector<Items>& table) {
  using enum ConstructionFamily;
  Items pictures = {{}};
  Items quantities = {"~Temaxia"};
  Items with_net = {net_captions_[row]};
  // With 8 in a row, row 1 covers positions 8 to 15: pictures of columns 9 to 16, boxes 8 to 15
  // and, 16 further on, net boxes 24 to 31.
  for (int position = row * kPerRow; position < (row + 1) * kPerRow; ++position) {
    const Item picture = Stack({AddConstructionPicture(*this, DomiPic, kHinged, position + 1),
                                AddConstructionPicture(*this, DomiPic, kSliding, position + 1)});
    pictures.push_back(Grow(picture));
    quantities.push_back(Width(DomiTem[position], ConstructionPicture::kWidth));
    with_net.push_back(Width(DomiTem[kPositions + position], ConstructionPicture::kWidth));
    for (Items* cells : {&pictures, &quantities, &with_net}) {
      cells->back().alignment = Qt::AlignCenter;
    }
  }
  if (row > 0) table.push_back({Height(Row({}), 24)});
  table.insert(table.end(), {pictures, quantities, with_net});
}

void StructureFrame::LoadSeries(const ComboBox& filter) {
  List5.Clear();
  for (int i = 1; i < filter.ListCount(); ++i) List5.AddItem(filter.List(i), filter.ItemData(i));
}

void StructureFrame::TurnTo(AccessoryCategory category, int) {
  const bool sliding = category == AccessoryCategory::kSlidingStructure;
  const auto family = sliding ? ConstructionFamily::kSliding : ConstructionFamily::kHinged;
  // Hinged pictures have indexes 0 to 15 and sliding ones start at 16, so the comparison tells the
  // family.
  for (auto& [index, picture] : DomiPic) picture.SetVisible((index >= kPositions) == sliding);
  for (auto& [row, caption] : net_captions_) caption.SetVisible(sliding);
  for (int position = 0; position < kPositions; ++position) {
    // The boxes serve both families, so their names change with the picture: for sliding, position
    // 0 is column 1, whose picture has index 23.
    const QString name = DomiPic[ConstructionPictureOf(family, position + 1).index].ToolTipText();
    DomiTem[position].SetFieldName(name);
    TextBox& with_net = DomiTem[kPositions + position];
    with_net.SetFieldName(name + " / " + net_captions_[0].Caption());
    with_net.SetVisible(sliding);
    // Out of sight it could not be corrected.
    if (!sliding && ParseInteger(with_net.Text()).value_or(-1) < 0) with_net.SetText("0");
  }
}

void StructureFrame::Show(const Record& accessory) {
  const Lines lines = LinesOf(accessory);
  for (int box = 0; const int line : {0, 1}) {
    for (const int quantity : UnpackStructureQuantities(lines[line].description)) {
      DomiTem[box++].SetText(NumberText(quantity));
    }
  }
  // The loop below only sets ticks, so those of the accessory shown before are cleared first.
  TickAllSeries(false);
  for (const int series : UnpackStructureSeries(accessory.Text("Text3"))) {
    List5.SetTicked(List5.IndexOfData(series), true);
  }
  List5.SetListIndex(-1);
}

void StructureFrame::StoreIn(Record& accessory) const {
  Lines lines = LinesOf(accessory);
  for (int index = 0; const int line : {0, 1}) {
    StructureQuantities quantities;
    for (int& quantity : quantities) {
      const TextBox& box = DomiTem[index++];
      // An empty box counts as 0. The net boxes are read for hinged constructions too, though
      // hidden.
      quantity = RequireCount(box.IntegerUnlessEmpty().value_or(0), box);
    }
    lines[line].description = PackStructureQuantities(quantities);
  }
  StoreLines(lines, accessory);
  accessory["Text3"] = PackStructureSeries(List5.TickedData());
}

void StructureFrame::TickAllSeries(bool ticked) {
  for (int i = 0; i < List5.ListCount(); ++i) List5.SetTicked(i, ticked);
}

}  // namespace lumivar
