/*
 * Shows one company's mechanisms in a grid and opens the editor and the groups screen from it. A
 * change of company, filter or category leads to `LoadMechanismList`, which builds one query from
 * the current choices, sifts the records by their pieces and replaces all the rows.
 * `loaded_codes_` runs parallel to those rows and keeps the codes as read, while `ShowInRow` may
 * change what the cells show. The editor gets callbacks into this form, through which it has the
 * list read again or moves the selection.
 */
#include "mechanisms/list/mechanism_list.h"

#include "companies/series_record.h"
#include "mechanisms/editor/mechanism_editor.h"
#include "mechanisms/groups/groups_screen.h"

namespace lumivar {
namespace {

constexpr Colour32 kListText = 0x800000;        // navy
constexpr Colour32 kGroupedName = 0x0000FF;     // red
constexpr Colour32 kChosenIcon = 0x0000FF;      // red
constexpr Colour32 kChosenSideIcon = 0x0080FF;  // orange
constexpr int kIconSize = 40;
constexpr int kNoFilter = 0;
// The values are the places of the captions in `Combo3`, so they must agree with the order in
// which `InitMechanismList` adds them.
enum { kDepth15 = 1, kDepth75 };

bool IsSideIcon(int icon) { return icon > kAllCategories; }

constexpr Colour32 kMarkedCode = 0x00FFFF;  // yellow

}  // namespace

Form19::Form19(const MechanismVariant& variant)
    : Form(variant.list_name, variant.caption), variant_(variant) {
  for (int icon = 0; icon <= 13; ++icon) Add(Image1, icon);
  Add(Image1, kAllCategories);
  for (int icon = kSideIcons; icon < kSideIcons + (Hinged() ? 2 : 3); ++icon) Add(Image1, icon);
  // The starting value is set before the handlers below are attached, so it reads no list.
  Check2.SetValue(Hinged() ? 1 : 0);
  Check2.SetForeColor(0xFF0000);
  Combo1.SetForeColor(kGroupedName);
  Label3.SetForeColor(0xC0C0C0);
  // Every row on the window colour, so that the marks of the names stand out alone.
  MSFlexGrid1.SetForeColor(kListText);
  MSFlexGrid1.setAlternatingRowColors(false);
  Command13.SetEnabled(false);  // until the price-list import is offered
  LayOut();

  Combo1.Click += [this] { LoadMechanismList(); };
  // `InitMechanismList` selects the first entry of this box while filling it; the flag keeps that
  // from reading the list in the middle of the set-up.
  Combo2.Click += [this] {
    if (!list_loading_) LoadMechanismList();
  };
  Combo3.Click += [this] {
    if (!list_loading_) LoadMechanismList();
  };
  Check2.Click += [this] {
    if (Hinged()) LoadMechanismList();
  };
  Image1.On(&ImageBox::Click, [this](int icon) { ChooseCategory(icon); });
  Image2.Click += [this] { CopyGridToClipboard(MSFlexGrid1); };
  MSFlexGrid1.DblClick += [this] { OpenEditor(true); };
  Command1.Click += [this] { OpenEditor(false); };
  Command2.Click += [this] { OpenEditor(true); };
  Command3.Click += [this] { DeleteMechanism(); };
  Command4.Click += [this] { OpenGroups(); };
  ReturnB.Click += [this] { Unload(); };
}

void Form19::LayOut() {
  Items strip = {Image1[kAllCategories]};
  Items side_icons;
  for (auto& [icon, box] : Image1) {
    box.setFixedSize(kIconSize + 6, kIconSize + 6);
    box.setAutoFillBackground(true);
    if (IsSideIcon(icon)) {
      side_icons.emplace_back(box);
    } else if (icon != kAllCategories) {
      strip.emplace_back(box);
    }
  }
  strip.emplace_back(Stretch());
  side_icons.emplace_back(Stretch());
  Image1[kAllCategories].SetToolTipText("All categories");

  Frame1.Lay(Column({Label2[0], Combo2, Label2[1], Combo3, Gap(12), Row(side_icons), Stretch(),
                     Row({Image2, Stretch(), Label3})}));
  Image2.SetToolTipText("Copy the list to the clipboard");
  for (Control* hidden : {static_cast<Control*>(&Label2[0]), static_cast<Control*>(&Combo2)}) {
    hidden->SetVisible(Hinged());
  }
  Check2.SetVisible(Hinged());
  Image2.SetVisible(Hinged());
  Command4.SetVisible(Hinged());
  // `ChooseCategory` also turns these icons away on a list that is not hinged, so the two
  // conditions belong together.
  if (!Hinged()) {
    for (int icon = kSideIcons; icon < kSideIcons + 3; ++icon) Image1[icon].SetVisible(false);
  }

  Lay(Column({
      Row({Label1_1, Width(Combo1, 200), Gap(16), Check2, Stretch()}),
      Tight(Row(strip)),
      Grow(Row({Grow(MSFlexGrid1), Width(Frame1, 140)})),
      Row({Command1, Command2, Command3, Stretch(), Command13, Command4, ReturnB}),
  }));
}

void Form19::OnLoad() {
  list_loading_ = true;
  TranslateForm(*this);
  Move(0, 0);
  for (auto& [icon, box] : Image1) {
    if (icon == kAllCategories) {
      ShowCategoryPicture(box, AllCategoriesPicture());
    } else if (IsSideIcon(icon)) {
      // Place 14 is taken by the icon for all categories, so on the sliding list each side icon
      // stands one above its category: icon 15 is category 14, icon 17 is category 16. Hinged
      // icons carry their own category number.
      const int category = Hinged() ? icon : icon - 1;
      // Any family other than the hinged one takes its side pictures from the sliding family,
      // whereas icons 0 to 13 use the pictures of the family itself.
      ShowCategoryPicture(box, CategoryPictureOf(variant_.family == MechanismFamily::kHinged
                                                     ? MechanismFamily::kHinged
                                                     : MechanismFamily::kSliding,
                                                 category));
    } else {
      ShowCategoryPicture(box, CategoryPictureOf(variant_.family, icon));
    }
  }
  InitMechanismList();
  list_loading_ = false;
}

void Form19::InitMechanismList() {
  current_category_ = kAllCategories;
  Image1[kAllCategories].SetBackColor(kChosenIcon);
  Combo1.Clear();
  for (const Record& company :
       MainConnection().Open(Query("M_Etairies").Columns({"onoma"}).Where("Enable = 1"))) {
    // The item data is the company's `ID` plus the variant's offset, the form in which `Etairia`
    // holds it. `CompanyId` takes the offset off again, so both must use the same one.
    Combo1.AddItem(company.Text("onoma"), company.Id() + variant_.key_offset);
  }

  MSFlexGrid1.SetUpColumns();
  // Has to follow `SetUpColumns`, which aligns every column left.
  for (int column = kPriceColumn; column < kColumns; ++column) {
    MSFlexGrid1.SetColAlignment(column, Qt::AlignRight);
  }
  MSFlexGrid1.StretchColumn(kNameColumn);

  Combo2.Clear();
  Combo2.AddItem("-----");
  // The entry's place in the box serves as the position in `ProfilKatig`: the first caption is
  // entry 1 and tests character 1. Reordering the captions would make the filter test the wrong
  // class.
  for (const char* caption : kGapAxisClassCaptions) Combo2.AddItem(caption);
  Combo2.SetListIndex(kNoFilter);
  Combo3.Clear();
  for (const char* caption : {"-----", "15mm", "7,5mm"}) Combo3.AddItem(caption);
  Combo3.SetListIndex(kNoFilter);
}

// Reads the rows into a local list first and hands them to the grid in one go. Without a company
// the grid is emptied. The selection is not restored here; callers that need it note the row
// beforehand and select it again.
void Form19::LoadMechanismList() {
  loaded_codes_.clear();
  if (!Combo1.HasSelection()) return MSFlexGrid1.SetDataRows({});
  const bool all_categories = current_category_ == kAllCategories;
  const int gap_axis_class = Combo2.ListIndex();
  const int depth = Combo3.ListIndex();
  // Follows the order of `columns` below, with the `ID` ahead of it, so a column added there needs
  // its place here. `kPieces` exists only while a category is chosen and must not be read
  // otherwise.
  enum { kId, kName, kCode, kPrice, kGroup, kPlace, kPieces };
  QStringList columns = {"onoma", "Kodikos", "Axia", "Omada", "SeOmadaAA"};
  if (!all_categories) columns << "Temaxia";
  Query query = Query(variant_.table)
                    .Columns(columns)
                    .Where("Etairia = ?", Combo1.SelectedData())
                    .OrderBy("onoma");
  // Lets through place 1, the first member of a group, and place 0.
  if (Hinged() && Check2.Ticked()) query.Where("SeOmadaAA < 2");
  // Each category takes three characters, so categories 0 to 13 fill the first 42, category 15
  // starts at 46 and 16 at 49. A text with 42 zeros and then "000002000" has 2 pieces in category
  // 15 and is left out here. A Null text stays in, since it becomes an empty one.
  if (Hinged() && all_categories) {
    // One whose pieces are all in categories 15 and 16 is listed under those alone.
    query.Where(
        "not (coalesce(substr(Temaxia, 1, 42), '') = '000000000000000000000000000000000000000000' "
        "and (cast(substr(Temaxia, 46, 3) as integer) > 0 or "
        "cast(substr(Temaxia, 49, 3) as integer) > 0))");
  }
  // A text too short for the class, and a Null depth, hide nothing.
  if (gap_axis_class > kNoFilter) {
    query.Where("(ProfilKatig is null or substr(ProfilKatig, ?, 1) <> '0')", gap_axis_class);
  }
  if (depth == kDepth15) query.Where("(Vathos15 is null or Vathos15 <> 0)");
  if (depth == kDepth75) query.Where("(Vathos75 is null or Vathos75 <> 0)");

  std::vector<QStringList> rows;
  std::vector<std::pair<int, Grid::CellStyle>> members;  // the names of ungrouped ones are plain
  const auto read = [&](const Record& mechanism) {
    // With all categories shown, 1 merely lets the row through. Otherwise it is the piece count,
    // and a mechanism with none in the chosen category is skipped before anything is stored, which
    // keeps `rows` and `loaded_codes_` in step.
    const int shown =
        all_categories ? 1 : CategoryPiecesAt(mechanism[kPieces].ToText(), current_category_);
    if (shown <= 0) return;
    const int group = mechanism[kGroup].ToInteger();
    const int place = mechanism[kPlace].ToInteger();
    rows.push_back({Format(mechanism[kId].ToInteger(), "00000"), FieldText(mechanism[kName]),
                    FieldText(mechanism[kCode]), NumberText(SafeSingle(mechanism[kPrice])),
                    QString::number(group), QString::number(place),
                    all_categories ? QString() : QString::number(shown), QString()});
    loaded_codes_.push_back(mechanism[kCode].ToText());
    if (group != 0) {
      // The row has just been added, so the size is its grid row counted from 1: the first
      // mechanism read gives 1. The first member of a group is also set in bold.
      members.push_back(
          {static_cast<int>(rows.size()), {.fore = kGroupedName, .bold = place == 1}});
    }
  };
  try {
    MainConnection().ForEach(query, read);
  } catch (...) {
    MSFlexGrid1.SetDataRows({});  // rows of another choice must not outlast a failed read
    loaded_codes_.clear();
    throw;
  }
  // One twip practically hides the column; the width is only set when it changes.
  const int pieces_width = all_categories ? 1 : MechanismGrid::kPiecesWidth;
  if (MSFlexGrid1.ColWidth(kPiecesColumn) != pieces_width) {
    MSFlexGrid1.SetColWidth(kPiecesColumn, pieces_width);
  }
  MSFlexGrid1.SetDataRows(std::move(rows));
  // The styles go on after the rows they belong to are in the grid.
  for (const auto& [row, style] : members) MSFlexGrid1.SetStyle(row, kNameColumn, style);
}

void Form19::OfferPriceListImport(std::function<void()> open_import) {
  // The handler is added to those already there, not put in their place.
  Command13.Click += std::move(open_import);
  Command13.SetEnabled(true);
}

// Row r of the grid matches entry r - 1 of `loaded_codes_`, because row 0 holds the headings. A
// row beyond the stored codes gives its cell text instead. Any background colour on the code cell
// counts as marked.
std::vector<Form19::ListedRow> Form19::ListedRows() const {
  std::vector<ListedRow> rows;
  for (int row = 1; row < MSFlexGrid1.Rows(); ++row) {
    rows.push_back({.id = MSFlexGrid1.IdAt(row),
                    .loaded_code = row <= std::ssize(loaded_codes_)
                                       ? loaded_codes_[row - 1]
                                       : MSFlexGrid1.Text(row, kCodeColumn),
                    .name = MSFlexGrid1.Text(row, kNameColumn),
                    .code = MSFlexGrid1.Text(row, kCodeColumn),
                    .price = MSFlexGrid1.Text(row, kPriceColumn),
                    .marked = MSFlexGrid1.Style(row, kCodeColumn).back.has_value()});
  }
  return rows;
}

// Changes the cells only: the table and `loaded_codes_` keep their values, so the row can still be
// matched by the code that was read.
void Form19::ShowInRow(int row, const ListedRow& texts) {
  MSFlexGrid1.SetText(row, kNameColumn, texts.name);
  MSFlexGrid1.SetText(row, kCodeColumn, texts.code);
  MSFlexGrid1.SetText(row, kPriceColumn, texts.price);
  // Starts from the cell's present style so that only the background changes; an unmarked row
  // loses its background.
  Grid::CellStyle code_cell = MSFlexGrid1.Style(row, kCodeColumn);
  code_cell.back = texts.marked ? std::optional<Colour32>(kMarkedCode) : std::nullopt;
  MSFlexGrid1.SetStyle(row, kCodeColumn, code_cell);
  if (texts.marked) MSFlexGrid1.SetCurrentCell(row, kCodeColumn);
}

void Form19::ChooseCategory(int icon) {
  if (!Hinged() && IsSideIcon(icon)) return;
  // The old icon must lose its colour before `current_category_` is overwritten, or it would stay
  // lit beside the new one.
  Image1[current_category_].SetBackColor(colours::kWindow);
  current_category_ = icon;
  Image1[icon].SetBackColor(IsSideIcon(icon) ? kChosenSideIcon : kChosenIcon);
  Label3.SetCaption(NumberText(icon));
  LoadMechanismList();
}

// `company` is the plain `ID` and `company_key` the same with the variant's offset. The callbacks
// hold this form, so they may be called only while it exists.
MechanismEditorContext Form19::EditorContext(int mechanism_id) {
  MechanismEditorContext context = {
      .variant = &variant_,
      .company = CompanyId(),
      .company_key = Combo1.SelectedData(),
      .company_name = Combo1.Text(),
      .category = current_category_,
      .filtered = Combo2.ListIndex() > kNoFilter || Combo3.ListIndex() > kNoFilter,
      .mechanism_id = mechanism_id};
  // A positive `select_id` selects that mechanism, and selects nothing if the present filters
  // leave it out. Zero returns to the same place in the list, and a negative value only reads the
  // list again.
  context.reload_list = [this](int select_id) {
    const int row = MSFlexGrid1.CurrentRow();
    LoadMechanismList();
    if (select_id > 0) {
      for (int listed = 1; listed <= MSFlexGrid1.DataRows(); ++listed) {
        if (MSFlexGrid1.IdAt(listed) == select_id) return MSFlexGrid1.SelectRow(listed);
      }
    } else if (select_id == 0) {
      MSFlexGrid1.SelectRowOrLast(row);
    }
  };
  context.step_selection = [this](int step) { return MSFlexGrid1.Step(step); };
  return context;
}

void Form19::OpenEditor(bool edit) {
  if (!Combo1.HasSelection()) return;  // a mechanism needs a company to belong to
  // An `ID` of 0 tells the editor that the mechanism is new, so editing without a usable row has
  // to stop here.
  const int id = edit ? MSFlexGrid1.SelectedId() : 0;
  if (edit && id == 0) return;
  Open<Form20>(EditorContext(id));
}

void Form19::DeleteMechanism() {
  // Noted before the list is read again. After deleting row 3 of 5 the selection is on the former
  // row 4; after deleting row 5 it is on row 4.
  const int row = MSFlexGrid1.CurrentRow();
  if (!DeleteSelectedMechanism(MSFlexGrid1, variant_.table)) return;
  LoadMechanismList();
  MSFlexGrid1.SelectRowOrLast(row);
}

void Form19::OpenGroups() {
  if (!Combo1.HasSelection()) return;
  Open<Form21>(CompanyId(), Combo1.Text(), [this] { LoadMechanismList(); });
}

}  // namespace lumivar
