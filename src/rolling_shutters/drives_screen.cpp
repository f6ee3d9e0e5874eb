/*
 * Edits the rows of R_Ylika for one company, either drives or axles, which the column Eidos tells
 * apart. The form starts with the drives unless axles_ says otherwise, and ShowAxles switches it
 * over; Kind and Category turn that flag into the numbers for the table and the picker. A company
 * fills the picker, the series and the list, and the list's selection fills the editor. As on the
 * box screen, edited_ is the record on show, and a save without it does nothing.
 */
#include "rolling_shutters/drives_screen.h"

#include "accessories/accessory_category.h"
#include "companies/company_tables.h"
#include "core/rates.h"

namespace lumivar {
namespace {

constexpr char kTable[] = "R_Ylika";
// Values of Eidos. A drive refers to an axle of the same table by its ID.
constexpr int kAxle = 5;
constexpr int kDrive = 6;
constexpr int kSeriesPerCompany = 20;
const QString kEverySeries(kSeriesPerCompany, '1');
constexpr int kSelectedOnFocus = 20;

struct NumberBox {
  int box;
  const char* column;
};
// Pairs an index of Text1 with its column. Dia4 serves twice: it is a plain number for an axle,
// but the ID of the linked axle for a drive.
constexpr NumberBox kNumbers[] = {{2, "Dia1"}, {5, "Dia2"}, {6, "Dia3"}, {7, "Dia4"}};

}  // namespace

Form9::Form9() : Form("Form9", "~Kiniseis") {
  for (const auto& [box, length] : {std::pair<int, int>{kName, 50},
                                    {kCode, 20},
                                    {kStoreCode, 20},
                                    {kPrice, 10},
                                    {kNumber1, 3},
                                    {kNumber2, 3},
                                    {kNumber3, 3},
                                    {kNumber4, 3}}) {
    Text1[box].SetMaxLength(length);
  }
  // Starts the numeric boxes with a valid number, so that none of them is empty.
  for (const int box : {kPrice, kNumber1, kNumber2, kNumber3, kNumber4}) Text1[box].SetText("0");
  // Named by the captions under them.
  for (const auto& [box, caption] : {std::pair<int, const char*>{kNumber1, "-mm axis"},
                                     {kNumber2, "Sell value"},
                                     {kNumber3, "special 1"},
                                     {kNumber4, "special 2"}}) {
    // SaveShutterMaterial hands the name to RequireNumber along with the text of the box.
    Text1[box].SetFieldName(caption);
  }
  const auto number = [this](int box) { return Width(Text1[box], 60); };
  Frame4.Lay(Table({
      {"~Perigrafi", Span(Text1[kName], 4)},
      {"~Kodikos", Span(Text1[kCode], 4)},
      {"~Apothiki", Span(Text1[kStoreCode], 4)},
      {"~Axia", Text1[kPrice], Combo1, Combo3},
      {"Special", number(kNumber1), number(kNumber2), number(kNumber3), number(kNumber4)},
      {{}, "-mm axis", "Sell value", "special 1", "special 2"},
  }));
  Frame3.Lay(Row({"~Axonas", Grow(Combo4)}));
  Frame6.Lay(Column({List2}));
  // Hidden until ListShutterMaterials finds the list empty; then it covers the editor.
  Frame2.SetVisible(false);

  Lay(Row({
      Width(Column({Row({Label1[8], Combo2}), List1, Row({Command1, Command3}),
                    Row({Command2, Stretch(), ReturnB})}),
            260),
      Grow(Stack({
          Column({Row({Grow(Frame4, 3), Grow(Frame6, 2)}), Frame3, Grow(Frame1)}),
          Frame2,
      })),
  }));

  Combo2.Click += [this] { CompanyChanged(); };
  List1.Click += [this] { ShowShutterMaterial(); };
  Command1.Click += [this] { NewShutterMaterial(); };
  Command3.Click += [this] {
    // Saving with nothing selected gets a message, whereas a blank name is passed over in silence,
    // as such a row would drop out of the list.
    if (!List1.HasSelection()) {
      MessageBox("First add a new one!", "");
    } else if (!Trim(Text1[kName].Text()).isEmpty()) {
      SaveShutterMaterial();
    }
  };
  Command2.Click += [this] { DeleteShutterMaterial(); };
  ReturnB.Click += [this] { Unload(); };
  for (auto& [index, box] : Text1) {
    box.GotFocus += [&box] { box.setSelection(0, kSelectedOnFocus); };
  }
}

void Form9::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  // The rate combos are filled before the companies, because loading those can go as far as
  // ShowShutterMaterial, which shows the rates of the first row.
  FillRateCombo(Combo1, RateKind::kCurrencies);
  FillRateCombo(Combo3, RateKind::kDiscounts);
  LoadShutterMaterialCompanies();
}

