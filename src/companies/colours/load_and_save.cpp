// Between the colours screen and the database.

#include "companies/colour_group_names.h"
#include "companies/colour_list.h"
#include "companies/colours/colours_screen.h"
#include "companies/company_tables.h"
#include "core/packed_text.h"
#include "platform/values/slots.h"

namespace lumivar {
namespace {

// ShowColour fills the grid through these pairs and TypedColour reads it back through them, so a
// column without a pair would be neither shown nor saved.
constexpr std::pair<int, SeriesCodeList Colour::*> kCodeColumns[] = {
    {Form5::kCodeColumn, &Colour::series_codes},
    {Form5::kStoreColumn, &Colour::series_store_codes},
};
constexpr std::pair<int, SeriesValueList Colour::*> kValueColumns[] = {
    {Form5::kPriceColumn, &Colour::prices_per_kilo},
    {Form5::kWindowColumn, &Colour::window_percentages},
    {Form5::kLouvreColumn, &Colour::louvre_percentages},
};

/// All ten groups, unnamed ones by their number; or the two of a company that never named any.
QStringList OfferedGroups(const QString& stored_names) {
  QStringList groups;
  for (int number = 1; const QString& name : UnpackColourGroupNames(stored_names)) {
    if (!name.isEmpty()) {
      groups << name;
    } else if (HasColourGroupNames(stored_names)) {
      // A colour stores its group as an index into this list, so an entry must keep the position
      // of its slot: an empty third name still takes its place as "#3". Without stored names the
      // eight empty ones come after the two defaults, and leaving them out shifts nothing.
      groups << '#' + QString::number(number);
    }
    ++number;
  }
  return groups;
}

}  // namespace

void Form5::LoadColourCompanies() {
  const Query enabled =
      Query(CompanyTable(kind_)).Columns({"onoma", "OmadesColor"}).Where("Enable <> 0");
  for (const Record& company : MainConnection().Open(enabled)) {
    // A skipped company must be left out of both lists: LoadColourList finds the group names in
    // List2 by the index of Combo2.
    if (company.Text("onoma").isEmpty()) continue;
    Combo2.AddItem(company.Text("onoma"), company.Id());
    List2 << company.Text("OmadesColor");
  }
  Combo2.SetListIndex(0);
}

void Form5::LoadColourList() {
  // Until a colour is loaded again there is no row to save to, and SaveColourRecord returns at
  // once.
  edited_.reset();
  FillColourList(List1, kind_, Combo2.SelectedData());
  // The groups are filled in before a colour is selected, because ShowColour compares the colour's
  // group with the number of entries in Combo3.
  Combo3.Clear();
  for (const QString& group : OfferedGroups(List2.value(Combo2.ListIndex()))) Combo3.AddItem(group);
  List1.SetListIndex(0);
  if (!List1.HasSelection()) ShowColour(Colour(kind_));  // the company's colour rows are missing
}

void Form5::LoadSeriesNames() {
  for (const NumberedSeries& series :
       LoadSeries(kind_, Combo2.SelectedData(), ShortRecords::kRebuilt)) {
    MSFlexGrid1.SetText(series.number, kNameColumn, series.name);
  }
}

void Form5::LoadColourRecord() {
  edited_.reset();
  if (!List1.HasSelection()) return;
  Record row = MainConnection().Get(ColourTable(kind_), List1.SelectedData());
  const Colour colour = ReadColour(row, kind_);
  ShowColour(colour);
  HideUnusedColumns(colour);
  // Set last: if reading or showing the colour fails, edited_ stays empty and a half-filled form
  // cannot be saved into this row.
  edited_ = std::move(row);
}

void Form5::SaveColourRecord() {
  if (!edited_) return;
  const Colour colour = TypedColour();
  // The changes go into a copy. If AssignColour or Update fails, edited_ still holds the row as it
  // was loaded, and the user can correct the value and save again.
  Record row = *edited_;
  AssignColour(row, colour);
  row.Update();
  edited_ = std::move(row);
  List1.SetList(List1.ListIndex(), colour.name);
  // TypedColour may have turned the flag off although the box was ticked, so the box is set to
  // what was stored.
  Check1.SetValue(BoolToBit(colour.uses_dependent_colours));
}

void Form5::ShowColour(const Colour& colour) {
  Text1[kName].SetText(colour.name);
  Text1[kCode].SetText(colour.code);
  Text1[kStoreCode].SetText(colour.store_code);
  Text1[kDeduction].SetText(NumberText(colour.deduction));
  // A group that is not offered shows as the first one: with two entries in Combo3, a stored 5
  // selects entry 0.
  Combo3.SetListIndex(colour.group > 0 && colour.group < Combo3.ListCount() ? colour.group : 0);
  Check1.SetValue(BoolToBit(colour.uses_dependent_colours));

  // The lists must be as long as the grid has series rows. Both lengths come from
  // SeriesCount(kind_), in SetUpGrids and in the constructor of Colour.
  for (int row = 1; row < MSFlexGrid1.Rows(); ++row) {
    for (const auto& [column, codes] : kCodeColumns) {
      MSFlexGrid1.SetText(row, column, (colour.*codes)[row - 1]);
    }
    for (const auto& [column, values] : kValueColumns) {
      MSFlexGrid1.SetText(row, column, NumberText((colour.*values)[row - 1]));
    }
  }
  for (int row = 1; const DependentColour& entry : colour.dependent_colours) {
    MSFlexGrid2.SetText(row, kNameColumn, entry.name);
    MSFlexGrid2.SetText(row, kCodeColumn, entry.code);
    MSFlexGrid2.SetText(row, kStoreColumn, entry.store_code);
    ++row;
  }
}

Colour Form5::TypedColour() {
  Colour colour(kind_);
  colour.name = Trim(Text1[kName].Text());
  colour.code = Text1[kCode].Text();
  colour.store_code = Text1[kStoreCode].Text();
  // An empty box counts as 0.
  colour.deduction = Text1[kDeduction].NumberUnlessEmpty().value_or(0);
  colour.group = Combo3.ListIndex();

  for (int row = 1; row < MSFlexGrid1.Rows(); ++row) {
    for (const auto& [column, codes] : kCodeColumns) {
      (colour.*codes)[row - 1] = TypedText(MSFlexGrid1, row, column, kColourCodeWidth);
    }
    for (const auto& [column, values] : kValueColumns) {
      (colour.*values)[row - 1] = TypedValue(row, column);
    }
  }

  // The list counts as empty when its first entry has no name.
  colour.uses_dependent_colours =
      Check1.Ticked() && !Trim(MSFlexGrid2.Text(1, kNameColumn)).isEmpty();
  // The cells of an unused list are not checked, and AssignColour leaves its stored columns as
  // they are.
  if (!colour.uses_dependent_colours) return colour;
  for (int row = 1; DependentColour & entry : colour.dependent_colours) {
    entry = {TypedText(MSFlexGrid2, row, kNameColumn, DependentColour::kNameWidth),
             TypedText(MSFlexGrid2, row, kCodeColumn, kColourCodeWidth),
             TypedText(MSFlexGrid2, row, kStoreColumn, kColourCodeWidth)};
    ++row;
  }
  return colour;
}

QString Form5::TypedText(Grid& grid, int row, int column, int width) {
  // The heading in row 0 lets a refusal name the column as the user sees it.
  const QString heading = grid.Text(0, column);
  try {
    // Each slot is filled up with "@", and read back without any.
    const QString text = RequireNoFillAt(grid.Text(row, column), heading);
    // SlotWriter would refuse the text as well, but without knowing its cell. Here a code of 21
    // characters leads straight to the cell that holds it.
    if (Len(text) > width) throw TooLong(heading, width);
    return text;
  } catch (const Error&) {
    PointAtCell(grid, row, column);
    // Thrown on after the cell is open, so that the save stops before AssignColour.
    throw;
  }
}

double Form5::TypedValue(int row, int column) {
  const QString heading = MSFlexGrid1.Text(0, column);
  try {
    const double value = NumberUnlessEmpty(MSFlexGrid1.Text(row, column), heading).value_or(0);
    // This writer is thrown away; it serves as a check while the cell is still known. The mask has
    // six digits before the point, so 1000000 is one digit too long.
    SlotWriter().Number(value, kSeriesValueMask, heading);  // refuses what the slot cannot hold
    return value;
  } catch (const Error&) {
    PointAtCell(MSFlexGrid1, row, column);
    throw;
  }
}

void Form5::PointAtCell(Grid& grid, int row, int column) {
  const bool dependent = &grid == &MSFlexGrid2;
  ShowDependentColours(dependent);
  // Open takes the grid's current cell and closes the box over a hidden column, so both have to be
  // settled before it is called.
  if (grid.isColumnHidden(column)) ShowAllColumns();
  grid.SetCurrentCell(row, column);
  (dependent ? dependent_editor_ : series_editor_).Open();
}

}  // namespace lumivar
