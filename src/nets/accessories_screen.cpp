/*
 * Lists the net accessories of one company and edits them, with rows kept in `Sites_Ex`. Choosing
 * a company refills both the editor's box list and the grid; the editor then takes an existing row
 * from the grid or a new record from the form, shows it in its controls and copies them back into
 * it. After `Saved` the grid is read again. At load, the rate combos are filled first and the
 * company is selected last.
 */
#include "nets/accessories_screen.h"

#include "companies/company_tables.h"
#include "core/rates.h"
#include "profiles/profile_kind.h"

namespace lumivar {
namespace {

constexpr char kTable[] = "Sites_Ex";
// The rate that both the currency and the discount of a new accessory start from.
constexpr int kFirstRate = 1;
constexpr int kLastType = kNetAccessoryTypes - 1;  // the index of type 11, stored in num3

}  // namespace

NetAccessoryEditor::NetAccessoryEditor(TypeQuantityGrid& grid)
    : SteppingEditor(kTable, grid, {.steps_in_new_mode = true, .reselect = Reselect::kRowBefore}) {
  Text1[kDescription].SetMaxLength(50);
  Text1[kCode].SetMaxLength(20);
  Text1[kStoreCode].SetMaxLength(20);
  Text1[kPrice].SetMaxLength(12);
  Frame4_0.Lay(Table(
      {{Label3[0], Text1[kDescription]},
       {Label3[1], Width(Text1[kCode], 180)},
       {Label3[2], Width(Text1[kStoreCode], 180)},
       {Label3[3], Row({Width(Text1[kPrice], 90), Gap(16), Label3[4], Width(Combo2[kCurrency], 80),
                        Gap(16), Label3[5], Width(Combo2[kDiscount], 80), Stretch()})}}));
  Frame3.Lay(List2);
  Lay(Column({Row({Grow(Column({Frame4_0, Frame2})), Width(Frame3, 200)}), Stretch(), Buttons()}));
}

void NetAccessoryEditor::LoadRates() {
  FillRateCombo(Combo2[kCurrency], RateKind::kCurrencies);
  FillRateCombo(Combo2[kDiscount], RateKind::kDiscounts);
}

// Each entry shows the profile's code but carries its `ID`; `Show` and `StoreIn` work with these
// IDs, so the list must hold the record's company before a record is shown.
void NetAccessoryEditor::LoadBoxes(int company) {
  List2.Clear();
  const Query boxes = Query("PROFIL")
                          .Columns({"Kodikos"})
                          .Where("Etairia = ?", company)
                          .Where("Katigoria = ?", static_cast<int>(CatalogueKind::kNets))
                          .Where("EidosKoufomatos = 0")
                          .Where("EidosProfil = ?", net_kind::kBox);
  for (const Record& box : MainConnection().Open(boxes))
    List2.AddItem(box.Text("Kodikos"), box.Id());
}

void NetAccessoryEditor::Show(const Record& record) {
  Text1[kDescription].SetText(record.Text("onoma"));
  Text1[kCode].SetText(record.Text("Kodikos"));
  Text1[kStoreCode].SetText(record.Text("Store"));
  // A null price gives an empty box, which keeps it apart from a stored price of 0.
  Text1[kPrice].SetText(record["Axia"].IsNull() ? QString() : NumberText(record.Number("Axia")));
  Frame2.Show(UnpackNetPieces(record.RawText("Domika"), record["num3"]));
  currency_.ShowRate(record.Integer("Nomisma"));
  discount_.ShowRate(record.Integer("Ekptosi"));
  const std::vector<int> boxes = UnpackBoxIds(record.RawText("KoutiIN"));
  // Sets every entry one way or the other, so no tick of the record shown before remains. With IDs
  // 4 and 9 stored and entries 4, 5 and 9, the first and last are ticked and 5 is cleared. A
  // stored ID without an entry shows nowhere.
  for (int entry = 0; entry < List2.ListCount(); ++entry) {
    List2.SetTicked(entry, std::ranges::count(boxes, List2.ItemData(entry)) > 0);
  }
}

void NetAccessoryEditor::ShowNew() {
  for (const int box : {kDescription, kCode, kStoreCode}) Text1[box].SetText({});
  Text1[kPrice].SetText("0");
  Frame2.Reset();
  for (StoredChoice* rate : {&currency_, &discount_}) {
    rate->Show(kFirstRate);
    rate->Forget();  // the first entry, where there is no rate 1
  }
  // The boxes stay marked as they are: accessories of one box are often entered one after another.
}

// Only fills the record from the controls. `Etairia` is not among the columns written, since
// `NewNetAccessory` has set it before the editor opens.
void NetAccessoryEditor::StoreIn(Record& record) const {
  Store(record["onoma"], Text1[kDescription]);
  Store(record["Kodikos"], Text1[kCode]);
  Store(record["Store"], Text1[kStoreCode]);
  StorePrice(record, "Axia", Text1[kPrice]);
  const TypeQuantities pieces = Frame2.Read();
  record["Domika"] = PackDomika(pieces);
  // Type 11 has a column of its own, which a box without a number leaves as it is.
  if (ParseNumber(Frame2.Text3[kLastType].Text())) record["num3"] = pieces[kLastType];
  record["Nomisma"] = currency_.Id();
  record["Ekptosi"] = discount_.Id();
  // Packs the ticked entries alone, so the column is replaced as a whole and not merged with what
  // it held.
  record["KoutiIN"] = PackBoxIds(List2.TickedData());
}

// Builds the layout and connects the handlers; no data is read until `OnLoad`.
Form30::Form30() : Form("Form30", "~Exartimata kounoupieras") {
  Lay(Stack({
      Column({
          Row({Label1[0], Width(Combo1[0], 320), Stretch()}),
          MSFlexGrid1,
          Row({Command3, Command1, Command4, Stretch(), ReturnB}),
      }),
      Frame1,
  }));

  // The boxes and the grid both depend on the company, so they are reloaded together; otherwise
  // the editor would offer one company's boxes for another's accessories.
  Combo1[0].Click += [this] {
    Frame1.LoadBoxes(Combo1[0].SelectedData());
    LoadNetAccessoryGrid();
  };
  MSFlexGrid1.DblClick += [this] { Frame1.OpenSelected(); };
  Command3.Click += [this] { NewNetAccessory(); };
  Command1.Click += [this] { Frame1.OpenSelected(); };
  Command4.Click += [this] { DeleteNetAccessory(); };
  ReturnB.Click += [this] { Unload(); };
  Frame1.Saved += [this] { LoadNetAccessoryGrid(); };
}

void Form30::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  Frame1.LoadRates();
  InitNetAccessoryScreen();
}

