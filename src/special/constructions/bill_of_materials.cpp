/*
 * Edits the bills of materials of the special constructions, with ProfilePanel for profiles and
 * AccessoryLines for accessories. Both keep their lines in the table VareosYlika, where `VaEidos`
 * is 0 for a profile and 1 or more for an accessory. Choosing a company, series or category fills
 * the list of candidates; saving joins the chosen candidate with the typed values into one row and
 * then loads the design's lines again. Profile lines are shown for one company and series,
 * accessory lines for all companies together. Lines are split by section, and each section
 * remembers its selected row, which changing and deleting depend on.
 */
#include "special/constructions/bill_of_materials.h"

#include "accessories/accessory_category.h"
#include "companies/company_tables.h"
#include "profiles/profile_kind.h"

namespace lumivar {
namespace {

constexpr int kProfileLine = 0;  // VaEidos
// Lies outside the places 0 to 18 that the real categories use as their data.
constexpr int kAllCategories = 999;
constexpr int kCategories = 19;
constexpr int kTextWidth = 50;
/// A series mask shorter than this is no member of any series.
constexpr int kShortestMask = 20;

/// Categories whose lines take a base and a deduction: gaskets of profiles and of glazing, PVC
/// reinforcements, sealing brushes and thermal-break profiles, by their place in the list.
constexpr std::array kCategoriesWithBase = {0, 1, 2, 6, 10};

/// Whether a profile's stored `seires` offers it in the series: a mask shorter than 20 characters
/// offers it in none.
bool InSeries(QByteArrayView stored, int series) {
  // A byte with its high bit set belongs to a longer UTF-8 character, so places in bytes and in
  // characters would differ and the mask has to be decoded.
  if (std::ranges::any_of(stored, [](char byte) { return (byte & 0x80) != 0; })) {
    const QString mask = Trim(QString::fromUtf8(stored));
    return Len(mask) >= kShortestMask && Mid(mask, series, 1) == "1";
  }
  // As almost every mask is: one byte to a character.
  while (!stored.isEmpty() && stored.front() == ' ') stored = stored.sliced(1);
  while (!stored.isEmpty() && stored.back() == ' ') stored.chop(1);
  // Series count from 1 and bytes from 0: series 2 reads stored[1]. Series 0, or 21 in a mask of
  // 20, is refused before the byte is read.
  return stored.size() >= kShortestMask && series >= 1 && series <= stored.size() &&
         stored[series - 1] == '1';
}

// Makes the same form of text as the profile list, a code with " * " and the description, or the
// code alone.
QString CandidateText(const Record& row) {
  const QString description = row.Text("Perigrafi");
  return row.Text("Kodikos") + (description.isEmpty() ? "" : " * " + description);
}

/// The line's text as it is stored: the candidate's, cut to the column.
QString LineText(const QString& candidate) { return Trim(Left(Trim(candidate), kTextWidth)); }

/// Assigns a typed number unless the box is empty, which leaves the column as it is.
void AssignTyped(Field field, const QString& text, const QString& name) {
  // For a line being changed, an empty box therefore keeps the stored number and does not set it
  // to 0.
  if (!Trim(text).isEmpty()) field.Assign(Trim(text), name);
}

Query LinesOf(int design) { return Query("VareosYlika").Where("ArKataskevis = ?", design); }

}  // namespace

// The place of a label is the number stored in `Vasi`: 2 is the whole width and 4 is half of it.
// Reordering the labels would change the meaning of the lines already saved.
QStringList DimensionBaseLabels() {
  const QString height = Left(Translate("Ypsos"), 1);
  const QString width = Left(Translate("Platos"), 1);
  return {"1" + height,  "1/2" + height, "1" + width,   "2" + width,  "1/2" + width,
          "1/3" + width, "1/4" + width,  "1/5" + width, "1/6" + width};
}

// Any number can be typed, and NoInsert keeps it from joining the offered entries.
TypedCombo::TypedCombo() {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
}

// Columns of width 1 hold values for the code and not for the reader: the item's `ID` and the
// line's `ID`. Without angles, those two columns shrink the same way but stay in place, so the
// column numbers hold for both forms.
LineGrid::LineGrid(bool angles) : Grid(kColumns), angles_(angles) {
  // Wide enough for the headings in either language.
  const std::array<int, kColumns> widths = {500, 1, 4200, 1050, 1200, 1000, 900, 900, 1};
  for (int column = 0; column < kColumns; ++column) {
    SetColWidth(column, !angles && (column == kAngle1 || column == kAngle2) ? 1 : widths[column]);
  }
  StretchColumn(kText);
}

// Shows the lines in the order given and numbers them from 1. A line with kNoBase gets blank cells
// for base and deduction, so its stored 9999 is not seen.
void LineGrid::ShowLines(const std::vector<Record>& lines, const QStringList& base_labels) {
  std::vector<QStringList> rows;
  for (const Record& line : lines) {
    const int base = line.Integer("Vasi");
    const bool has_base = base != kNoBase;
    rows.push_back({NumberText(static_cast<int>(rows.size()) + 1),
                    NumberText(line.Integer("IDitem")), line.Text("PerigraVa"),
                    has_base ? base_labels.value(base) : "",
                    has_base ? NumberText(line.Number("Afairesi")) : "",
                    NumberText(line.Integer("Temaxia")), NumberText(line.Number("Gonia1")),
                    NumberText(line.Number("Gonia2")), NumberText(line.Id())});
  }
  SetDataRows(std::move(rows));
  // Goes to the last line: with three lines that is row 3, as row 0 has the headings.
  if (DataRows() > 0) SetCurrentCell(Rows() - 1, kNumber);
}

// Gives 0 when the cell holds no number.
int LineGrid::LineId() const { return ParseInteger(Text(CurrentRow(), kId)).value_or(0); }

// The first state is set before the handlers are connected, so nothing is loaded or saved while
// the panel is being built. The design is asked for at each click and not remembered here.
ProfilePanel::ProfilePanel() {
  List1.setUniformItemSizes(true);  // so that a long list is not measured entry by entry
  for (int section = 0; section < kSections; ++section) {
    Add(MSFlexGrid1, section, /*angles=*/true);
  }
  Command1.SetToolTipText("Prosthiki");
  Command8.SetToolTipText("Metavoli");
  Command2.SetToolTipText("Diagrafi");
  LayOut();
  Option2[kUnit].SetValue(true);
  for (const int section : {kNet, kLouvredShutter}) {
    // A design with a net or louvred shutter must not move the list and the boxes beside it.
    QSizePolicy keeps_its_room = Option2[section].sizePolicy();
    keeps_its_room.setRetainSizeWhenHidden(true);
    Option2[section].setSizePolicy(keeps_its_room);
    OfferSection(section, false);
  }
  // Called directly, because the option buttons have no handler yet.
  ShowSection(kUnit);

  Combo3[0].Click += [this] { CompanyChosen(); };
  Combo3[1].Click += [this] { SeriesChosen(); };
  Option2.On(&OptionButton::Click, [this](int section) { ShowSection(section); });
  Command1.Click += [this] { SaveLine(chosen_design(), true); };
  Command8.Click += [this] { SaveLine(chosen_design(), false); };
  Command2.Click += [this] { DeleteLine(chosen_design()); };
  for (auto& [section, grid] : MSFlexGrid1) {
    grid.Click += [this, i = section] { ShowLine(i); };
    grid.RowChanged += [this, i = section] {
      // Loading and saving move the current row too; the test for focus keeps those moves from
      // overwriting the boxes.
      if (MSFlexGrid1[i].hasFocus()) ShowLine(i);
    };
  }
}

// The grids of all sections share one place in a stack, as ShowSection makes just one of them
// visible.
void ProfilePanel::LayOut() {
  const Item edit = Table({
      {"~Vasi", Width(Combo4, 90)},
      {"~Afairesi", Width(Text2, 90)},
      {"~Temaxia", Width(Combo8, 90)},
      {"~Gonies kopis", Row({Width(Combo10[0], 64), Width(Combo10[1], 64)})},
  });
  Lay(Column({
      Table({{"~Etairia", Grow(Combo3[0])}, {"~Seira", Combo3[1]}}),
      Row({Grow(List1), Column({Row({Option2[kUnit], Option2[kNet], Option2[kLouvredShutter]}),
                                edit, Row({Command1, Command8, Command2}), Stretch()})}),
      Grow(Stack(MSFlexGrid1.Items())),
  }));
}

// The number of a series is kept as the entry's data. A series without a name is listed by that
// number, as "--- 3 ---".
void ProfilePanel::FillSeriesList() {
  Combo3[1].Clear();
  for (const NumberedSeries& series :
       LoadSeries(CatalogueKind::kProfiles, CompanyId(), ShortRecords::kRebuilt)) {
    const QString& name = series.name;
    Combo3[1].AddItem(name.isEmpty() ? "--- " + NumberText(series.number) + " ---" : name,
                      series.number);
  }
  Combo3[1].SetListIndex(0);
}

// Has to run before lines are loaded or bases listed, since both use the labels made here.
void ProfilePanel::PrepareGrids() {
  // The language stays as it is while the screen is open.
  base_labels_ = DimensionBaseLabels();
  const QStringList headings = {"N",
                                "{itemID}",
                                Translate("Perigrafi"),
                                Translate("Vasi"),
                                Translate("Afairesi"),
                                Translate("Temaxia"),
                                Translate("Gonia kopis") + "1",
                                Translate("Gonia kopis") + "2"};
  for (auto& [section, grid] : MSFlexGrid1) {
    for (int column = 0; column < headings.size(); ++column) {
      // There are eight headings for nine columns: the last one, with the line's `ID`, has none.
      grid.SetText(0, column, headings[column]);
    }
  }
  for (auto& [index, angles] : Combo10) {
    angles.Clear();
    for (const char* angle : {"90", "45", "135"}) angles.AddItem(angle);
    angles.SetListIndex(0);
    // The two boxes share one label; a refusal names each by its column of the grid.
    angles.SetFieldName(headings[LineGrid::kAngle1 + index]);
  }
  // 0 means that no line is selected, and DeleteLine then does nothing.
  SelectedGridRow.fill(0);
}

// Only the usual numbers are offered; a larger one, such as the 24 pieces of a sample line, can be
// typed.
void ProfilePanel::FillPieces() {
  Combo8.Clear();
  for (int pieces = 1; pieces <= 9; ++pieces) Combo8.AddItem(NumberText(pieces));
  Combo8.SetListIndex(0);
}

void ProfilePanel::FillBaseList() {
  const QStringList& labels = base_labels_;
  // Every series and design choice comes here: a list that holds the labels already is only
  // set back to the first.
  bool filled = Combo4.ListCount() == labels.size();
  // Compares label by label and stops at the first difference, which leads to a full refill.
  for (int i = 0; filled && i < labels.size(); ++i) filled = Combo4.List(i) == labels[i];
  if (!filled) {
    Combo4.Clear();
    for (const QString& label : labels) Combo4.AddItem(label);
  }
  Combo4.SetListIndex(0);
}

// Fills the list with the company's profiles of the chosen series, sorted by code, and gives back
// the glazing beads among them. Without a company the list is left empty and no beads are given.
std::vector<BeadEntry> ProfilePanel::FillCandidates() {
  List1.Clear();
  std::vector<BeadEntry> beads;
  const int company = CompanyId();
  const int series = Series();
  if (company == 0) return beads;
  // The list's texts, made for the entries that it shows: the code, and " * " and the description
  // when there is one. The descriptions are kept as stored, the codes decoded for the sorting.
  struct Texts {
    // Shares its places with `descriptions`: entry 5 of both belongs to place 5 of the list.
    std::vector<QString> codes;  // in list order
    std::vector<int> descriptions;
    StoredTexts stored;
  };
  // Shared with the function handed to the list, which makes texts after this method has returned.
  const auto texts = std::make_shared<Texts>();
  struct Candidate {
    QString code;
    int description;  // of texts->stored
    int id;
    // Compared first; the slower comparison of the codes is needed only when two keys are equal.
    NoCaseSortKey key;  // of the code, which sorts thousands faster
  };
  std::vector<Candidate> candidates;
  // The company may have thousands of profiles, read in the listing index's order, which needs no
  // sorting of the rows: those of other series are passed over undecoded, and the rest sorted here.
  const Query profiles =
      Query("PROFIL")
          .Columns({"Kodikos", "Perigrafi", "seires", "EidosProfil"})
          .Where("Katigoria = ? and Etairia = ?", CatalogueKind::kProfiles, company)
          .OrderBy("EidosProfil, EidosKoufomatos");
  MainConnection().ForEachUndecoded(profiles, [&](const UndecodedRow& profile) {
    // By position, as the query names them.
    enum { kId, kCode, kDescription, kSeries, kKind };
    // The `ID` comes first although the query does not name it; the other places follow the order
    // in Columns, and the two must be changed together. The mask is tested before anything is
    // decoded.
    if (!InSeries(profile.Bytes(kSeries), series)) return;
    QString code = profile.Text(kCode);
    // Needed for both the beads and the candidates, and for beads the code is copied before it is
    // moved away below.
    const int id = profile.Integer(kId);
    // Beads of every window system.
    if (profile.Integer(kKind) == hinged_kind::kGlazingBead) beads.push_back({code, id});
    // Taken while `code` still has its text, which the next line moves out.
    const NoCaseSortKey key = NoCaseSortKeyOf(code);
    candidates.push_back({std::move(code), texts->stored.Keep(profile, kDescription), id, key});
  });
  std::ranges::sort(candidates, [](const Candidate& a, const Candidate& b) {
    if (a.key != b.key) return a.key < b.key;
    const int order = CompareNoCase(a.code, b.code);
    // Equal codes are ordered by `ID`, so the list comes out the same each time.
    return order != 0 ? order < 0 : a.id < b.id;
  });
  std::vector<int> ids;
  ids.reserve(candidates.size());
  texts->codes.reserve(candidates.size());
  texts->descriptions.reserve(candidates.size());
  for (Candidate& candidate : candidates) {
    ids.push_back(candidate.id);
    texts->codes.push_back(std::move(candidate.code));
    texts->descriptions.push_back(candidate.description);
  }
  // The list gets the ids at once but asks for a text by its place, so no text is put together in
  // advance for thousands of entries.
  List1.AddItems(ids, [texts](int place) {
    const int description = texts->descriptions[place];
    const QString& code = texts->codes[place];
    return texts->stored.IsEmpty(description) ? code
                                              : code + " * " + texts->stored.Text(description);
  });
  if (List1.ListCount() > 0) List1.SetListIndex(0);
  // Unlike the list, the beads are ordered by `ID`.
  std::ranges::sort(beads, {}, &BeadEntry::id);
  return beads;
}

// Shows the design's profile lines for the chosen company and series. Without a design or a
// company the grids are emptied.
void ProfilePanel::LoadLines(int design) {
  std::array<std::vector<Record>, kSections> lines;
  if (design != 0 && CompanyId() != 0) {
    const Query query = LinesOf(design).Where("Etairia = ? and Seira = ? and VaEidos = ?",
                                              CompanyId(), Series(), kProfileLine);
    for (Record& line : MainConnection().Open(query)) {
      const int section = line.Integer("EidosKata");
      // One query serves all the grids. A line whose section has no grid is passed over and not
      // used as an index.
      if (section >= 0 && section < kSections) lines[section].push_back(std::move(line));
    }
  }
  for (auto& [section, grid] : MSFlexGrid1) {
    grid.ShowLines(lines[section], base_labels_);
    // Follows ShowLines, which has just gone to the last line. An empty grid keeps its old number
    // here, which is why DeleteLine asks for the number of rows as well.
    if (grid.DataRows() > 0) SelectedGridRow[section] = static_cast<int16_t>(grid.DataRows());
  }
}

// Adds a line or changes the selected one from the chosen candidate and the boxes. Without a
// candidate, a design or a company it does nothing.
void ProfilePanel::SaveLine(int design, bool new_line) {
  if (!List1.HasSelection() || design == 0 || CompanyId() == 0) return;
  LineGrid& grid = ShownGrid();
  std::optional<Record> line;
  if (new_line) {
    line = MainConnection().AddNew("VareosYlika");
  } else {
    if (grid.DataRows() == 0) return;
    line = MainConnection().First(
        Query("VareosYlika").Where("VaEidos = ? and ID = ?", kProfileLine, grid.LineId()));
    // The line is no longer in the database, so the grid is brought up to date and nothing is
    // saved.
    if (!line) return LoadLines(design);
  }
  // Remembered now, because LoadLines goes to the last line; a changed line is selected again
  // afterwards, while a new one leaves the selection at the end.
  const int position = grid.CurrentRow();
  Record row = *line;
  row["IDitem"] = List1.SelectedData();
  row["PerigraVa"] = LineText(List1.Text());
  // With no choice in the list the index is -1, which is stored as the first base, 0.
  row["Vasi"] = std::max(Combo4.ListIndex(), 0);
  AssignTyped(row["Afairesi"], Text2.Text(), Text2.FieldName());
  AssignTyped(row["Temaxia"], Combo8.Typed(), Combo8.FieldName());
  AssignTyped(row["Gonia1"], Combo10[0].Typed(), Combo10[0].FieldName());
  AssignTyped(row["Gonia2"], Combo10[1].Typed(), Combo10[1].FieldName());
  row["ArKataskevis"] = design;
  row["VaEidos"] = kProfileLine;
  // The line goes to the section, company and series on show, the same three by which LoadLines
  // finds it again.
  row["EidosKata"] = ProfileSection;
  row["Etairia"] = CompanyId();
  row["Seira"] = Series();
  row.Update();
  LoadLines(design);
  if (!new_line) grid.SetCurrentCell(position, LineGrid::kNumber);
}

// Needs a selected line and the user's consent. The line is found by its `ID` alone, and LoadLines
// then selects the last one left.
void ProfilePanel::DeleteLine(int design) {
  LineGrid& grid = ShownGrid();
  if (SelectedGridRow[ProfileSection] == 0 || grid.DataRows() == 0) return;
  if (!Confirm(Translate("Na diagrafei to epilegmeno stoixeio;"), Translate("PROSOXI"))) return;
  MainConnection().Delete(Query("VareosYlika").Where("ID = ?", grid.LineId()));
  LoadLines(design);
}

void ProfilePanel::OfferSection(int section, bool offered) {
  Option2[section].SetVisible(offered);
  // A section that is hidden while chosen would leave its grid on show, so the choice goes back to
  // kUnit.
  if (!offered && Option2[section].Value()) Option2[kUnit].SetValue(true);
}

void ProfilePanel::ShowSection(int section) {
  for (auto& [index, grid] : MSFlexGrid1) grid.SetVisible(index == section);
  // SaveLine stores this number and DeleteLine looks up the selected row by it, so it must change
  // together with the visible grid.
  ProfileSection = static_cast<uint8_t>(section);
}

// Copies a line of the grid into the list and the boxes, from where SaveLine takes the values
// again.
void ProfilePanel::ShowLine(int section) {
  const LineGrid& grid = MSFlexGrid1[section];
  if (grid.DataRows() == 0) return;
  const int row = grid.CurrentRow();
  SelectedGridRow[section] = static_cast<int16_t>(row);
  // By the item, since texts are cut and may be alike; none when the list lacks it.
  List1.SetListIndex(List1.IndexOfData(ParseInteger(grid.Text(row, LineGrid::kItem)).value_or(0)));
  // The cell has the label, not the number, so the base is found by its text. A blank cell is not
  // found and leaves Combo4 as it was.
  const int base = static_cast<int>(base_labels_.indexOf(grid.Text(row, LineGrid::kBase)));
  if (base >= 0) Combo4.SetListIndex(base);
  Text2.SetText(grid.Text(row, LineGrid::kDeduction));
  Combo8.SetTyped(grid.Text(row, LineGrid::kPieces));
  Combo10[0].SetTyped(grid.Text(row, LineGrid::kAngle1));
  Combo10[1].SetTyped(grid.Text(row, LineGrid::kAngle2));
}

// Lists the 19 categories at the places 0 to 18, "all" after them at 19, and then the companies.
void AccessoryLines::FillLists() {
  Combo5.clear();
  Combo6.clear();
  for (int position = 0; position < kCategories; ++position) {
    const auto category = static_cast<AccessoryCategory>(position + 1);
    Combo6.push_back({TranslateCaption(CategoryCaption(category)), position});
  }
  Combo6.push_back({Translate("Ola"), kAllCategories});
  for (const CompanyEntry& entry :
       LoadCompanyList(CatalogueKind::kProfiles, Companies::kEnabledAndNamed)) {
    Combo5.push_back({entry.name, entry.id});
  }
  // The old choices are places in the lists just cleared, so they are dropped before anything is
  // read by them.
  category = -1;
  company = -1;
  ChooseCategory(0);  // without a company, this fills nothing
  if (!Combo5.empty()) ChooseCompany(0);
}

void AccessoryLines::ChooseCompany(int index) {
  company = index;
  FillCandidates();
}

// The place in the list also decides Frame4, which tells Save whether the line takes a base and a
// deduction: place 6 does, place 3 does not.
void AccessoryLines::ChooseCategory(int index) {
  category = index;
  if (Combo5.empty()) return;
  Frame4 = std::ranges::count(kCategoriesWithBase, index) > 0;
  FillCandidates();
}

// Clears the chosen candidate along with the list, as its place would point at another item. Both
// a company and a category are needed to fill it again.
void AccessoryLines::FillCandidates() {
  List2.clear();
  candidate = -1;
  if (company < 0 || category < 0) return;
  Query accessories =
      Query("DIAFORA").Columns({"Kodikos", "Perigrafi"}).Where("IDProm = ?", Combo5[company].data);
  if (Combo6[category].data != kAllCategories) {
    // Places count from 0 and `Eidos` from 1, so place 6 asks for category 7.
    accessories.Where("Eidos = ?", Combo6[category].data + 1);
  }
  for (const Record& row : MainConnection().Open(accessories)) {
    List2.push_back({CandidateText(row), row.Id()});
  }
}

// Reads the accessory lines of every company, since the query names only the design and a
// `VaEidos` above 0. The columns follow LineGrid, so its column numbers can be used on these rows
// too.
void AccessoryLines::Load(int design) {
  for (auto& rows : MSFlexGrid2) rows.clear();
  if (design != 0) {
    for (const Record& line : MainConnection().Open(LinesOf(design).Where("VaEidos > 0"))) {
      const int section = line.Integer("EidosKata");
      if (section < 0 || section >= kSections) continue;
      const int base = line.Integer("Vasi");
      const bool has_base = base != kNoBase;
      std::vector<QStringList>& rows = MSFlexGrid2[section];
      rows.push_back({NumberText(static_cast<int>(rows.size()) + 1),
                      NumberText(line.Integer("IDitem")), line.Text("PerigraVa"),
                      has_base ? base_labels.value(base) : "",
                      has_base ? NumberText(line.Number("Afairesi")) : "",
                      NumberText(line.Integer("Temaxia")), NumberText(line.Number("Gonia1")),
                      NumberText(line.Number("Gonia2")), NumberText(line.Id())});
    }
  }
  for (int section = 0; section < kSections; ++section) {
    const int lines = static_cast<int>(MSFlexGrid2[section].size());
    // Counts from 1, with 0 for a section without lines: after loading three lines it is 3, which
    // is rows[2].
    current_row[section] = lines;
    if (lines > 0) SelectedGridRow[section] = static_cast<int16_t>(lines);
  }
}

// Adds or changes an accessory line under the chosen category. It needs a candidate, a design, a
// company and a real category, and otherwise does nothing.
void AccessoryLines::Save(int design, bool new_line) {
  if (candidate < 0 || design == 0 || company < 0 || category < 0) return;
  // "All categories" names none that a line could be stored under.
  if (Combo6[category].data == kAllCategories) return;
  const int category_code = Combo6[category].data + 1;
  const int section = AccessorySection;
  std::optional<Record> line;
  if (new_line) {
    line = MainConnection().AddNew("VareosYlika");
  } else {
    const int row = current_row[section];
    if (row == 0) return;
    const int id = ParseInteger(MSFlexGrid2[section][row - 1].value(LineGrid::kId)).value_or(0);
    // Sought under the category chosen now: a line stored under another one is not found, and the
    // lines are just loaded again.
    line = MainConnection().First(
        Query("VareosYlika").Where("VaEidos = ? and ID = ?", category_code, id));
    if (!line) return Load(design);
  }
  Record row = *line;
  row["IDitem"] = List2[candidate].data;
  row["PerigraVa"] = LineText(List2[candidate].text);
  // Without Frame4 the line gets kNoBase together with 9999, whatever the boxes hold, and Load
  // then leaves both cells blank.
  row["Vasi"] = Frame4 ? Combo7 : kNoBase;
  if (Frame4) {
    AssignTyped(row["Afairesi"], Text3, "~Afairesi");
  } else {
    row["Afairesi"] = 9999;
  }
  AssignTyped(row["Temaxia"], Combo9, "~Temaxia");
  row["ArKataskevis"] = design;
  row["VaEidos"] = category_code;
  row["EidosKata"] = section;
  row["Etairia"] = Combo5[company].data;
  // Load moves to the last line, so the place of a changed line is kept and put back.
  const int position = current_row[section];
  row.Update();
  Load(design);
  if (!new_line) current_row[section] = position;
}

// Refuses without a selected line, asks the user, and deletes by the `ID` kept in the row's last
// column.
void AccessoryLines::Delete(int design) {
  const int section = AccessorySection;
  const int row = current_row[section];
  if (SelectedGridRow[section] == 0 || row == 0) return;
  if (!Confirm(Translate("Na diagrafei to epilegmeno stoixeio;"), Translate("PROSOXI"))) return;
  const int id = ParseInteger(MSFlexGrid2[section][row - 1].value(LineGrid::kId)).value_or(0);
  MainConnection().Delete(Query("VareosYlika").Where("ID = ?", id));
  Load(design);
}

void AccessoryLines::OfferSection(int section, bool offered) {
  Option3[section] = offered;
  // Save and Delete work on AccessorySection, so it must not stay on a section that is no longer
  // offered.
  if (!offered && AccessorySection == section) AccessorySection = kUnit;
}

}  // namespace lumivar
