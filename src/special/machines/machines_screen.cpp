/*
 * Shows one cutting machine at a time for editing and writes it back on request. Choosing an entry
 * of List1 loads its record, ShowMachine spreads it over the controls, and SaveMachineRecord
 * gathers the controls into a copy that replaces edited_ once stored. edited_ ties the two
 * together: it holds the record as last read or written, and while it is empty saving is refused.
 * Many fields store the position of an entry and not its text, so the combos and kind lists have
 * to be filled before a machine is shown.
 */
#include "special/machines/machines_screen.h"

#include <limits>

#include "special/machines/machine_formats.h"

namespace lumivar {
namespace {

// Typos stores the position in this list, so a new kind belongs at the end; inserting or
// reordering would change the kind of the machines already stored.
constexpr std::array kMachineKinds = {"Diplo prioni", "Mono prioni", "Kentro epexergasias",
                                      "Kopis pixakia", "Kopis enisxisis"};

// The makers' formats of the cutting file, `CuttingFileType` by position.
constexpr std::array kFileTypes = {"Technik System",
                                   "Rapid",
                                   "Urban",
                                   "Haffner",
                                   "Elumatec",
                                   "Wegoma",
                                   "Emmegi",
                                   "Rapid-MultiMachine",
                                   "Rotox-Hol",
                                   "Rapid (original)",
                                   "FBA2500 Rapid",
                                   "Wegoma-Sturtz",
                                   "SCHIRMER",
                                   "RAPID Optima",
                                   "LGF-EM22",
                                   "URBAN-RBS",
                                   "TK145/10 Gold",
                                   "TK145/12 (DOS)",
                                   "Emmegi ver 2.1",
                                   "Federhenn",
                                   "{Lato}PIX",
                                   "Elumatec+",
                                   "MEKAL",
                                   "MURAT",
                                   "Elumatec Old",
                                   "MEKAL No2",
                                   "RISUS",
                                   "Androutsos",
                                   "Mactech",
                                   "FOM",
                                   "LTE",
                                   "Elumatec-DGX",
                                   "Pertici",
                                   "TURBOCUT 500",
                                   "Pertici Center",
                                   "U-R-B-A-N",
                                   "TURBOCUT OMRM 113",
                                   "CustomType1",
                                   "CustomType2",
                                   "CustomType3"};

// The profile kinds of each list, in the order of their flags in PRO1 to PRO4.
const std::array<std::vector<const char*>, 4> kProfileKinds = {{
    {"Kasa", "Fyllo", "Taf", "Mpini", "Pixaki", "Armokalyptro", "Prosthiki", "Ntiza", "T-Fyllo",
     "Nerostalaktis", "Katokasi", "Fyllaraki", "Skaliera"},
    {"Kasa", "Fyllo", "Pixaki", "Gatzos", "Mpini", "Taf", "Fyllaraki", "Prosthiki", "Armokalyptro",
     "Katokasi"},
    {"Kouti", "Odigos monos", "Odigos diplos", "Fyllaraki", "Katokasi", "Axonas"},
    {"Kasa", "Odigos", "Katokasi", "Axonas"},
}};
// Indexed by the same list number as kProfileKinds, List2 and Check2, so the four have to stay in
// step.
constexpr std::array kKindFields = {"PRO1", "PRO2", "PRO3", "PRO4"};

/// The entry at a stored position, or the first for one that the list lacks.
void SelectPosition(ComboBox& combo, const Value& stored) {
  const int position = stored.ToInteger();
  combo.SetListIndex(position >= 0 && position < combo.ListCount() ? position : 0);
}

}  // namespace

Form26::Form26() : Form("Form26", "~Mixanimata") {
  Text3[kExtension].SetMaxLength(3);
  Text1.SetMaxLength(50);
  Text3[kFileName].SetMaxLength(50);
  Text3[kFileName].SetFieldName(NameInPlace("~Onoma", "~Arxeio exodou"));  // beside the machine's
  LayOut();
  // Frame4 shares a stack with the main settings and starts hidden; Command7 switches it on and
  // off.
  Frame4.SetVisible(false);
  Option1[kSingleCut].SetValue(true);
  Option2[kLeft].SetValue(true);

  List1.Click += [this] { LoadMachineRecord(); };
  Command5.Click += [this] { ApplyMachine(); };
  Command7.Click += [this] { Frame4.SetVisible(!Frame4.Visible()); };
  // One handler serves all four header boxes and gets the index of the one clicked, which is also
  // the index of its list.
  Check2.On(&CheckBox::Click, [this](int list) { TakeWholeList(list); });
  ReturnB.Click += [this] { Unload(); };
}

// The four option values are split over two places: the first three boxes stand among the
// machine's sizes, the fourth in Frame4. Loading and saving still treat them as one run from
// kFirstOption, so moving a box here does not change its slot.
void Form26::LayOut() {
  Frame2.Lay(Row({Option1[kSingleCut], Option1[kDoubleCut]}));
  Frame1_1.Lay(Table({
      {{}, Check1_2},
      {"~Onomasia", Text1},
      {"~Eidos", Combo1},
      {"~Stoixeia", Text2},
      {{}, Frame2},
      {"~Elaxisti kopi", Width(Text3[kShortestCut], 80)},
      {"~Megisti kopi", Width(Text3[kLongestCut], 80)},
      {"~Fyra diskou", Width(Text3[kKerf], 80)},
      {"~Megisti fyra", Width(Text3[kFirstOption], 80)},
      {"~Elaxisto retali", Width(Text3[kFirstOption + 1], 80)},
      {"[ E+ ]", Width(Text3[kFirstOption + 2], 80)},
      {{}, Check1_0},
      {"~Akriveia", Width(Combo3, 80)},
  }));
  Frame3_0.Lay(Table({
      {"~Exodos arxeiou", Combo2},
      {"~Onoma", Text3[kFileName]},
      {"~Epektasi", Width(Text3[kExtension], 50)},
      {"~Fakelos", Text3[kFolder]},
      {{}, Check7},
  }));
  const auto kind_list = [this](int list) {
    return Grow(Column({Check2[list], Grow(List2[list])}));
  };
  Frame3_1.Lay(Table({{kind_list(0), kind_list(1)}, {kind_list(2), kind_list(3)}}));
  Frame4.Lay(Row({
      Column({
          Group("Fora", Row({Option2[kLeft], Option2[kRight]})),
          Table({{"Arxeio", Width(Text3[kFirstOption + 3], 80)}}),
          Check3,
          Check4,
          Check5,
          Check6,
          Check1_1,
          Stretch(),
      }),
      Width(Column({"Automata", Grow(List3)}), 260),
      Stretch(),
  }));
  // The stack gives both pages the same area, so Frame4 takes no room of its own beside the
  // settings.
  Frame1_3.Lay(Stack({
      Row({Width(Column({Frame1_1, Frame3_0, Stretch()}), 380), Grow(Frame3_1)}),
      Frame4,
  }));
  Lay(Column({
      Grow(Row({Width(List1, 200), Grow(Frame1_3)})),
      Row({Command5, Command7, Stretch(), ReturnB}),
  }));
}

// The entries come before the machines, because SelectPosition and the ticking of kinds go by the
// number of entries: with empty combos and lists a machine's stored choices would be lost.
void Form26::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  InitMachineLists();
  LoadMachineList();
}

