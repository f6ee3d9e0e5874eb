/*
 * Shows the special mechanisms of a company pair in a grid and opens the editor on them, for the
 * hinged or the sliding variant it is given. The combo boxes drive the loading as a chain:
 * choosing a profile company refills the series, refilling selects the first entry, and that click
 * reads the grid. The chosen icon and series then narrow the rows while they are read. The editor
 * gets its companies, series and callbacks through a context, and its saves come back as a reload
 * of the grid.
 */
#include "series_hardware/special_list.h"

#include "companies/company_tables.h"
#include "companies/series_mask.h"
#include "mechanisms/mechanism_formats.h"
#include "series_hardware/special_editor.h"

namespace lumivar {
namespace {

constexpr Colour32 kPlainName = 0x800000;    // dark blue
constexpr Colour32 kGroupedName = 0x0000FF;  // red
constexpr Colour32 kChosenIcon = 0x0000FF;
constexpr int kIconSize = 40;

/// The slot of the pieces of an icon's category.
int CategoryOfIcon(int icon) { return icon < kAllCategoriesIcon ? icon : icon - 1; }

}  // namespace

// Keeps the variant by reference and later hands its address to the editor, so the variant has to
// outlive both forms, as the two static ones do.
Form22::Form22(const SpecialVariant& variant)
    : Form(variant.list_name, variant.caption), variant_(variant) {
  SetClientSize(14700, 9900);
  // The icons must exist before LayOut() puts them in the strip. A sliding list gets 0 to 13 and
  // 15 to 17 here, which leaves 14 free for the icon added after the loop.
  for (int category = 0; category < variant.categories; ++category) {
    Add(Image1, IconOfCategory(category));
  }
  Add(Image1, kAllCategoriesIcon);
  LayOut();

  // InitSpecialList() fills this box while Combo2 is still empty; the check keeps that first click
  // from reading a list without a profile company.
  Combo1.Click += [this] {
    if (Combo2.ListCount() > 0) LoadSpecialList();
  };
  Combo2.Click += [this] { LoadSpecialSeries(); };
  Combo3.Click += [this] { LoadSpecialList(); };
  Image1.On(&ImageBox::Click, [this](int icon) { ChooseCategory(icon); });
  Command1.Click += [this] { OpenEditor(false); };
  Command2.Click += [this] { OpenEditor(true); };
  MSFlexGrid1.DblClick += [this] { OpenEditor(true); };
  Command3.Click += [this] { DeleteSpecial(); };
  ReturnB.Click += [this] { Unload(); };
  Image2.DblClick += [this] { Frame2.SetVisible(!Frame2.Visible()); };
  Command4.Click += [this] { CopySpecialMechanisms(); };
}

void Form22::LayOut() {
  // The icon for all categories leads the strip despite its index, so the loop below sizes it but
  // does not append it again.
  Items strip = {Image1[kAllCategoriesIcon]};
  for (auto& [icon, box] : Image1) {
    box.setFixedSize(kIconSize + 6, kIconSize + 6);
    box.setAutoFillBackground(true);
    if (icon != kAllCategoriesIcon) strip.emplace_back(box);
  }
  strip.emplace_back(Stretch());

  // The bottom band: the buttons, and the copy panel over the left part of the area that reveals
  // it, so that the rest of the area still hides it again.
  Frame2.SetBackColor(0x00FFFF);
  Frame2.Lay(Row({Command4, Grow(Combo4)}));
  Frame2.Place(6360, 60, 5295, 1035);
  // The panel reaches from 6360 to 11655 and this area from 8760 to 12660, so the stretch from
  // 11655 to 12660 stays free for the double click that hides the panel.
  Image2.Place(8760, 180, 3900, 915);
  Frame2.Widget().setParent(&Panel1);
  Image2.Widget().setParent(&Panel1);
  // Both are children of Panel1 and Image2 was added last, which stacks it on top; without this
  // the panel would open beneath it.
  Frame2.raise();
  Frame2.SetVisible(false);
  const int band = 1335;
  for (auto [button, left] : {std::pair{&Command1, 120}, {&Command2, 1920}, {&Command3, 3720}}) {
    button->Widget().setParent(&Panel1);
    button->Place(left, 300, 1680, 600);
  }
  ReturnB.Widget().setParent(&Panel1);
  ReturnB.Place(12705, 300, 1680, 600);
  Panel1.setFixedHeight(Pixels(band));

  Lay(Column({
      Row({Label1[0], Grow(Combo1), Label1[1], Grow(Combo2), Label1[2], Grow(Combo3)}),
      Tight(Row(strip)),
      Grow(MSFlexGrid1),
      Panel1,
  }));
}

void Form22::OnLoad() {
  TranslateForm(*this);
  Move(0, 0);
  for (auto& [icon, box] : Image1) {
    // The icon for all must be told apart first: CategoryOfIcon(14) gives 13, the category of its
    // neighbour.
    ShowCategoryPicture(box, icon == kAllCategoriesIcon
                                 ? AllCategoriesPicture()
                                 : CategoryPictureOf(variant_.family, CategoryOfIcon(icon)));
  }
  Image1[kAllCategoriesIcon].SetStretch(true);
  InitSpecialList();
}

void Form22::InitSpecialList() {
  // Set before the boxes are filled, since filling them already runs LoadSpecialList(), which
  // reads it.
  selected_category_ = kAllCategoriesIcon;
  Image1[kAllCategoriesIcon].SetBackColor(kChosenIcon);
  Combo2.Clear();
  Combo3.Clear();
  Combo4.Clear();
  Combo1.Clear();
  for (const Record& company :
       MainConnection().Open(Query("M_Etairies").Columns({"onoma"}).Where("Enable = ?", true))) {
    Combo1.AddItem(company.Text("onoma"), company.Id());
  }
  Combo1.SetListIndex(0);

  // The columns have to stand before the next call, whose selections end in the first reading of
  // the rows.
  MSFlexGrid1.SetUpColumns();
  MSFlexGrid1.SetColAlignment(kIdColumn, Qt::AlignLeft | Qt::AlignVCenter);
  LoadSpecialProfileCompanies();
}

void Form22::LoadSpecialProfileCompanies() {
  FillCompanyList(Combo2, CatalogueKind::kProfiles, Companies::kEnabled);
  FillCompanyList(Combo4, CatalogueKind::kProfiles, Companies::kEnabled);
  Combo2.SetListIndex(0);
  Combo4.SetListIndex(0);
}

void Form22::LoadSpecialSeries() {
  Combo3.Clear();
  // This entry must stay at index 0: LoadSpecialList() takes that index as no narrowing, and
  // EditorContext() starts behind it.
  Combo3.AddItem("* * * " + Translate("ola") + " * * *", 0);
  for (const NumberedSeries& series :
       LoadSeries(CatalogueKind::kProfiles, Combo2.SelectedData(), ShortRecords::kRebuilt)) {
    const QString text =
        series.name.isEmpty() ? "--- " + QString::number(series.number) + " ---" : series.name;
    Combo3.AddItem(text, series.number);
  }
  // Comes last, as its click reads the grid for the new company and the finished list of series.
  Combo3.SetListIndex(0);
}

void Form22::LoadSpecialList() {
  const bool all_categories = selected_category_ == kAllCategoriesIcon;
  const int category = CategoryOfIcon(selected_category_);
  const int series = Combo3.ListIndex() > 0 ? Combo3.SelectedData() : 0;
  // The packed columns only where the list is narrowed by them.
  QStringList columns = {"onoma", "Kodikos", "Axia", "Omada", "SeOmadaAA"};
  // The order of these two appends fixes where the columns are read below, at `pieces_at` and
  // `series_at`.
  if (!all_categories) columns << "Temaxia";
  if (series > 0) columns << "SeiraProf";
  const Query query =
      Query(variant_.table)
          .Columns(columns)
          .Where("EtairiaMix = ? and EtairiaPRO = ?", Combo1.SelectedData(), Combo2.SelectedData())
          .OrderBy("onoma");
  // The names and codes are decoded, and the prices written, only for the rows that are shown.
  struct Listed {
    int id, group, member, pieces;
    int texts;  // the name's number among the kept texts, and the code's after it
    Value price;
  };
  // Follows the order of `columns`, with the ID in front. The first narrowing column is therefore
  // number 6.
  enum { kId, kName, kCode, kPrice, kGroup, kMember, kNarrowing };
  const int pieces_at = kNarrowing;
  // The mask is column 6 when it is the sole narrowing column, and 7 when the pieces come before
  // it.
  const int series_at = all_categories ? kNarrowing : kNarrowing + 1;
  std::vector<Listed> rows;
  std::vector<Grid::CellStyle> names;
  // Shared with the function that writes the rows, which keeps the texts alive after this method
  // has returned.
  const auto texts = std::make_shared<StoredTexts>();
  bool any = false;
  MainConnection().ForEachUndecoded(query, [&](const UndecodedRow& special) {
    any = true;
    // Stands for a match when no category narrows the list, so that the test for 0 lets the record
    // through.
    int pieces = 1;
    if (!all_categories) pieces = UnpackCategoryPieces(special.Text(pieces_at))[category];
    // A short mask lists the record: only a "0" hides it.
    const auto mask = [&] { return special.Read(series_at, TableColumn::Type::kText).ToText(); };
    // The mask is read only when a series is chosen, because its column is not in the query
    // otherwise. Mid counts from 1: for series 3, "110" hides the record and "101" lists it.
    if (series > 0 && Mid(mask(), series, 1) == "0") pieces = 0;
    if (pieces <= 0) return;
    const int group = special.Integer(kGroup);
    const int member = special.Integer(kMember);
    rows.push_back({special.Integer(kId), group, member, pieces, texts->Keep(special, kName),
                    special.Read(kPrice, TableColumn::Type::kSingle)});
    // Must directly follow the name, since the code is looked up as the text number after it.
    texts->Keep(special, kCode);
    names.push_back(
        {.fore = group == 0 ? kPlainName : kGroupedName, .bold = group != 0 && member == 1});
  });
  // The pieces show while a category is chosen; without any record the width stays as it was.
  const bool pieces_hidden = MSFlexGrid1.ColWidth(kPiecesColumn) == 1;
  // Acts only when the column's state has to change: hidden with a category chosen, or visible
  // with all of them.
  if (any && pieces_hidden != all_categories) {
    MSFlexGrid1.SetColWidth(kPiecesColumn, all_categories ? 1 : MechanismGrid::kPiecesWidth);
  }
  MSFlexGrid1.SetDataRows(
      std::move(rows),
      [all_categories, texts = std::shared_ptr<const StoredTexts>(texts)](const Listed& special) {
        return QStringList{Format(special.id, "00000"),
                           texts->Text(special.texts),
                           texts->Text(special.texts + 1),
                           NumberText(SafeSingle(special.price)),
                           NumberText(special.group),
                           NumberText(special.member),
                           all_categories ? QString() : NumberText(special.pieces),
                           QString()};
      });
  // `names` runs parallel to the rows, which have been moved away by now. Grid row 0 is the
  // heading, so record 0 is styled in row 1.
  for (int row = 0; row < std::ssize(names); ++row) {
    MSFlexGrid1.SetStyle(row + 1, kNameColumn, names[row]);
  }
  MSFlexGrid1.SelectRow(MSFlexGrid1.Rows() - 1);
}

void Form22::ChooseCategory(int icon) {
  // The old icon is cleared before the new one is coloured; in the other order, a click on the
  // icon already chosen would leave it unmarked.
  Image1[selected_category_].SetBackColor(colours::kWindow);
  selected_category_ = icon;
  Image1[icon].SetBackColor(kChosenIcon);
  LoadSpecialList();
}

// The callbacks capture this form, so it must still exist whenever the editor calls them. The
// companies and series are those selected at the moment of opening.
SpecialEditorContext Form22::EditorContext(int record_id) {
  SpecialEditorContext context = {.variant = &variant_,
                                  .mechanism_company = Combo1.SelectedData(),
                                  .profile_company = Combo2.SelectedData(),
                                  .profile_company_name = Combo2.Text(),
                                  .record_id = record_id};
  for (int entry = 1; entry < Combo3.ListCount(); ++entry) {
    context.series.push_back({Combo3.ItemData(entry), Combo3.List(entry)});
  }
  context.reload_list = [this](bool keep_row) {
    // Read before the reload, which moves the selection to the last row. The row is restored by
    // its number, and only if the new list is still that long.
    const int row = MSFlexGrid1.CurrentRow();
    LoadSpecialList();
    if (keep_row && row >= 1 && row < MSFlexGrid1.Rows()) MSFlexGrid1.SelectRow(row);
  };
  context.step_selection = [this](int step) { return MSFlexGrid1.Step(step); };
  return context;
}

void Form22::OpenEditor(bool edit) {
  // Without a company pair there is nothing to add to, and without a row nothing to edit.
  if (!Combo1.HasSelection() || !Combo2.HasSelection()) return;
  const int id = edit ? MSFlexGrid1.SelectedId() : 0;
  if (edit && id == 0) return;
  Open<Form23>(EditorContext(id));
}

void Form22::DeleteSpecial() {
  if (DeleteSelectedMechanism(MSFlexGrid1, variant_.table)) LoadSpecialList();
}

}  // namespace lumivar