// Used both to filter the list and to mark a new row, so a row added here appears in the list that
// is open.
int Form9::Kind() const { return axles_ ? kAxle : kDrive; }

int Form9::Category() const {
  return static_cast<int>(axles_ ? AccessoryCategory::kShutterAxles
                                 : AccessoryCategory::kShutterDrives);
}

// Works in one direction: there is no way back to the drives, and a second call does nothing. The
// flag is set first because Category and ListShutterMaterials depend on it. The axle choice is
// hidden, as an axle has none.
void Form9::ShowAxles() {
  if (axles_) return;
  axles_ = true;
  SetCaption(Translate("Axones"));
  Frame1.FillPicker(Category(), Company());
  Frame3.SetVisible(false);
  ListShutterMaterials();
}

void Form9::LoadShutterMaterialCompanies() {
  FillCompanyList(Combo2, CatalogueKind::kRollingShutters, Companies::kEnabledAndNamed);
  Combo2.SetListIndex(0);
  // Selecting a company lists its materials through Combo2.Click. Without one, this call empties
  // the list and covers the editor.
  if (!Combo2.HasSelection()) ListShutterMaterials();
}

// The series come before the materials: listing selects the first row, and showing it ticks the
// entries of List2.
void Form9::CompanyChanged() {
  Frame1.FillPicker(Category(), Company());
  LoadShutterMaterialSeries();
  ListShutterMaterials();
}

void Form9::LoadShutterMaterialSeries() {
  List2.Clear();
  AddNamedSeries(List2, CatalogueKind::kRollingShutters, Company());
}

void Form9::ListShutterMaterials() {
  List1.Clear();
  // Dropped along with the list, so that a record of the previous company cannot be saved under
  // the new one.
  edited_.reset();
  const Query materials =
      Query(kTable).Columns({"Perigrafi"}).Where("Etairia = ? and Eidos = ?", Company(), Kind());
  for (const Record& material : MainConnection().Open(materials)) {
    if (!material.Text("Perigrafi").isEmpty())
      List1.AddItem(material.Text("Perigrafi"), material.Id());
  }
  // Must precede the selection below, which shows a drive and looks for its axle in Combo4.
  // Reading the axles anew each time also picks up added or renamed ones.
  if (!axles_) LoadAxleChoices();
  List1.SetListIndex(0);
  Frame2.SetVisible(List1.ListCount() == 0);
}

void Form9::LoadAxleChoices() {
  Combo4.Clear();
  // Stored as 0, for a drive without an axle.
  Combo4.AddItem("-", 0);
  const Query axles =
      Query(kTable).Columns({"Perigrafi"}).Where("Etairia = ? and Eidos = ?", Company(), kAxle);
  for (const Record& axle : MainConnection().Open(axles)) {
    if (!axle.Text("Perigrafi").isEmpty()) Combo4.AddItem(axle.Text("Perigrafi"), axle.Id());
  }
  Combo4.SetListIndex(0);
}