void Form30::InitNetAccessoryScreen() {
  FillCompanyList(Combo1[0], CatalogueKind::kNets, Companies::kEnabledAndNamed);
  TypeGridLayout layout = {.types = kNetAccessoryTypes,
                           .id_width = 600,
                           .description_width = 5380,
                           .type_width = 740,
                           .heading_height = 700};
  // The loader is given the layout, so the sizes are set before this call. The grid and the editor
  // then get the same pictures.
  layout.pictograms = LoadTypePictograms("/ppic/Micro2/k", layout);
  MSFlexGrid1.SetUp(layout);
  Frame1.SetPictograms(layout.pictograms);
  // Comes last because the combo's click handler fills the grid, which needs its layout by then.
  Combo1[0].SetListIndex(0);
}

void Form30::LoadNetAccessoryGrid() {
  std::vector<TypeQuantityGrid::Entry> entries;
  const Query accessories = Query(kTable)
                                .Columns({"onoma", "Domika", "num3"})
                                .Where("Etairia = ?", Combo1[0].SelectedData());
  // Unpacks the pieces from `Domika` and `num3` just as the editor's `Show` does, so both show the
  // same quantities.
  for (const Record& accessory : MainConnection().Open(accessories)) {
    entries.push_back({accessory.Id(), accessory.Text("onoma"),
                       UnpackNetPieces(accessory.RawText("Domika"), accessory["num3"])});
  }
  MSFlexGrid1.Fill(std::move(entries));
}

void Form30::NewNetAccessory() {
  if (!Combo1[0].HasSelection()) return;  // a row of no company would be listed nowhere
  Record accessory = MainConnection().AddNew(kTable);
  // The grid's query filters on this column, so it has to be set for the new row to appear under
  // its company.
  accessory["Etairia"] = Combo1[0].SelectedData();
  Frame1.OpenNew(std::move(accessory));
}

void Form30::DeleteNetAccessory() {
  const int id = MSFlexGrid1.SelectedId();
  // An ID of 0 stands for no selected row, and then no question is asked.
  if (id == 0) return;
  if (!Confirm(Translate("Na diagrafei to epilegmeno antikeimeno"), Translate("Prosoxi"))) return;
  MainConnection().Delete(Query(kTable).Where("ID = ?", id));
  LoadNetAccessoryGrid();
}

}  // namespace lumivar