void Form26::InitMachineLists() {
  Combo1.Clear();
  for (const char* kind : kMachineKinds) Combo1.AddItem(Translate(kind));
  Combo1.SetListIndex(0);
  Combo3.Clear();
  // The stored value is the position, so "1" is kept as 0 and "2" as 1.
  Combo3.AddItem("1");
  Combo3.AddItem("2");
  Combo3.SetListIndex(0);
  Combo2.Clear();
  for (const char* type : kFileTypes) Combo2.AddItem(type);
  Combo2.SetListIndex(0);
  // Each list is cleared before it is filled, so a second call does not double the entries. The
  // order of kinds gives each its flag: 13, 10, 6 and 4 entries for the four lists.
  for (auto& [list, box] : List2) {
    box.Clear();
    for (const char* kind : kProfileKinds[list]) box.AddItem(Translate(kind));
  }
}

void Form26::LoadMachineList() {
  List1.Clear();
  List3.Clear();
  for (const Record& machine : MainConnection().Open(Query("Machines").Columns({"onoma"}))) {
    // The id is padded to two digits, so machine 3 starts with "03. ". The id also goes along as
    // the entry's data, by which LoadMachineRecord finds the record.
    const QString entry = Format(machine.Id(), "00") + ". " + machine.Text("onoma");
    List1.AddItem(entry, machine.Id());
    // List3 gets the machines in the same order as List1. Its flags in PRO6 go by place in the
    // list and not by id: the third entry has the third flag, whatever its id.
    List3.AddItem(entry, machine.Id());
  }
  List1.SetListIndex(0);
}

