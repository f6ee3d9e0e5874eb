/*
 * Builds the form that edits one catalogue's companies, and moves a company's row between the
 * database and the controls. Selecting an entry of List1 leads through OnCompanyClick to
 * LoadCompanyRecord, which fills the text fields, Frame5 and, by way of FillSeriesList, List2 and
 * Frame3. The row on show is kept in company_ and its series records in List3; Save packs Frame3
 * into List3 and then writes the row. While company_ is empty nothing is stored.
 */
#include "companies/companies_screen/companies_screen.h"

#include <QScopedValueRollback>

#include "companies/company_tables.h"
#include "core/suite_folder.h"
#include "platform/system/files.h"

namespace lumivar {
namespace {

// The size of the series editor, and of the colour groups over it.
constexpr int kEditorWidth = Pixels(7095);
constexpr int kEditorHeight = Pixels(6615);

}  // namespace

Form2::Form2(CatalogueKind kind) : Form("Form2", "~Etairies kai seires profil"), kind_(kind) {
  LayOut();
  Connect();
}

void Form2::LayOut() {
  Label1_17.SetForeColor(colours::kMuted);
  Frame1.Lay(Column({
      Table({{"~Onomasia", Text1, "~Seira", Width(Text3, 50), Width(Label1_17, 34)}}),
      Row(Check1.Items()),
      "~Stoixeia/Sxolia",
      Text2,
  }));
  for (Control* hidden : std::initializer_list<Control*>{&Frame3, &Frame5, &Command9}) {
    hidden->SetVisible(false);
  }
  Text15.SetFieldName("~Diagrafi");
  const Item delete_gate =
      Column({Height(Remark("~Type three characters to delete the profiles of the series"), 32),
              Height(Row({Width(Text15, 50), Command9}), 34)});

  Lay(Column({
      Grow(Row({
          Grow(Column({Heading("~Etairies profil"), List1, Check2})),
          Grow(Column({Heading("~Seires"), List2, delete_gate})),
          Column({Grow(Width(Frame1, kEditorWidth)),
                  Height(Width(Stack({Frame3, Frame5}), kEditorWidth), kEditorHeight)}),
      })),
      Row({Command1, Gap(18), Command6, Command7, Gap(18), Command2, Command5, Stretch(),
           Command8}),
  }));
}

void Form2::Connect() {
  List1.Click += [this] { OnCompanyClick(); };
  List1.MouseUp += [this](Mouse&) { Save(); };
  Check2.Click += [this] { ReloadCompanies(); };

  List2.Click += [this] { OnSeriesClick(); };
  // PackSeries reads only the tick of the shown entry, so a tick elsewhere has nothing to pack
  // until that entry is shown.
  List2.TickedByUser += [this](int index) {
    if (index == shown_series_) OnSeriesEdited();
  };
  List2.KeyUp += [this](Key&) { ReturnToRefusedSeries(); };
  // The order matters: if a refused series was left, the first call goes back to it and throws, so
  // Save is not reached.
  List2.MouseUp += [this](Mouse&) {
    ReturnToRefusedSeries();
    Save();
  };
  Frame3.Edited += [this] { OnSeriesEdited(); };
  Frame3.SpreadRequested += [this] { SpreadSeries(); };
  // Runs once: the timer switches itself off in its first tick.
  Timer1.Tick += [this] {
    Timer1.SetEnabled(false);
    Frame3.SetVisible(true);
  };

  // Shortening the text again does not hide the button, which is why DeleteProfiles checks the
  // length once more.
  Text15.Change += [this] {
    if (Len(Text15.Text()) >= kDeleteGateLength) Command9.SetVisible(true);
  };
  Command9.Click += [this] { DeleteProfiles(); };
  Command1.Click += [this] { Save(); };
  Command6.Click += [this] { RequestExport(); };
  Command7.Click += [this] { ImportRequested(); };
  Command2.Click += [this] {
    // Only opening picks the first group, and it does so before the frame is visible.
    if (!Frame5.Visible()) Frame5.SelectGroup(0);
    Frame5.SetVisible(!Frame5.Visible());
  };
  Command5.Click += [this] { OpenCeData(); };
  Command8.Click += [this] { Unload(); };
}

// Translation comes first because FillLists builds captions from translated words. The combo boxes
// must be filled before SelectCatalogueKind, which loads a company and so selects entries in them.
void Form2::OnLoad() {
  TranslateForm(*this);
  Frame3.FillLists();
  Timer1.SetEnabled(true);
  SelectCatalogueKind();
}

void Form2::SelectCatalogueKind() {
  if (kind_ != CatalogueKind::kProfiles) {
    Command5.SetVisible(false);
    Frame3.CoverWindowCodes();
  }
  ReloadCompanies();
}

void Form2::ReloadAfterImport() {
  // Each branch loads the list once; a call to ReloadCompanies after SetValue would load it twice.
  if (Check2.Ticked()) {
    ReloadCompanies();
  } else {
    Check2.SetValue(1);  // its Click reloads
  }
}

void Form2::RequestExport() {
  if (!FileExists(DataFolder() + kTransferTemplate)) {
    MessageBox("missing file #144", "Attention", Sign::kExclamation);
  } else if (company_) {
    ExportRequested();
  }
}

// Both lists' click handlers return at once while list_guard_ is set. The rollback restores the
// former value even if SetTicked throws.
void Form2::SetTickQuietly(ListBox& list, int index, bool ticked) {
  const QScopedValueRollback guard(list_guard_, true);
  list.SetTicked(index, ticked);
}

// A nameless entry 3 is listed as "#03-".
QString Form2::EntryCaption(int number, const QString& name) {
  return name.isEmpty() ? '#' + Format(number, "00") + '-' : name;
}

void Form2::ReloadCompanies() {
  const std::vector<CompanyEntry> companies =
      LoadCompanyList(kind_, Check2.Ticked() ? Companies::kEnabled : Companies::kAll);
  // Must be empty before the last entry is selected. If the same company were still held,
  // OnCompanyClick would take it as already shown and keep the old fields.
  company_.reset();
  List1.Clear();
  company_names_.clear();
  // List1 and company_names_ grow together, since OnCompanyClick looks up the name by list index.
  for (const CompanyEntry& company : companies) {
    List1.AddItem(EntryCaption(company.id, company.name), company.id,
                  company.enabled && !company.name.isEmpty());
    company_names_ << company.name;
  }
  if (companies.empty()) {
    ClearCompany();
  } else {
    List1.SetListIndex(List1.ListCount() - 1);  // its Click loads that company
  }
}

void Form2::OnCompanyClick() {
  if (list_guard_) return;
  // The stored name decides, not the typed one: a slot whose name has just been typed can be
  // ticked only after that name is saved.
  if (company_names_.value(List1.ListIndex()).isEmpty()) {
    SetTickQuietly(List1, List1.ListIndex(), false);  // a free slot cannot be enabled
  }
  // Ticking the company that is shown keeps what has been typed for it.
  if (company_ && company_->Id() == SelectedCompanyId()) return;
  // The selection has already moved on, so the entry of the company being left is found by its ID.
  if (company_) {  // a tick that was not saved goes with the other edits
    const bool enabled = company_->Flag("Enable") && !company_->Text("onoma").isEmpty();
    SetTickQuietly(List1, List1.IndexOfData(company_->Id()), enabled);
  }
  LoadCompanyRecord();
}

void Form2::ClearCompany() {
  company_.reset();
  Label1_17.SetCaption({});
  FillSeriesList({});
  Frame5.ShowNames({});
  Frame5.ClearColours();
  ShowCompanyFields(MainConnection().AddNew(CompanyTable(kind_)));  // a blank row, never stored
}

void Form2::LoadCompanyRecord() {
  ClearCompany();  // a load that fails must leave nothing of the company before
  if (!List1.HasSelection()) return;

  Record company = MainConnection().Get(CompanyTable(kind_), SelectedCompanyId());
  Label1_17.SetCaption('#' + QString::number(company.Id()));
  ShowCompanyFields(company);
  Frame5.ShowNames(UnpackColourGroupNames(company.Text("OmadesColor")));
  Frame5.LoadCompanyColours(company.Id());
  QStringList records;
  // Columns count from 1 and list entries from 0: the column for series 1 becomes entry 0 of List2
  // and List3.
  for (int series = 1; series <= SeriesCount(kind_); ++series) {
    records << RebuildSeriesRecord(company.Text(SeriesColumn(series)));
  }
  FillSeriesList(records);
  // Set last, so that an error in any step above leaves company_ empty and Save cannot write
  // half-loaded controls over the row.
  company_ = std::move(company);
}

void Form2::ShowCompanyFields(const Record& company) {
  Text1.SetText(company.Text("onoma"));
  Text2.SetText(company.Text("stoixeia"));
  Text3.SetText(NumberText(SafeSingle(company["Arithmisi"])));
  for (const auto& [box, column] : kMaterialColumns) {
    Check1[box].SetValue(BoolToBit(company.Flag(column)));
  }
}

void Form2::Save() {
  if (!company_) return;
  // Brings the shown series into List3 before that list is stored. A value it refuses throws here,
  // before the row is touched.
  PackSeries();
  SaveCompanyRecord(List3);
}

void Form2::SaveCompanyRecord(const QStringList& series,
                              const std::function<void()>& other_writes) {
  const int entry = List1.IndexOfData(company_->Id());
  const bool enabled = List1.Ticked(entry) && !CompanyName().isEmpty();
  // The edits go into a copy. company_, List3 and the captions change only after the commit, so a
  // failed save leaves them as they were.
  Record company = *company_;
  Store(company["onoma"], Text1);
  company["stoixeia"].Assign(Trim(Text2.Text()), Text2.FieldName());
  StoreEmptyAsZero(company["Arithmisi"], Text3);
  company["Enable"] = enabled;
  for (const auto& [box, column] : kMaterialColumns) company[column] = Check1[box].Ticked();
  company["OmadesColor"] = PackColourGroupNames(Frame5.TypedNames());
  // The first record goes to series column 1, the reverse of the loop in LoadCompanyRecord.
  for (int number = 1; const QString& record : series) company[SeriesColumn(number++)] = record;

  Transaction transaction(MainConnection());
  // Runs inside the transaction and before the row's own update; if either throws, Commit is not
  // reached.
  if (other_writes) other_writes();
  company.Update();
  transaction.Commit();

  company_ = std::move(company);
  // Save passes List3 itself, in which case this assigns the list to itself and changes nothing.
  List3 = series;
  List1.SetList(entry, EntryCaption(company_->Id(), CompanyName()));
  company_names_[entry] = CompanyName();
  SetTickQuietly(List1, entry, enabled);
  // Reads the active flag from List3, so it has to follow the assignment above.
  ShowSeriesTick();
}

}  // namespace lumivar
