/*
 * Edits the meshes or the axles of a net company, whichever `kind_` says, as rows of one table.
 * Form29 lists the rows of the chosen company and hands one to MeshEditor: the selected one, or a
 * new one with its company and kind already set. The editor shows and stores the remaining fields,
 * and its Saved event makes the form read the list again. The rates are loaded before the first
 * company is selected, so that they are there before a row can be opened.
 */
#include "nets/meshes_screen.h"

#include <QKeyEvent>

#include "companies/company_tables.h"
#include "core/rates.h"

namespace lumivar {
namespace {

// LoadCandidates of the construction screen reads the same table, so a row added here can become a
// choice there.
constexpr char kTable[] = "SitesX";

}  // namespace

void MeshList::SelectPlace(int place) {
  if (place >= 0 && place < ListCount()) SetListIndex(place);
}

// An ID that is not in the list leaves the selection as it was.
void MeshList::SelectId(int id) {
  if (const int place = IndexOfData(id); place >= 0) SetListIndex(place);
}

// Does not wrap: in a list of five, a step of 1 from place 4 asks for place 5, returns false and
// leaves the selection as it was.
bool MeshList::Step(int direction) {
  const int place = ListIndex() + direction;
  if (!HasSelection() || place < 0 || place >= ListCount()) return false;
  SetListIndex(place);
  return true;
}

MeshEditor::MeshEditor(MeshList& list)
    : SteppingEditor(kTable, list,
                     {.steps_in_new_mode = true,
                      .reselect = Reselect::kRowBefore,
                      .reselect_after_ok = Reselect::kAsRefilled,
                      .apply_needs_ready = true}) {
  Text1[kCode].SetMaxLength(20);
  Text1[kStoreCode].SetMaxLength(20);
  Text1[kPrice].SetMaxLength(12);
  Text1[kDescription].SetMaxLength(50);
  Lay(Column({
      Table({{Label2[0], Width(Text1[kCode], 180)},
             {Label2[3], Text1[kDescription]},
             {Label2[1], Width(Text1[kStoreCode], 180)},
             {Label2[2], Row({Width(Text1[kPrice], 90), Gap(16), Label2[4], Width(Combo2, 80),
                              Gap(16), Label2[5], Width(Combo3, 80), Stretch()})}}),
      Stretch(),
      Buttons(),
  }));
}

void MeshEditor::LoadRates() {
  FillRateCombo(Combo2, RateKind::kCurrencies);
  FillRateCombo(Combo3, RateKind::kDiscounts);
}

void MeshEditor::Show(const Record& record) {
  Text1[kCode].SetText(record.Text("Kodikos"));
  Text1[kStoreCode].SetText(record.Text("Store"));
  Text1[kDescription].SetText(record.Text("Text03"));
  // A Null price shows as an empty box, which keeps it distinct from a price of 0.
  Text1[kPrice].SetText(record["Axia"].IsNull() ? QString() : NumberText(record.Number("Axia")));
  currency_.ShowRate(record.Integer("Nomisma"));
  discount_.ShowRate(record.Integer("Ekptosi"));
}

void MeshEditor::ShowNew() {
  for (auto& [index, box] : Text1) box.SetText({});
  // Must come after the loop, which empties the price box too.
  Text1[kPrice].SetText("0");
  // The rates stay as shown: meshes of one supplier come one after another.
  currency_.Forget();
  discount_.Forget();
}

void MeshEditor::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return SteppingEditor::keyPressEvent(event);
  Command5.click();
}

// A code of blanks counts as none. LoadMeshList leaves out a row with an empty code, so a row
// saved without one would be missing from the list.
bool MeshEditor::ReadyForOk() {
  if (!Trim(Text1[kCode].Text()).isEmpty()) return true;
  Text1[kCode].SetFocus();
  return false;
}

// Writes the same six columns that Show reads, so the two must change together.
void MeshEditor::StoreIn(Record& record) const {
  Store(record["Kodikos"], Text1[kCode]);
  Store(record["Store"], Text1[kStoreCode]);
  StorePrice(record, "Axia", Text1[kPrice]);
  Store(record["Text03"], Text1[kDescription]);
  record["Nomisma"] = currency_.Id();
  record["Ekptosi"] = discount_.Id();
}

Form29::Form29(NetMaterialKind kind) : Form("Form29", "~Kounoupiera"), kind_(kind) {
  Lay(Stack({
      Column({
          Row({Label1[0], Width(Combo1[0], 320), Stretch()}),
          List1,
          Row({Command3, Command1, Command4, Stretch(), ReturnB}),
      }),
      Frame1,
  }));

  Combo1[0].Click += [this] { LoadMeshList(); };
  List1.DblClick += [this] { Frame1.OpenSelected(); };
  Command3.Click += [this] { NewMeshRow(); };
  Command1.Click += [this] { Frame1.OpenSelected(); };
  Command4.Click += [this] { DeleteMeshRow(); };
  ReturnB.Click += [this] { Unload(); };
  Frame1.Saved += [this] { LoadMeshList(); };
}

void Form29::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  SetCaption(Translate("Kounoupiera") + ": " +
             Translate(kind_ == NetMaterialKind::kMesh ? "Sites" : "Axones"));
  Frame1.LoadRates();
  FillCompanyList(Combo1[0], CatalogueKind::kNets, Companies::kEnabledAndNamed);
  Combo1[0].SetListIndex(0);
}

void Form29::LoadMeshList() {
  List1.Clear();
  const Query rows = Query(kTable)
                         .Columns({"Kodikos", "Text03"})
                         .Where("Etairia = ?", Combo1[0].SelectedData())
                         .Where("Eidos = ?", static_cast<int>(kind_));
  for (const Record& row : MainConnection().Open(rows)) {
    // A row without a code could be chosen by no construction, and is not listed.
    if (row.Text("Kodikos").isEmpty()) continue;
    // The ID goes along as item data, and DeleteMeshRow deletes by it.
    List1.AddItem(row.Text("Text03") + " [" + row.Text("Kodikos") + "]", row.Id());
  }
  List1.SetListIndex(0);
}

void Form29::NewMeshRow() {
  if (!Combo1[0].HasSelection()) return;  // a row of no company would be listed nowhere
  // Company and kind are set here because StoreIn does not write them, and LoadMeshList filters by
  // both.
  Record row = MainConnection().AddNew(kTable);
  row["Etairia"] = Combo1[0].SelectedData();
  row["Eidos"] = static_cast<int>(kind_);
  Frame1.OpenNew(std::move(row));
}

void Form29::DeleteMeshRow() {
  if (!Confirm(Translate("Na diagrafei to epilegmeno antikeimeno"), Translate("Prosoxi"))) return;
  if (!List1.HasSelection()) return;
  MainConnection().Delete(Query(kTable).Where("ID = ?", List1.SelectedData()));
  LoadMeshList();
}

}  // namespace lumivar