void Form26::LoadMachineRecord() {
  if (!List1.HasSelection()) return;
  edited_.reset();  // half of one machine must never be saved over another
  // AddNew is evaluated on every load, as the argument of value_or, but its record only serves to
  // blank the controls and is not stored here.
  const std::optional<Record> stored = MainConnection().Find("Machines", List1.SelectedData());
  // One that another user deleted shows as an empty one, nothing of the machine shown before.
  ShowMachine(stored.value_or(MainConnection().AddNew("Machines")));
  if (!stored) throw Error("The record no longer exists.");
  // Set last, once every control shows the record. If reading or showing throws, edited_ stays
  // empty and SaveMachineRecord refuses to write the mixed state.
  edited_ = stored;
}

// Only fills the controls and leaves edited_ alone, so it can also show the empty record of a
// deleted machine.
void Form26::ShowMachine(const Record& machine) {
  Text1.SetText(machine.Text("onoma"));
  Text2.SetText(machine.Text("MachineData"));
  Check1_2.SetValue(BoolToBit(machine.Flag("Energo")));
  Check1_0.SetValue(BoolToBit(machine.Flag("KaneVeltisto")));
  Text3[kShortestCut].SetText(NumberText(machine.Number("MinKopi")));
  Text3[kLongestCut].SetText(NumberText(machine.Number("MaxKopi")));
  Text3[kKerf].SetText(NumberText(machine.Number("FyraDiskou")));
  // The three combos go through SelectPosition, so a stored position that the list lacks shows the
  // first entry instead of failing.
  SelectPosition(Combo1, machine["Typos"]);
  Check1_1.SetValue(BoolToBit(machine.Flag("YpsDiafNAI")));
  Option1[machine.Flag("DipliKopi") ? kDoubleCut : kSingleCut].SetValue(true);
  SelectPosition(Combo2, machine["TyposFile"]);
  SelectPosition(Combo3, machine["VelstistoAkriveia"]);
  Text3[kExtension].SetText(machine.Text("Epektasi"));
  Text3[kFolder].SetText(machine.Text("ExitFolder"));
  Text3[kFileName].SetText(machine.Text("ExitName"));

  // The header boxes first, since ticking one ticks its whole list; the stored flags then decide
  // each entry.
  const std::array<bool, 4> whole = UnpackWholeListFlags(machine.Text("OlaStinLista4"));
  for (auto& [list, box] : Check2) box.SetValue(BoolToBit(whole[list]));
  for (auto& [list, box] : List2) {
    const std::vector<bool> ticked =
        UnpackKindFlags(machine.Text(kKindFields[list]), box.ListCount());
    for (int entry = 0; entry < box.ListCount(); ++entry) box.SetTicked(entry, ticked[entry]);
  }

  const MachineOptions options = UnpackMachineOptions(machine.Text("PRO5"));
  for (int n = 0; n < kOptions; ++n) {
    Text3[kFirstOption + n].SetText(NumberText(options.values[n]));
  }
  Option2[options.right ? kRight : kLeft].SetValue(true);
  // The order of the four boxes decides which flag each one gets; SaveMachineRecord lists them in
  // the same order.
  for (int n = 0; CheckBox * box : {&Check3, &Check4, &Check5, &Check6}) {
    box->SetValue(BoolToBit(options.flags[n++]));
  }

  const auto machines = UnpackMachineFlags(machine.Text("PRO6"));
  for (int entry = 0; entry < List3.ListCount(); ++entry) {
    // The first test has to stay in front: it keeps the index within the 21 flags when the list is
    // longer, and the machines beyond them show as unticked.
    List3.SetTicked(entry, entry < kListedMachines && machines[entry]);
  }
  Check7.SetValue(BoolToBit(UnpackReverseFlag(machine.Text("PRO9"))));
}

