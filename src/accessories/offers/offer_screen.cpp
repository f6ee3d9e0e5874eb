/*
 * Shows the offer materials that match two filters and starts their editing, deletion and search.
 * Both filters, a save and a deletion lead to LoadOfferMaterialGrid, which builds the query anew
 * from the filters. The grid is shared with the editor, which opens the selected row and steps
 * through the list. While the search panel is open the filters and the grid are disabled, so
 * search_position_ keeps pointing into the same list.
 */
#include "accessories/offers/offer_screen.h"

#include "core/main_menu.h"
#include "core/text_helpers.h"

namespace lumivar {
namespace {

QString AllEntry() { return "* " + Translate("OLOI") + " *"; }

}  // namespace

Form16::Form16(const Form3& menu) : Form("Form16", "~Diaxeirisi ylikon prosforas") {
  for (int type = 1; type <= std::ssize(kConstructionTypeCaptions); ++type) {
    construction_types_ << Trim(menu.ConstructionTypeName(type));
  }

  const Item list = Column({
      Row({Label4[kCompany], Width(Combo4, 280), Gap(18), Label4[kConstructionType],
           Width(Combo9, 280)}),
      Grow(MSFlexGrid1),
      Stack({Row({Command2, Command1, Command6, Command8, Stretch(), ReturnB}), Frame3}),
  });
  Lay(Stack({list, Frame1}));

  Combo4.Click += [this] { LoadOfferMaterialGrid(); };
  Combo9.Click += [this] {
    // Selecting the first entry while the form loads would fill the grid too early; the first fill
    // comes from Combo4, which has no such guard.
    if (!OfferScreenLoading) LoadOfferMaterialGrid();
  };
  MSFlexGrid1.DblClick += [this] { Frame1.OpenSelected(); };
  Command2.Click += [this] { Frame1.StartNew(Combo4.SelectedData()); };
  Command1.Click += [this] { Frame1.OpenSelected(); };
  Command6.Click += [this] { DeleteSelected(); };
  Command8.Click += [this] {
    Frame3.Open();
    SetSearching(true);
  };
  ReturnB.Click += [this] { Unload(); };

  Frame3.FindNext += [this] { FindNext(); };
  Frame3.Closed += [this] { SetSearching(false); };

  Frame1.Saved += [this] { LoadOfferMaterialGrid(); };
}

void Form16::OnLoad() {
  // The grid's columns and Combo9 must be ready before LoadOfferSupplierLists selects an entry of
  // Combo4, which fills the grid.
  InitOfferMaterialForm();
  LoadOfferSupplierLists();
  TranslateForm(*this);
  OfferScreenLoading = false;
}

void Form16::InitOfferMaterialForm() {
  MSFlexGrid1.SetUpColumns(3000, 5000);
  Combo9.AddItem(AllEntry());
  // The entry for all types is already there, so the first type gets the data 1, its position in
  // the KATASKEVES mask.
  for (const QString& type : construction_types_) Combo9.AddItem(type, Combo9.ListCount());
  Combo9.SetListIndex(0);
}

void Form16::LoadOfferSupplierLists() {
  // Only enabled and named companies can be chosen, so a material of a disabled one is listed just
  // under the first entry.
  const std::vector<CompanyEntry> suppliers =
      LoadCompanyList(CatalogueKind::kProfiles, Companies::kEnabledAndNamed);
  Frame1.FillLists(suppliers, construction_types_);
  Combo4.AddItem(AllEntry());
  for (const CompanyEntry& supplier : suppliers) Combo4.AddItem(supplier.name, supplier.id);
  Combo4.SetListIndex(0);
}

void Form16::LoadOfferMaterialGrid() {
  Query query = Query(kOfferMaterialTable).Where("Eidos = ?", kOfferMaterialKind);
  if (const int supplier = Combo4.SelectedData()) query.Where("IDProm = ?", supplier);
  const int type = Combo9.SelectedData();
  if (type == 0) return MSFlexGrid1.Fill(query);
  // Stricter than the editor, which shows what a short mask leaves unsaid as ticked.
  const auto serves_type = [type](const QString& mask) { return Mid(mask, type, 1) == "1"; };
  // For type 3 the mask "0010" is listed, but "11" is not, as it has no third character.
  MSFlexGrid1.Fill(query, "KATASKEVES", serves_type);
}

void Form16::DeleteSelected() {
  const int id = MSFlexGrid1.SelectedId();
  if (id == 0) return;
  const Answer answer = MessageBox(Translate("Na diagrafei to epilegmeno stoixeio;"),
                                   Translate("PROSOXI"), Sign::kExclamation, Buttons::kYesNoCancel);
  if (answer != Answer::kYes) return;
  MainConnection().Delete(Query(kOfferMaterialTable).Where("ID = ?", id));
  LoadOfferMaterialGrid();
}

void Form16::SetSearching(bool searching) {
  search_position_ = 1;
  Combo4.SetEnabled(!searching);
  Combo9.SetEnabled(!searching);
  MSFlexGrid1.SetEnabled(!searching);
  if (!searching) MSFlexGrid1.SetFocus();
}

void Form16::FindNext() {
  const int last = MSFlexGrid1.DataRows();
  if (last < 2) return;
  // An empty search text is contained in every code, so each search then moves one row on.
  const QString wanted = UCase(RemoveSpaces(Frame3.Text7.Text()));
  // With matches in rows 3 and 7 of 10, the first search selects 3 and the next goes on from 4 and
  // selects 7; the third finds nothing, selects row 10 and scrolls to the top.
  for (int row = search_position_; row <= last; ++row) {
    if (UCase(RemoveSpaces(MSFlexGrid1.Text(row, MaterialGrid::kCodeColumn))).contains(wanted)) {
      search_position_ = row + 1;
      MSFlexGrid1.SelectRow(row);
      return MSFlexGrid1.SetTopRow(row);
    }
  }
  // The search has run to the last row; the next one starts from the top.
  search_position_ = 1;
  MSFlexGrid1.SelectRow(last);
  MSFlexGrid1.SetTopRow(1);
}

}  // namespace lumivar
