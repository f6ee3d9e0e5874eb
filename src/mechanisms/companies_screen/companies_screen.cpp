/*
 * Edits the mechanism companies, one table row per slot, and stores changes while they are typed.
 * Choosing an entry in List1 loads its row into the controls and keeps it as shown_; an edit then
 * runs SaveMechanismCompany, which updates the columns that differ from that row. loading_ holds
 * saves back while code fills the controls, and held_ does so after a refused write until a
 * company is chosen again. KeepShown has to follow a load or a save, since the next comparison
 * starts from what it kept.
 */
#include "mechanisms/companies_screen/companies_screen.h"

#include <QLineEdit>

#include "core/suite_folder.h"

namespace lumivar {
namespace {

constexpr int kFirstOpeningModeLabel = 3;
constexpr int kFirstClosingModeLabel = 17;
// Colour32 values run blue, green, red from the high byte down, so 0xFF0000 is blue.
constexpr Colour32 kBlue = 0xFF0000;
constexpr Colour32 kRed = 0x0000FF;
constexpr Colour32 kPaleYellow = 0xC0FFFF;
/// A copy's name ends in its slot, " (007)", which the name box keeps room for.
constexpr int kNameWidth = 50 - 6;
constexpr int kScrewCodeWidth = 20;

/// How the list shows a free slot: "---  07  ---".
QString FreeSlotText(int id) { return "---  " + Format(id, "00") + "  ---"; }

// Marks count from 1 at the array's first label: with labels from 17 on, mark 3 turns label 19 red
// and bold. Mark 0 matches no label and leaves them all blue.
void ShowMarked(ControlArray<Label>& labels, int marked) {
  for (auto& [index, label] : labels) {
    const bool is_marked = index - labels.begin()->first + 1 == marked;
    label.SetForeColor(is_marked ? kRed : kBlue);
    label.SetBold(is_marked);
  }
}

}  // namespace

Form12::Form12() : Form("Form12", "~Etairies mixanismon") {
  // The labels keep their form-wide numbers as indices, while the boxes beside them count from 0.
  // The click handlers subtract the first label number again to get modes from 1.
  for (int mode = 0; mode < kNames; ++mode) {
    Add(OpeningModeLabels, kFirstOpeningModeLabel + mode, NumberText(mode + 1));
    Add(ClosingModeLabels, kFirstClosingModeLabel + mode, NumberText(mode + 1));
  }
  Text1.SetMaxLength(kNameWidth);
  Text4[kScrewCode].SetMaxLength(kScrewCodeWidth);
  Text4[kScrewStore].SetMaxLength(kScrewCodeWidth);
  Text4[kScrewPrice].SetText("0");
  Text4[kScrewPrice].setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (auto* names : {&Text5, &Text6, &Text7, &Text8}) {
    for (auto& [index, box] : *names) box.SetMaxLength(kCompanyNameWidth);
  }
  for (auto& [index, box] : Text3) box.SetMaxLength(kColourNameWidth);
  Text9.setEchoMode(QLineEdit::Password);
  Text9.SetForeColor(kRed);
  Text9.SetToolTipText("Kodikos");
  Text10.SetFieldName(Label1_44.Caption());
  LayOut();
  // Connected last, so the starting values set above reach no handler.
  Connect();
}

void Form12::LayOut() {
  Frame1.Lay(Column({Row({Option1[kAllSlots], Option1[kEnabledOnly], Stretch()}), List1}));
  List1.SetBold(true);

  Label2.SetHeading();
  Label2.SetShrinkable();
  QFont large = Label2.font();
  // A QFont is sized either in points or in pixels and gives -1 for the other, so just the measure
  // in use is enlarged, by 1.4 in both cases.
  if (large.pointSizeF() > 0) large.setPointSizeF(large.pointSizeF() * 1.4);
  if (large.pixelSize() > 0) large.setPixelSize(large.pixelSize() * 7 / 5);
  Label2.setFont(large);
  Check1[kEnabled].SetBold(true);
  Check1[kEnabled].SetForeColor(kRed);
  Frame2.Lay(Row({Label2, Option3[0], Option3[1], Gap(16), Check1[kEnabled]}));

  Frame3.Lay(Column({
      Row({"~Onomasia", Text1}),
      Table(3, {Check1[kPerimeter], Check1[kEspagnolette], Check1[kConcealed], Check1[kSliding],
                Check1[kShutterHinges], Check1[kFoldingDoors], Check1[kForPvc],
                Check1[kForAluminium]}),
      Stretch(),
      Row({Label1_41, Grow(Text4[kScrewCode], 2), Grow(Text4[kScrewStore], 2),
           Width(Text4[kScrewPrice], 70)}),
  }));
  Label1_41.SetHeading();

  // The four frames of seven names show their rows at the same heights, side by side.
  std::vector<Items> opening_rows = {{"", "", "NoAn"}};
  std::vector<Items> closing_rows, lampas_rows, weight_rows;
  for (int mode = 0; mode < kNames; ++mode) {
    const QString number = NumberText(mode + 1);
    opening_rows.push_back(
        {OpeningModeLabels[kFirstOpeningModeLabel + mode], Text5[mode], Check2[mode]});
    closing_rows.push_back({ClosingModeLabels[kFirstClosingModeLabel + mode], Text7[mode]});
    lampas_rows.push_back({number, Text8[mode]});
    weight_rows.push_back({number, Text6[mode]});
  }
  // The opening table begins with a heading row for its check boxes. The other three get an empty
  // row in its place, so that mode 1 stands level in all four.
  closing_rows.insert(closing_rows.begin(), {"", ""});
  lampas_rows.insert(lampas_rows.begin(), {"", ""});
  weight_rows.insert(weight_rows.begin(), {"", ""});
  Frame4.Lay(Tight(Table(opening_rows)));
  Frame5.Lay(Tight(Table(closing_rows)));
  Frame6.Lay(Tight(Table(lampas_rows)));
  Frame7.Lay(Tight(Table(weight_rows)));
  for (auto* labels : {&OpeningModeLabels, &ClosingModeLabels}) {
    for (auto& [index, label] : *labels) label.setCursor(Qt::PointingHandCursor);
  }

  Frame8.Lay(Table({{"1", Text3[0], "2", Text3[1]},
                    {"3", Text3[2], "4", Text3[3]},
                    {"5", Text3[4], "6", Text3[5]},
                    {"7,8", Row({Text3[6], Text3[7]}), "9,10", Row({Text3[8], Text3[9]})}}));

  Frame10.SetBackColor(kPaleYellow);
  Frame10.Lay(Row(
      {Command2, Column({Label1_31, Combo3}), Command3, Column({Label1_44, Width(Text10, 320)})}));
  // Stays hidden until RevealTools finds the right code in Text9, over which it is stacked.
  Frame10.SetVisible(false);
  Label1_44.setCursor(Qt::PointingHandCursor);

  Lay(Column({
      Grow(Row({
          Width(Frame1, 190),
          Grow(Column({Frame2, Row({Grow(Frame3), Grow(Frame8)}),
                       Grow(Row({Grow(Frame4), Grow(Frame6), Grow(Frame5), Grow(Frame7)}))})),
      })),
      Row({Stack({Aligned(Width(Text9, 110), Qt::AlignLeft | Qt::AlignVCenter), Frame10}),
           Stretch(), ReturnB}),
  }));
}

void Form12::Connect() {
  List1.Click += [this] { ChooseCompany(); };
  // After a refused write the message asks for the company to be chosen again, and a click on its
  // own entry, which changes no selection, is how a person does that.
  List1.MouseUp += [this](Mouse&) {
    if (held_) ChooseCompany();
  };
  Option1.On(&OptionButton::Click, [this](int) {
    ListMechanismCompanies();
    List1.SetListIndex(0);
  });
  Option3.On(&OptionButton::Click, [this](int choice) {
    // Set before the save, because AssignShownCompany packs marks_ and does not read Option3.
    marks_.var_const = choice;
    SaveMechanismCompany();
  });
  Text1.Change += [this] { SaveMechanismCompany(); };
  for (auto* boxes : {&Text3, &Text4, &Text5, &Text6, &Text7, &Text8}) {
    boxes->On(&TextBox::Change, [this](int) { SaveMechanismCompany(); });
  }
  Check1.On(&CheckBox::Click, [this](int) { SaveMechanismCompany(); });
  Check2.On(&CheckBox::Click, [this](int) { SaveMechanismCompany(); });
  OpeningModeLabels.On(&Label::Click,
                       [this](int index) { MarkOpeningMode(index - kFirstOpeningModeLabel + 1); });
  ClosingModeLabels.On(&Label::Click,
                       [this](int index) { MarkClosingMode(index - kFirstClosingModeLabel + 1); });
  // A click beside the names, in the frame itself, marks no opening mode.
  Frame4.MouseUp += [this](Mouse&) { MarkOpeningMode(0); };

  Text9.Change += [this] { RevealTools(); };
  Label1_44.Click += [this] { ChooseOtherDatabase(); };
  Label1_31.DblClick += [this] { OfferEverySlot(); };
  Command2.Click += [this] { CopyMechanismCompany(); };
  Command3.Click += [this] { ClearMechanismCompany(); };
  ReturnB.Click += [this] { Unload(); };
}

void Form12::OnLoad() {
  TranslateForm(*this);
  Option1[kAllSlots].SetValue(true);  // lists the slots and shows the first
  // Loading a company ticks one of the two, so this covers a start where none was loaded. With
  // loading_ set, the click handler still notes the choice in marks_, but its save returns at
  // once.
  if (!Option3[0].Value() && !Option3[1].Value()) {
    loading_ = true;
    Option3[0].SetValue(true);
    loading_ = false;
  }
}

void Form12::ListMechanismCompanies() {
  const bool all = Option1[kAllSlots].Value();
  Query slots = Query("M_Etairies").Columns({"onoma"});
  if (!all) slots.Where("Enable = 1");
  const Recordset rows = MainConnection().Open(slots);
  List1.Clear();
  // The entries are about to stand for other rows, so the loaded company is dropped.
  // SaveMechanismCompany then does nothing until ChooseCompany has loaded one again.
  shown_.reset();
  // A list of enabled companies cannot tell which slots are free, so Combo3 then keeps what the
  // last full listing gave it.
  if (all) Combo3.Clear();
  for (const Record& row : rows) {
    const QString name = row.Text("onoma");
    List1.AddItem(name.isEmpty() ? FreeSlotText(row.Id()) : name, row.Id());
    if (all && name.isEmpty()) Combo3.AddItem(Format(row.Id(), "000"));
  }
  // Without a free slot, this filler gives the selection below an entry to stand on.
  if (Combo3.ListCount() == 0) Combo3.AddItem("*************");
  Combo3.SetListIndex(0);
  if (List1.ListCount() == 0) Label2.SetCaption("");
}

void Form12::ChooseCompany() {
  // Choosing a company, the same one included, shows what is stored and lets saves go on.
  shown_.reset();
  held_ = false;
  if (!List1.HasSelection()) return;
  // Filling the controls fires their change handlers, which would otherwise store a row that is
  // half the old company and half the new one.
  loading_ = true;
  try {
    LoadMechanismCompany();
  } catch (...) {
    loading_ = false;
    // The controls may now mix two companies; without shown_, no save can take them for one.
    shown_.reset();
    throw;
  }
  loading_ = false;
  Label2.SetCaption(Trim(List1.Text()));
}

void Form12::LoadMechanismCompany() {
  const Record row = MainConnection().Get("M_Etairies", SelectedCompanyId());
  Text1.SetText(row.Text("onoma"));
  // No control is filled from this column. It waits in details_ and goes back, trimmed, through
  // AssignShownCompany.
  details_ = row.Text("stoixeia");
  Check1[kEnabled].SetValue(row.Flag("Enable"));
  Check1[kPerimeter].SetValue(row.Flag("PVC"));
  Check1[kEspagnolette].SetValue(row.Flag("ALU"));
  Check1[kConcealed].SetValue(row.Flag("ALLO"));
  const ProductKinds kinds = UnpackProductKinds(row.RawText("Kolisi1"));
  // Relies on the check boxes from kSliding on having the order of the packed kinds: sliding,
  // shutter hinges, folding doors.
  for (int i = 0; i < std::ssize(kinds); ++i) Check1[kSliding + i].SetValue(kinds[i]);

  Text4[kScrewCode].SetText(row.Text("VidaKodikos"));
  Text4[kScrewStore].SetText(row.Text("VidaStore"));
  Text4[kScrewPrice].SetText(NumberText(SafeSingle(row["VidaAxia"])));
  const CompanyNames opening = UnpackCompanyNames(row.RawText("TropoiOnoma"));
  const CompanyNames weights = UnpackCompanyNames(row.RawText("VWVari"));
  const CompanyNames closing = UnpackCompanyNames(row.RawText("SyrKleisimo"));
  const CompanyNames lampas = UnpackCompanyNames(row.RawText("AddText1"));
  for (int i = 0; i < kNames; ++i) {
    Text5[i].SetText(opening[i]);
    Text6[i].SetText(weights[i]);
    Text7[i].SetText(closing[i]);
    Text8[i].SetText(lampas[i]);
  }
  const ProfileMaterials materials = UnpackProfileMaterials(row.RawText("AddText2"));
  Check1[kForPvc].SetValue(materials[0]);
  Check1[kForAluminium].SetValue(materials[1]);

  marks_ = UnpackCompanyMarks(row.RawText("AddText3"));
  // A stored value other than 1 shows as the first option.
  Option3[marks_.var_const == 1 ? 1 : 0].SetValue(true);
  ShowMarks();
  const ColourNames colours = UnpackColourNames(row.RawText("Xromata"));
  for (int i = 0; i < kColourVariants; ++i) Text3[i].SetText(colours[i]);
  const StrikePlateFlags flags = UnpackStrikePlateFlags(row.RawText("OxiAntMpiniou"));
  for (int i = 0; i < kNames; ++i) Check2[i].SetValue(flags[i]);

  // Comes last, because it takes what the filled controls give back as the unedited state of the
  // row.
  KeepShown(row);
}

// Puts what the controls, details_ and marks_ hold into `row` without writing it to the database.
// ChangedRow uses it to find edits and KeepShown to learn how an unedited row comes out, so both
// must get the same result from the same controls.
void Form12::AssignShownCompany(Record& row) const {
  const auto names = [](const ControlArray<TextBox>& boxes, const QString& field) {
    CompanyNames texts;
    for (int i = 0; i < kNames; ++i) texts[i] = boxes[i].Text();
    return PackCompanyNames(texts, field);
  };
  ColourNames colours;
  for (int i = 0; i < kColourVariants; ++i) colours[i] = Text3[i].Text();
  StrikePlateFlags flags;
  for (int i = 0; i < kNames; ++i) flags[i] = Check2[i].Ticked();

  Store(row["onoma"], Text1);
  row["stoixeia"] = Trim(details_);
  // A ticked box counts only together with a name, so a nameless slot is stored as not enabled.
  row["Enable"] = Check1[kEnabled].Ticked() && !Trim(Text1.Text()).isEmpty();
  row["PVC"] = Check1[kPerimeter].Ticked();
  row["ALU"] = Check1[kEspagnolette].Ticked();
  row["ALLO"] = Check1[kConcealed].Ticked();
  row["Kolisi1"] = PackProductKinds(
      {Check1[kSliding].Ticked(), Check1[kShutterHinges].Ticked(), Check1[kFoldingDoors].Ticked()});
  Store(row["VidaKodikos"], Text4[kScrewCode]);
  Store(row["VidaStore"], Text4[kScrewStore]);
  // Follows the label's caption and not a typed text, so this column can differ from the stored
  // one although nobody edited it.
  row["VidaPerigrafi"] = Label1_41.Caption();
  // While the price is retyped it may be no number for a moment: the stored one stays till then.
  if (const std::optional<double> price = ParseNumber(Text4[kScrewPrice].Text())) {
    row["VidaAxia"].Assign(*price, Label1_41.Caption());
  }
  row["TropoiOnoma"] = names(Text5, Frame4.Caption());
  row["VWVari"] = names(Text6, Frame7.Caption());
  row["SyrKleisimo"] = names(Text7, Frame5.Caption());
  row["AddText1"] = names(Text8, Frame6.Caption());
  row["AddText2"] =
      PackProfileMaterials({Check1[kForPvc].Ticked(), Check1[kForAluminium].Ticked()});
  row["AddText3"] = PackCompanyMarks(marks_);
  row["Xromata"] = PackColourNames(colours, Frame8.Caption());
  row["OxiAntMpiniou"] = PackStrikePlateFlags(flags);
}

// Builds the row to store from a copy of the loaded one, replacing just the columns whose value
// from the controls differs. Columns left alone here keep their loaded value, so that a save does
// not put this screen's view of the whole row over someone else's work.
Record Form12::ChangedRow() const {
  const Record& shown = *shown_;
  Record whole = shown;
  AssignShownCompany(whole);
  Record changed = shown;
  std::optional<Record> stored;
  for (int position = 1; position < shown.ColumnCount(); ++position) {
    const Value& value = std::as_const(whole)[position];
    if (value == shown[position]) continue;
    // A column that this screen tidies even when it is not changed: another installation may
    // have stored it meanwhile, tidied alike or in its own language.
    if (position < std::ssize(untouched_) && untouched_[position] != shown[position]) {
      // Read on the first tidied column that needs it and reused for the rest, so a save costs at
      // most one extra read.
      if (!stored) {
        try {
          stored = MainConnection().Get("M_Etairies", shown.Id());
        } catch (const Error&) {
          stored = shown;  // the write that follows meets the same failure, and says it once
        }
      }
      const Value& theirs = std::as_const(*stored)[position];
      if (theirs != shown[position]) {
        // Say A was loaded, B is its tidied form and C is what the table holds now. If the
        // controls still give B, the column is skipped; if they give a typed D, D is assigned. Had
        // the table held B, it would first be noted as an own write.
        if (value == untouched_[position]) continue;  // not changed here: theirs stays
        // Tidied there as here, which is no change of theirs to refuse.
        if (theirs == untouched_[position])
          changed.NoteOwnWrite(shown.ColumnAt(position).name, theirs);
      }
    }
    changed[position] = value;
  }
  return changed;
}

// Passes the row through the controls once and keeps the result by column in untouched_. Where
// that differs from the row itself, the screen has tidied the value, which ChangedRow must tell
// from an edit. With untouched_ left empty, ChangedRow compares with the loaded row alone.
void Form12::KeepShown(Record row) {
  untouched_.clear();
  try {
    Record whole = row;
    AssignShownCompany(whole);
    for (int position = 0; position < whole.ColumnCount(); ++position) {
      untouched_.push_back(std::as_const(whole)[position]);
    }
  } catch (const Error&) {
    // A value that the controls cannot store is refused by the save that meets it.
    untouched_.clear();
  }
  shown_ = std::move(row);
}

void Form12::SaveMechanismCompany() {
  // Change events also arrive while a company is being loaded, after a refused write and with no
  // company chosen; none of these may write.
  if (loading_ || held_ || !shown_ || !List1.HasSelection()) return;
  const QString name = Trim(Text1.Text());
  if (name.isEmpty()) {
    // Its click stores the row by itself first: a nameless slot is never enabled.
    Check1[kEnabled].SetValue(0);
    // The save run by that click may have been refused, and then this one must not try again.
    if (held_) return;
  }
  // Stands outside the try: a value refused here, before the write, does not set held_, so the
  // next key can correct it and save.
  Record row = ChangedRow();
  try {
    row.Update();
  } catch (const Error& error) {
    // Every key would otherwise bring the same message again.
    held_ = true;
    throw Error("%1 Nothing more is stored for this company until you choose it again in the list.",
                {error.Message(Translate)});
  }
  // The stored row becomes the base for the next edit. With the old one, the columns just written
  // would count as changed again.
  KeepShown(std::move(row));
  // Changes the one entry in place, since listing anew would drop the loaded company in the middle
  // of typing.
  List1.SetList(List1.ListIndex(), name);
}

// Modes count from 1, and 0 takes the mark away. marks_ has to change first, since both the labels
// and the save read it.
void Form12::MarkOpeningMode(int mode) {
  marks_.opening_mode = mode;
  ShowMarks();
  SaveMechanismCompany();
}

// The label clicks pass 1 or more, so they move this mark but do not take it away.
void Form12::MarkClosingMode(int mode) {
  marks_.closing_mode = mode;
  ShowMarks();
  SaveMechanismCompany();
}

void Form12::ShowMarks() {
  ShowMarked(OpeningModeLabels, marks_.opening_mode);
  ShowMarked(ClosingModeLabels, marks_.closing_mode);
}

// Runs at each change of Text9 and compares both texts trimmed. A code that is absent or blank
// opens nothing, so an empty box does not match it.
void Form12::RevealTools() {
  // Read afresh each time, so that the program holds no copy of the code.
  const std::optional<QString> code = ReadMechanismToolsCode(DataFolder());
  if (code && !Trim(*code).isEmpty() && Trim(Text9.Text()) == Trim(*code)) {
    Frame10.SetVisible(true);
    Text10.SetFocus();  // the strip covers the code box, and a key more should do nothing
  }
}

void Form12::ChooseOtherDatabase() {
  const QString file =
      AskForFile("Write to unother database", DataFolder(), " Dorvo data (dorvo*.mdb)");
  // An empty answer from the dialog leaves the path in Text10 as it was.
  if (!file.isEmpty()) Text10.SetText(Trim(file));
}

// Offers 001 to 099 in Combo3, taken or free, until the next full listing brings back the free
// ones alone.
void Form12::OfferEverySlot() {
  Combo3.Clear();
  for (int slot = 1; slot <= 99; ++slot) Combo3.AddItem(Format(slot, "000"));
  Combo3.SetListIndex(0);
}

// Lists the companies afresh and selects the slot `id`. A slot that is not enabled is absent from
// the shorter list, so the screen then switches to all slots. The index is looked up again at the
// end, because that switch renumbers the entries.
void Form12::ShowSlot(int id) {
  ListMechanismCompanies();
  if (List1.IndexOfData(id) < 0 && !Option1[kAllSlots].Value()) {
    Option1[kAllSlots].SetValue(true);  // lists every slot
  }
  List1.SetListIndex(List1.IndexOfData(id));
}

}  // namespace lumivar