void Form26::SaveMachineRecord() {
  if (!edited_) throw Error("The machine could not be read, so it cannot be saved.");
  // Works on a copy of the whole record, so columns without a control keep their values, and a
  // refusal halfway leaves edited_ as it was.
  Record machine = *edited_;
  Store(machine["onoma"], Text1);
  machine["MachineData"].Assign(Text2.Text(), Text2.FieldName());
  machine["Energo"] = BitToBool(Check1_2.Value());
  machine["KaneVeltisto"] = BitToBool(Check1_0.Value());
  // An empty box leaves its number as it was.
  StoreUnlessEmpty(machine["MinKopi"], Text3[kShortestCut]);
  StoreUnlessEmpty(machine["MaxKopi"], Text3[kLongestCut]);
  StoreUnlessEmpty(machine["FyraDiskou"], Text3[kKerf]);
  machine["Typos"] = Combo1.ListIndex();
  machine["YpsDiafNAI"] = BitToBool(Check1_1.Value());
  machine["DipliKopi"] = Option1[kDoubleCut].Value();
  machine["TyposFile"] = Combo2.ListIndex();
  machine["VelstistoAkriveia"] = Combo3.ListIndex();
  Store(machine["Epektasi"], Text3[kExtension]);
  Store(machine["ExitFolder"], Text3[kFolder]);
  Store(machine["ExitName"], Text3[kFileName]);

  // Gathers the flags in the order of the list numbers and entries, the order in which ShowMachine
  // spreads them again.
  std::array<bool, 4> whole = {};
  for (auto& [list, box] : Check2) whole[list] = box.Ticked();
  machine["OlaStinLista4"] = PackWholeListFlags(whole);
  for (auto& [list, box] : List2) {
    std::vector<bool> ticked;
    for (int entry = 0; entry < box.ListCount(); ++entry) ticked.push_back(box.Ticked(entry));
    machine[kKindFields[list]] = PackKindFlags(ticked);
  }

  MachineOptions options;
  QStringList names;
  for (int n = 0; n < kOptions; ++n) {
    const TextBox& box = Text3[kFirstOption + n];
    // A text that is no number counts as none, as it always has; a number too large for a whole
    // one stays too large, so that the slot refuses it rather than store none.
    const std::optional<double> number = ParseNumber(box.Text());
    // "12.4" becomes 12 and "abc" becomes 0, while 30000000000 does not fit an int and becomes its
    // largest value, which the four-digit slot refuses under the box's name.
    options.values[n] = number ? RoundToEven(*number).value_or(std::numeric_limits<int>::max()) : 0;
    names << box.FieldName();
  }
  options.right = Option2[kRight].Value();
  for (int n = 0; const CheckBox* box : {&Check3, &Check4, &Check5, &Check6}) {
    options.flags[n++] = box->Ticked();
  }
  machine["PRO5"] = PackMachineOptions(options, names);

  // Holds one flag for each listed machine. PackMachineFlags sets the places up to 21 that the
  // list does not fill, so a machine added there later shows as ticked.
  std::vector<bool> machines;
  for (int entry = 0; entry < List3.ListCount(); ++entry) machines.push_back(List3.Ticked(entry));
  machine["PRO6"] = PackMachineFlags(machines);
  machine["PRO9"] = PackReverseFlag(Check7.Ticked());
  machine.Update();
  // Only after the update has gone through does the copy become the base of the next save, so
  // values that failed to be stored are not taken for the record's state.
  edited_ = std::move(machine);
}

void Form26::ApplyMachine() {
  if (!List1.HasSelection()) return;
  // Throws when no record is held, so edited_ has a value in the line that follows.
  SaveMachineRecord();
  // The list follows what was stored, not what was typed.
  List1.SetList(List1.ListIndex(), Left(List1.Text(), 2) + ". " + edited_->Text("onoma"));
}

// Runs for a click and also when ShowMachine sets a header box, which is why the stored flags are
// applied after it. Unticking the header clears every entry as well as enabling the list, so the
// ticks from before are not brought back.
void Form26::TakeWholeList(int list) {
  ListBox& box = List2[list];
  const bool whole = Check2[list].Ticked();
  box.SetEnabled(!whole);
  for (int entry = 0; entry < box.ListCount(); ++entry) box.SetTicked(entry, whole);
  box.SetListIndex(0);
}

}  // namespace lumivar
