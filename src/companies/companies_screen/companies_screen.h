#pragma once

#include "companies/catalogue.h"
#include "companies/companies_screen/colour_groups.h"
#include "companies/companies_screen/series_editor.h"
#include "core/screen.h"

namespace lumivar {

/// Edits the companies of one catalogue with their series. The rows are delivered slots; one is
/// taken into use by naming and ticking it. Every click in either list also saves.
class Form2 : public Form {
 public:
  explicit Form2(CatalogueKind kind);

  /// The user asks for a transfer screen. For an export a company is chosen and the template is
  /// there.
  Event<> ExportRequested;
  Event<> ImportRequested;

  CatalogueKind Kind() const { return kind_; }
  /// 0 when the list is empty.
  int SelectedCompanyId() const { return List1.SelectedData(); }
  /// As it is typed, trimmed.
  QString CompanyName() const { return Trim(Text1.Text()); }
  /// Lists the enabled companies afresh and shows the last one. Unsaved edits are dropped.
  void ReloadAfterImport();

 private:
  void LayOut();
  void Connect();
  void OnLoad() override;
  void SelectCatalogueKind();
  void RequestExport();
  void SetTickQuietly(ListBox& list, int index, bool ticked);
  /// A free slot or a nameless series is listed by its number, so that the user can find it.
  static QString EntryCaption(int number, const QString& name);

  // The company.
  void ReloadCompanies();
  void OnCompanyClick();
  void ClearCompany();
  void LoadCompanyRecord();
  void ShowCompanyFields(const Record& company);
  void Save();
  /// Stores the company with these series records, in one transaction with `other_writes`.
  void SaveCompanyRecord(const QStringList& series, const std::function<void()>& other_writes = {});

  // Its series (series_list.cpp).
  void FillSeriesList(const QStringList& records);
  void OnSeriesClick();
  void OnSeriesEdited();
  void PackSeries();
  void ShowSeriesTick();
  void ReturnToRefusedSeries();
  void SpreadSeries();
  void DeleteProfiles();
  void OpenCeData();

  const CatalogueKind kind_;

  ListBox& List1 = Add<ListBox>("List1", ListBox::kTicked);  // companies; ticked: enabled
  QStringList company_names_;  // as stored, in the order of List1; empty for a free slot
  CheckBox& Check2 = Add<CheckBox>("Check2", "~Energa", true);  // lists only the enabled ones
  ListBox& List2 = Add<ListBox>("List2", ListBox::kTicked);     // series; ticked: in use
  QStringList List3;  // the working copy of the series records, in the order of List2

  Frame& Frame1 = Add<Frame>("Frame1", "~Stoixeia");
  TextBox& Text1 = Add<TextBox>("Text1");       // name
  MemoBox& Text2 = Add<MemoBox>("Text2");       // notes
  TextBox& Text3 = Add<TextBox>("Text3", "0");  // numbering
  Label& Label1_17 = Add<Label>("Label1(17)");  // "#" and the company's ID
  enum { kPvc = 0, kAluminium = 1, kWood = 3 };
  static constexpr std::pair<int, const char*> kMaterialColumns[] = {
      {kPvc, "PVC"}, {kAluminium, "ALU"}, {kWood, "ALLO"}};
  ControlArray<CheckBox> Check1 = AddArray<CheckBox>(
      "Check1", {{kPvc, "~Synthetiko"}, {kAluminium, "~Alouminio"}, {kWood, "~Xylo"}});

  SeriesEditor& Frame3 = Add<SeriesEditor>("Frame3");
  Timer& Timer1 = AddTimer("Timer1", 200);                              // shows Frame3
  ColourGroupsFrame& Frame5 = Add<ColourGroupsFrame>("Frame5", kind_);  // covers Frame3

  TextBox& Text15 = Add<TextBox>("Text15");  // three characters here bring up Command9
  XPButton& Command9 = Add<XPButton>("Command9", "DELETE", icons::kDelete);  // a series' profiles
  static constexpr int kDeleteGateLength = 3;

  XPButton& Command1 = Add<XPButton>("Command1", "~Sosimo", icons::kSave);
  XPButton& Command6 = Add<XPButton>("Command6", "Export to file", icons::kExport);
  XPButton& Command7 = Add<XPButton>("Command7", "Input data", icons::kImport);
  XPButton& Command2 = Add<XPButton>("Command2", "~Xromata", "menu/colours");
  XPButton& Command5 = Add<XPButton>("Command5", "CE Data", "ce/certificate");
  XPButton& Command8 = Add<XPButton>("Command8", "~Epistrofi", icons::kReturn);

  std::optional<Record> company_;  // the row that is shown; without one nothing is saved
  int shown_series_ = -1;          // the entry of List2 that Frame3 shows
  bool series_refused_ = false;    // Frame3 holds a value that its record cannot take
  bool list_guard_ = false;        // a list's Click is not the user's doing
};

}  // namespace lumivar