void Form9::ShowShutterMaterial() {
  if (!List1.HasSelection()) return;
  // Stays empty until all fields are filled, so a failure on the way leaves nothing that a save
  // could write.
  edited_.reset();
  const Record material = MainConnection().Get(kTable, List1.SelectedData());
  Text1[kName].SetText(material.Text("Perigrafi"));
  Text1[kCode].SetText(material.Text("KodikosXX"));
  Text1[kStoreCode].SetText(material.Text("StoreXX"));
  for (const auto& [box, column] : kNumbers) {
    // For a drive the fourth box receives the axle's ID here; the choice itself is made in Combo4.
    Text1[box].SetText(NumberText(material.Number(column)));
  }
  if (!axles_) SelectByItemData(Combo4, material["Dia4"]);  // "-" for an axle no longer listed
  Text1[kPrice].SetText(NumberText(SafeSingle(material["Axia"])));
  currency_.ShowRate(material.Integer("NomID"));
  discount_.ShowRate(material.Integer("EkpID"));
  const QString stored = material.Text("seires");
  const QString mask = Len(stored) < kSeriesPerCompany ? kEverySeries : stored;
  for (int entry = 0; entry < List2.ListCount(); ++entry) {
    const QString flag = Mid(mask, List2.ItemData(entry), 1);
    // Only the digits 1 to 9 set a tick. A letter or a blank counts as not ticked, though neither
    // is 0.
    List2.SetTicked(entry, flag != "0" && flag >= "0" && flag <= "9");
  }
  Frame1.Load(material.RawText("ΕΧΑΡΤΙΜΑΤΑ"));
  edited_ = material;
}

void Form9::SaveShutterMaterial() {
  if (!edited_) return;
  Record material = *edited_;
  Store(material["Perigrafi"], Text1[kName]);
  Store(material["KodikosXX"], Text1[kCode]);
  Store(material["StoreXX"], Text1[kStoreCode]);
  Store(material["Axia"], Text1[kPrice]);
  material["NomID"] = currency_.Id();
  material["EkpID"] = discount_.Id();
  // Reads the same pairs as ShowShutterMaterial, so that each box returns to the column it came
  // from.
  for (const auto& [box, column] : kNumbers) {
    // A drive's fourth number is its axle, whatever number the box holds; one that holds none is
    // refused like the other three.
    if (box == kNumber4 && !axles_) {
      RequireNumber(Text1[box].Text(), Text1[box].FieldName());
      material[column] = Combo4.SelectedData();
    } else {
      Store(material[column], Text1[box]);
    }
  }
  // The series that the list does not show keep their flags.
  const QString stored = material.Text("seires");
  // A short mask is widened to twenty ones and a long one cut to twenty characters, so each series
  // from 1 to 20 has a place to write to.
  QString mask = Len(stored) < kSeriesPerCompany ? kEverySeries : stored.left(kSeriesPerCompany);
  for (int entry = 0; entry < List2.ListCount(); ++entry) {
    // Series count from 1 and the string from 0: series 3 changes mask[2]. A shown flag such as 2
    // is stored as 1 when its tick stays.
    mask[List2.ItemData(entry) - 1] = List2.Ticked(entry) ? u'1' : u'0';
  }
  material["seires"] = mask;
  material["ΕΧΑΡΤΙΜΑΤΑ"] = Frame1.Packed();
  material.Update();
  edited_ = material;
  // Renames the entry in place, so the selection and the record on show stay as they are.
  List1.SetList(List1.ListIndex(), Trim(Text1[kName].Text()));
}

void Form9::NewShutterMaterial() {
  if (!Combo2.HasSelection()) return;  // a row of no company would be listed nowhere
  if (!Confirm(Translate("eisagogi neou"), Translate("Prosoxi"))) return;
  Record material = MainConnection().AddNew(kTable);
  // Counts the rows listed: after four the name is RollDorvo_05. It must not be empty, or the
  // reload would skip the row.
  material["Perigrafi"] = "RollDorvo_" + Format(List1.ListCount() + 1, "00");
  material["Etairia"] = Company();
  material["Eidos"] = Kind();
  material.Update();
  ListShutterMaterials();
  // Relies on the new row being the last one read. Its generated name is then selected, so that
  // typing replaces it.
  List1.SetListIndex(List1.ListCount() - 1);
  Text1[kName].SetFocus();
  Text1[kName].setSelection(0, kSelectedOnFocus);
}

void Form9::DeleteShutterMaterial() {
  if (!List1.HasSelection()) return;
  if (!Confirm(Translate("Na diagrafei to epilegmeno antikeimeno"), Translate("Prosoxi"))) return;
  MainConnection().Delete(Query(kTable).Where("ID = ?", List1.SelectedData()));
  // Lists the rest and selects the first itself, so no selection is needed here. When the drives
  // are shown, it also renews the axle choices.
  ListShutterMaterials();
}

}  // namespace lumivar
