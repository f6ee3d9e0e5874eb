/*
 * Runs the catalogue screen: supplier and category choice, the grid of accessories, deletion and
 * the search by code. ChooseCompany and ChooseCategory both end in ShowCategory, which refills the
 * grid and then turns the editor in Frame1 to the same category and supplier. Deleting goes
 * through Reload, which refills the grid without turning the editor. The chosen category and the
 * row where the next search begins are kept between calls.
 */
#include "accessories/catalogue/accessory_screen.h"

#include "accessories/catalogue/bulk_changes.h"
#include "accessories/catalogue/corner_joint_tool.h"

namespace lumivar {
namespace {

constexpr Colour32 kEndOfSearch = 0x8080FF;

}  // namespace

void Form15::OnLoad() {
  // When the form is loaded just for its captions, no lists are filled and no accessories are
  // read.
  if (LoadingForCaptionsOnly) return;
  TranslateForm(*this);
  MSFlexGrid1.SetUpColumns(2500, 4200);
  Frame1.LoadLists();
  FillSupplierList(Combo4, catalogue_);
  Combo4.SetListIndex(0);
  // With no supplier to select, the category is shown directly, so that the buttons and the editor
  // still match it.
  if (!Combo4.HasSelection()) ShowCategory(category_);
  Command1.SetFocus();
}

QString Form15::OptionCaption(AccessoryCategory category) const {
  const QString caption = CategoryCaption(category);
  return LoadingForCaptionsOnly ? caption : TranslateCaption(caption);
}

void Form15::OfferPriceListImport(std::function<void()> open_import) {
  Command13.Click += std::move(open_import);
  Command13.SetEnabled(true);
}

std::vector<AccessoryCategory> Form15::ImportCategories() {
  std::vector<AccessoryCategory> categories;
  // Relies on codes 1 to 16 having no gaps. The handles, 17 and 18, are left out, and 19 is added
  // after the loop.
  for (int code = 1; code <= static_cast<int>(AccessoryCategory::kMullionConnectors); ++code) {
    categories.push_back(static_cast<AccessoryCategory>(code));
  }
  categories.push_back(AccessoryCategory::kMiscellaneous);
  return categories;
}

void Form15::ChooseCompany() {
  if (catalogue_ == AccessoryCatalogue::kStructures) LoadStructuralSeries();
  // Shutter companies start again at the first shutter category; elsewhere the category stays when
  // the supplier changes.
  const bool starts_over = catalogue_ == AccessoryCatalogue::kRollingShutters;
  ShowCategory(starts_over ? StartingCategory(catalogue_) : category_);
}

void Form15::LoadStructuralSeries() {
  Combo11.Clear();
  Combo11.AddItem("* * * " + Translate("ola") + " * * *");
  for (const NumberedSeries& series :
       LoadSeries(CatalogueKind::kProfiles, SelectedCompanyId(), ShortRecords::kRebuilt)) {
    // Unnamed series are skipped, so an entry's place is not its series number. The number goes
    // along as data.
    if (!Trim(series.name).isEmpty()) Combo11.AddItem(Trim(series.name), series.number);
  }
  Combo11.SetListIndex(0);
  Frame1.LoadSeries(Combo11);
}

void Form15::ChooseCategory(AccessoryCategory category) {
  ShowCategory(category);
  if (Combo4.HasSelection()) Command1.SetFocus();
}

void Form15::ShowCategory(AccessoryCategory category) {
  // Comes first because LoadAccessoryGrid takes the category from this member.
  category_ = category;
  // Show-all lies among the buttons, and so is in no group with the others.
  for (auto& [index, option] : Option1) option.SetValue(index + 1 == static_cast<int>(category));
  LoadAccessoryGrid();
  Frame1.TurnTo(category, SelectedCompanyId());
}

void Form15::LoadAccessoryGrid() {
  if (!Combo4.HasSelection()) return;
  // An open bulk tool has a range that belongs to the old rows, so it is reset before the grid
  // changes.
  if (Form41* tool = Loaded<Form41>()) tool->ResetRange();
  Label7.SetCaption("0");
  const Query query = AccessoriesOf(SelectedCompanyId(), category_);
  // Series 0 stands for no filter.
  if (const int series = Combo11.SelectedData(); series == 0) {
    MSFlexGrid1.Fill(query);
  } else {
    // An accessory without a series list passes for every series. One with "0307" passes for
    // series 3 and 7.
    MSFlexGrid1.Fill(query, "Text3", [series](const QString& chosen) {
      return chosen.isEmpty() || std::ranges::count(UnpackStructureSeries(chosen), series) > 0;
    });
  }
  Label7.SetCaption(NumberText(MSFlexGrid1.DataRows()));
}

void Form15::Reload() {
  const int row = MSFlexGrid1.CurrentRow();
  LoadAccessoryGrid();
  // The old row may be gone after a deletion. While a new accessory is being entered no row is
  // selected again, as selecting a row opens its accessory.
  if (!Frame1.NewMode() && row >= 1 && row < MSFlexGrid1.Rows()) MSFlexGrid1.SelectRow(row);
}

void Form15::DeleteSelected() {
  if (MSFlexGrid1.SelectedId() == 0) return;
  if (!Confirm(Translate("Na diagrafei to epilegmeno antikeimeno"), Translate("PROSOXI"))) return;
  DeleteAccessories({MSFlexGrid1.SelectedId()});
  Reload();
}

void Form15::DeleteListed() {
  if (MSFlexGrid1.DataRows() == 0) return;
  if (!Confirm(Translate("Na diagrafei oli i lista;"), Translate("PROSOXI"))) return;
  // Takes the rows in the grid, so accessories hidden by the series filter are not deleted. Data
  // rows start at 1.
  DeleteAccessories(MSFlexGrid1.Ids(1, MSFlexGrid1.DataRows()));
  Reload();
}

void Form15::OpenBulkTool() {
  Load<Form41>(MSFlexGrid1);
  MSFlexGrid1.SetColWidth(MaterialGrid::kCodeColumn, 1350);  // leaves the description some room
  PlaceBulkTool();
}

void Form15::SetSearching(bool searching) {
  Frame7.SetVisible(searching);
  Label4.SetEnabled(!searching);
  Combo4.SetEnabled(!searching);
  Image3.SetEnabled(!searching);
  MSFlexGrid1.SetEnabled(!searching);
  searching ? Frame3.Open() : MSFlexGrid1.SetFocus();
}

void Form15::RestartSearch() {
  search_row_ = 1;
  Frame3.Text7.SetBackColor(colours::kWindow);
}

// Looks for the text anywhere in the code, ignoring case, from the remembered row on. The loop
// halts at the last row without testing it, so that row is selected whether it matches or not.
// With 5 rows and a match in row 4, the next search starts at 5; on reaching row 5 the box is
// coloured and the search starts over at 1.
void Form15::FindNext() {
  Frame3.Text7.SetBackColor(colours::kWindow);
  const QString wanted = UCase(Trim(Frame3.Text7.Text()));
  if (wanted.isEmpty()) return;

  const int last = MSFlexGrid1.DataRows();
  int row = search_row_;
  while (row < last && !UCase(MSFlexGrid1.Text(row, MaterialGrid::kCodeColumn)).contains(wanted)) {
    ++row;
  }
  MSFlexGrid1.SelectRow(row);
  MSFlexGrid1.SetTopRow(row);
  search_row_ = row < last ? row + 1 : 1;
  if (row >= last) Frame3.Text7.SetBackColor(kEndOfSearch);
}

}  // namespace lumivar
