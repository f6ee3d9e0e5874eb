/*
 * Keeps an editable list of accessories in step with the text it is stored as. FillPicker offers
 * the accessories to choose from, Load turns the stored text into lines, the buttons change those
 * lines, and Packed joins them into text again. Changes are made to lines_ and PopList3 together,
 * because a list index is used directly as an index into lines_.
 */
#include "rolling_shutters/extra_accessory_frame.h"

#include "rolling_shutters/extra_accessories.h"

namespace lumivar {
namespace {

// Recall takes the pieces from a single character of the line, so a limit above 9 needs more than
// a change here.
constexpr int kMostPieces = 9;

QString ItemText(const Record& accessory) {
  return accessory.Text("Perigrafi") + " - [" + accessory.Text("Kodikos") + "]";
}

}  // namespace

QString ExtraAccessoryFrame::Line::Text() const {
  return accessory ? QString::number(pieces) + " X " + item : stored;
}

ExtraAccessoryFrame::ExtraAccessoryFrame() : Frame("~Prostheta exartimata") {
  for (int pieces = 1; pieces <= kMostPieces; ++pieces) PopTem1.AddItem(QString::number(pieces));
  PopTem1.SetListIndex(0);
  Lay(Column({
      PopUpExart,
      Row({Label1[12], Width(PopTem1, 60), Command4, Command5, Command6, Stretch()}),
      PopList3,
  }));

  Command4.Click += [this] { AddPicked(); };
  Command5.Click += [this] { RemoveSelected(); };
  Command6.Click += [this] { ClearLines(); };
  PopList3.MouseDown += [this](Mouse&) { Recall(); };
}

void ExtraAccessoryFrame::FillPicker(int category, int company) {
  PopUpExart.Clear();
  const Query accessories = Query("DIAFORA")
                                .Columns({"Perigrafi", "Kodikos"})
                                .Where("Eidos = ? and IDProm = ?", category, company)
                                .OrderBy("Perigrafi, ID");
  for (const Record& accessory : MainConnection().Open(accessories)) {
    PopUpExart.AddItem(ItemText(accessory), accessory.Id());
  }
  PopUpExart.SetListIndex(0);
}

// Looks accessories up by ID alone, so one of another category or company, which the picker does
// not offer, still shows with its description.
void ExtraAccessoryFrame::Load(const QString& stored) {
  ClearLines();
  for (const QString& entry : SplitExtraAccessories(stored)) {
    Line line{.stored = entry};
    if (const std::optional<ExtraAccessoryEntry> read = ReadExtraAccessory(entry)) {
      const Query accessory =
          Query("DIAFORA").Columns({"Perigrafi", "Kodikos"}).Where("ID = ?", read->accessory);
      if (const std::optional<Record> found = MainConnection().First(accessory)) {
        line.accessory = read->accessory;
        line.pieces = read->pieces;
        line.item = ItemText(*found);
      }
    }
    AppendLine(std::move(line));
  }
}

QString ExtraAccessoryFrame::Packed() const {
  QString packed;
  for (const Line& line : lines_) {
    packed += line.accessory ? PackExtraAccessory({line.pieces, *line.accessory}, line.item)
                             : line.stored;
  }
  return packed;
}

void ExtraAccessoryFrame::AppendLine(Line line) {
  // The list item comes first because the move below may empty the strings that Text reads.
  PopList3.AddItem(line.Text(), line.accessory.value_or(0));
  lines_.push_back(std::move(line));
}

void ExtraAccessoryFrame::AddPicked() {
  if (!PopUpExart.HasSelection()) return;
  const int accessory = PopUpExart.SelectedData();
  const int pieces = PopTem1.ListIndex() + 1;
  // Refused now rather than when the item is saved, so that the list holds only what it can store.
  PackExtraAccessory({pieces, accessory}, PopUpExart.Text());
  // A line that was not looked up holds no accessory and so never equals the picked one. Picking
  // 1234 again with 5 pieces sets its first line to 5 and adds none.
  const auto listed = std::ranges::find(lines_, std::optional(accessory), &Line::accessory);
  if (listed != lines_.end()) {
    listed->pieces = pieces;  // the pieces are replaced, not added
    PopList3.SetList(static_cast<int>(listed - lines_.begin()), listed->Text());
  } else {
    AppendLine({.accessory = accessory, .pieces = pieces, .item = PopUpExart.Text()});
  }
  PopTem1.SetListIndex(0);
}

void ExtraAccessoryFrame::RemoveSelected() {
  const int selected = PopList3.ListIndex();
  // Without a selection the index is negative and must not reach erase.
  if (selected < 0) return;
  lines_.erase(lines_.begin() + selected);
  PopList3.RemoveItem(selected);
}

void ExtraAccessoryFrame::ClearLines() {
  lines_.clear();
  PopList3.Clear();
}

// Puts a clicked line back into the pickers, so that the + button then replaces its pieces. An
// entry shown as stored, such as "03-001234A", starts with 0 and leaves PopTem1 as it is.
void ExtraAccessoryFrame::Recall() {
  if (!PopList3.HasSelection()) return;
  SelectByItemData(PopUpExart, PopList3.SelectedData());
  const int first_digit = PopList3.Text().left(1).toInt();
  if (first_digit >= 1 && first_digit <= kMostPieces) PopTem1.SetListIndex(first_digit - 1);
}

}  // namespace lumivar
