/*
 * Builds the lock screen, a list with an editor stacked over it, and connects its controls to the
 * methods that load and save. One table describes the frames of item lines, and the same table
 * makes their boxes, names them and lays them out. StoredPosition lets a combo keep a stored
 * number for which it has no entry. The layouts must be finished before the handlers are
 * connected, as they create the controls that the handlers attach to.
 */
#include "series_hardware/lock_screen.h"

namespace lumivar {
namespace {

/// The frames of item lines, by the index of their frame, with their slots and the label beside
/// each line.
struct LineFrame {
  int frame;
  const char* caption;
  // The lines take consecutive slots from here: 12 with four lines covers 12 to 15. The ranges of
  // two frames must not overlap.
  int first_slot;
  // One text for each line, at its left. Only the first `lines` entries are read, so the frames
  // with two lines leave the rest null.
  std::array<const char*, 4> sides;
  int lines;
};
// With slot 0 for the lock itself, slots 1 to 4 and 12 to 27 have boxes; 5 to 11 have none.
// LoadLock reads line number n of the lock into slot n - 1.
constexpr LineFrame kLineFrames[] = {
    {1, "~Exartimata aplis", 1, {"", ""}, 2},
    {2, "~Exartimata ilektrikis", 3, {"", ""}, 2},
    {4, "~Exartimata eidika. Dexia", 12, {"1", "1", "2", "2"}, 4},
    {6, "~Exartimata eidika. Aristera", 16, {"1", "1", "2", "2"}, 4},
    {8, "~Exartimata eidika. Monofyllo", 20, {"~Antikrisma", "~Antikrisma", "", ""}, 4},
    {9, "~Exartimata eidika. Difyllo", 24, {"~Antikrisma", "~Antikrisma", "", ""}, 4},
};

}  // namespace

StoredPosition::StoredPosition(ComboBox& combo) : combo_(combo) {
  // Choosing an entry replaces the number that had none, so that number is dropped.
  combo.Chosen += [this] { not_listed_.reset(); };
}

// In a list of ten entries a stored 12 selects nothing and is kept in `not_listed_`, while 9
// selects the last entry and keeps nothing. A negative number is kept in the same way.
void StoredPosition::Show(int position) {
  const bool listed = position >= 0 && position < combo_.ListCount();
  not_listed_ = listed ? std::nullopt : std::optional(position);
  combo_.SetListIndex(listed ? position : -1);
}

Form40::Form40() : Form("Form40", "~Diaxeirisi kleidarion") {
  LayOutEditor();
  LayOutList();
  Frame2.SetVisible(false);

  Combo10.Click += [this] { LoadLockList(); };
  List1.Click += [this] { lock_id_ = List1.SelectedData(); };
  // The description of the lock's own line follows the name. Once the name is changed, it replaces
  // a description that was stored separately.
  Text1.Change += [this] { first_description_ = Text1.Text(); };
  List1.DblClick += [this] { EditLock(); };
  Command3.Click += [this] { NewLock(); };
  Command1.Click += [this] { EditLock(); };
  Command4.Click += [this] { DeleteLock(); };
  ReturnB.Click += [this] { Unload(); };
  Command2.Click += [this] { OkLock(); };
  Command6.Click += [this] { SaveLock(); };
  Command5.Click += [this] { CancelLock(); };
  ve[0].Click += [this] { StepLock(-1); };
  ve[1].Click += [this] { StepLock(1); };
  // Connects a pair of options to the two frames that share one place: with pair(Option2, 1, 2),
  // option 1 hides frame 1 and shows frame 2. The frame numbers are captured by value because the
  // handlers run long after this call has returned.
  const auto pair = [this](ControlArray<OptionButton>& options, int first, int second) {
    options.On(&OptionButton::Click, [this, first, second](int index) {
      Frame3[first].SetVisible(index == 0);
      Frame3[second].SetVisible(index == 1);
    });
  };
  pair(Option2, 1, 2);
  pair(Option3, 4, 6);
  pair(Option4, 8, 9);
  Combo3.Click += [this] { ShowAllSeriesAccessories(); };
  Combo4.Click += [this] { ChooseAccessoryGroup(); };
  // A description is stored as it is typed; the rest of the line with it.
  for (int slot = kFirstSpecial; slot <= kLastSpecial; ++slot) {
    // Only the special accessories are stored while typing; the other slots wait for SaveLock.
    Text2[slot].KeyUp += [this](Key&) { SaveSpecialAccessories(true); };
    Text2[slot].MouseUp += [this](Mouse&) { SaveSpecialAccessories(true); };
  }
  Combo7.Click += [this] { ListGroupSeries(); };
  Combo13.Click += [this] { ShowSeriesGroup(); };
  Command14.Click += [this] { SaveSeriesGroup(); };
  Command13.On(&CommandButton::Click, [this](int index) {
    // Button 0 ticks every entry and button 1 unticks every entry, so the order in which
    // LayOutList adds them matters.
    for (int entry = 0; entry < List2.ListCount(); ++entry) List2.SetTicked(entry, index == 0);
  });
}

void Form40::LayOutList() {
  Frame4.Add(Command13, 0, "", "tick-all").SetToolTipText("Tick all");
  Frame4.Add(Command13, 1, "", "tick-none").SetToolTipText("Untick all");
  Frame4.Lay(Column({
      Table({{"~Etairia profil", Combo7}, {"~Omada seiron profil", Combo13}}),
      Grow(List2),
      Row({Command13[0], Command13[1], Stretch(), Command14}),
  }));
  // The editor lies in the same stack as the list and covers it while it is visible.
  Lay(Stack({
      Column({
          Row({Label1[0], Width(Combo10, 260), Stretch()}),
          Grow(Row({Grow(Column({Label1[1], Grow(List1)})), Width(Frame4, 330)})),
          Row({Command3, Command1, Command4, Stretch(), ReturnB}),
      }),
      Frame2,
  }));
}

void Form40::LayOutEditor() {
  // The boxes of every slot that has them; slot 0's description is the name.
  slots_[0] = {nullptr, &Add(Text3, 0), &Add(Text4, 0), &Add(Text5, 0, "0")};
  // All boxes are made in this first pass, because the naming and the layout below look them up by
  // slot.
  for (const LineFrame& frame : kLineFrames) {
    for (int line = 0; line < frame.lines; ++line) {
      const int slot = frame.first_slot + line;
      slots_[slot] = {&Add(Text2, slot), &Add(Text3, slot), &Add(Text4, slot),
                      &Add(Text5, slot, "0")};
    }
  }
  for (auto& [slot, boxes] : slots_) boxes.price->setAlignment(Qt::AlignRight);
  // Every line has the same captions: a message names the line and its frame too.
  Slot(0).NameByPlace("~Vasika");
  for (const LineFrame& frame : kLineFrames) {
    for (int line = 0; line < frame.lines; ++line) {
      // Rows count from 1 within their frame: slot 14 is row 3 of the frame that starts at 12.
      Slot(frame.first_slot + line).NameByRow(line + 1, frame.caption);
    }
  }

  for (const LineFrame& frame : kLineFrames) {
    const char* headings[] = {"~Perigrafi", "~Kodikos", "~Apothiki", "~Axia"};
    // The heading row begins with an empty cell above the texts at the side, so that each heading
    // stands over its own column.
    std::vector<Items> rows = {{{}}};
    for (int column = 0; column < 4; ++column) {
      // Four labels for each frame number keep the indexes apart: frame 8 has 32 to 35 and frame 9
      // has 36 to 39.
      rows[0].emplace_back(Add(Label5, frame.frame * 4 + column, headings[column]));
    }
    for (int line = 0; line < frame.lines; ++line) {
      const ItemLineBoxes& boxes = Slot(frame.first_slot + line);
      rows.push_back({frame.sides[line], Grow(*boxes.description), Width(*boxes.code, 130),
                      Width(*boxes.store_code, 130), Width(*boxes.price, 70)});
    }
    Add(Frame3, frame.frame, frame.caption).Lay(Tight(Table(rows)));
  }

  // Counting from 0 makes each entry's index equal to its count, so the position that SaveLock
  // stores is the count itself. The plates go up to 9 and the screws up to 30.
  for (int count = 0; count <= 30; ++count) {
    if (count <= 9) {
      Combo5.AddItem(QString::number(count));
      Combo12.AddItem(QString::number(count));
    }
    Combo8.AddItem(QString::number(count));
    Combo9.AddItem(QString::number(count));
  }
  // The entry's data equals its index: "35" is 1. Putting a size in between would change what the
  // stored positions stand for.
  for (int type = 0; const char* size : {"25", "35", "45"}) Combo11.AddItem(size, type++);
  Add(Frame3, 0, "~Vasika")
      .Lay(Table({
          {"~Etairia", Combo6, "~Kodikos", *Slot(0).code, "~Axia", Width(*Slot(0).price, 70),
           Check2},
          {"~Perigrafi", Text1, "~Apothiki", *Slot(0).store_code, "~Typos", Width(Combo11, 70),
           Check3},
          {"~Antikrismata", Row({Width(Combo5, 56), "/", Width(Combo12, 56), Stretch()}),
           "~Bides 1/2", Row({Width(Combo8, 56), "/", Width(Combo9, 56), Stretch()}), "~Nomisma",
           Width(Combo1, 70), Row({"~Ekptosi", Width(Combo2, 70)})},
      }));

  const std::pair<ControlArray<OptionButton>*, std::array<const char*, 2>> pairs[] = {
      {&Option2, {"~Apli", "~Ilektriki"}},
      {&Option3, {"~Dexia", "~Aristera"}},
      {&Option4, {"~Monofyllo", "~Difyllo"}}};
  for (int index = 0; const auto& [options, captions] : pairs) {
    Frame& frame = Add(Frame6, index++);
    frame.Add(*options, 0, captions[0]);
    frame.Add(*options, 1, captions[1]);
    frame.Lay(Tight(Column(options->Items())));
  }
  Add(ve, 0, "~prin", icons::kPrevious);
  Add(ve, 1, "~meta", icons::kNext);

  // The two frames of each pair share a stack, so only one of them should be visible at a time.
  Frame2.Lay(Column({
      Frame3[0],
      Row({Aligned(Column({Frame6[0], Frame6[1], Frame6[2]}), Qt::AlignTop),
           Grow(Column({
               Stack({Frame3[1], Frame3[2]}),
               Row({"~Etairia", Grow(Combo3), "~Omada seiron profil", Width(Combo4, 150)}),
               Stack({Frame3[4], Frame3[6]}),
               Stack({Frame3[8], Frame3[9]}),
           }))}),
      Stretch(),
      Row({Command2, Command6, ve[0], ve[1], Stretch(), Command5}),
  }));
  for (auto* options : {&Option2, &Option3, &Option4}) (*options)[0].SetValue(true);
  // The second frame of each pair is hidden directly, because the options were set before the
  // constructor connected their handlers.
  for (const int hidden : {2, 6, 9}) Frame3[hidden].SetVisible(false);
}

void Form40::OnLoad() {
  TranslateForm(*this);
  Move(0, 0);
  // Selecting the first entry of Combo10 in there loads the lock list, so no separate call is
  // needed.
  InitLockScreen();
}

}  // namespace lumivar
