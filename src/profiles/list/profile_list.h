#pragma once

#include <vector>

#include "core/screen.h"
#include "profiles/editor_context.h"
#include "profiles/list/kind_frame.h"
#include "profiles/list/profile_rows.h"

namespace lumivar {

/// Lists the profiles of one catalogue, company, series and kind, and opens their editor. Each of
/// the four choices makes the ones after it afresh.
class Form6 : public Form {
 public:
  explicit Form6(CatalogueKind catalogue);

  /// For the editor of this profile, or of a new one for 0.
  ProfileEditorContext EditorContext(int profile_id);

 private:
  void LayOut();
  void ConnectHandlers();
  void OnLoad() override;
  int Margin() const override { return 0; }  // the two bars reach from edge to edge

  void InitProfileList();
  void LoadProfileCompanies();
  /// Comes before the reading, so that a failure leaves nothing of the choice before on offer.
  void ForgetSeries();
  void LoadCompanySeries();
  void SelectSeriesKindFrame();
  void LoadProfileList();

  void EditSelected();
  void OpenEditor(int profile_id);
  void ReloadAfterSave(bool added);
  int StepSelection(int step);
  /// 0 for no data row.
  int IdInRow(int row) const;
  int SelectedId() const { return IdInRow(MSFlexGrid1.CurrentRow()); }
  std::vector<int> ListedIds() const;

  // bulk_operations.cpp
  void DeleteProfile();
  void FindProfile();
  void CopyProfilesToSeries();
  void AddCopy(int row, int series) const;

  Panel& Frame1 = Add<Panel>("Frame1(0)");     // the top bar
  ComboBox& Combo1 = Add<ComboBox>("Combo1");  // the catalogue
  ComboBox& Combo2 = Add<ComboBox>("Combo2");  // the company
  ComboBox& Combo3 = Add<ComboBox>("Combo3");  // series_, then "all series"
  ControlArray<KindFrame> Frame2{"Frame2"};    // by KindFamily; one is shown
  Grid& MSFlexGrid1 = Add<Grid>("MSFlexGrid1", profile_column::kCount, 1, 1);

  Panel& Shape1 = Add<Panel>("Shape1");  // the bottom bar
  XPButton& Command3 = Add<XPButton>("Command3", "~Neo", icons::kNew);
  XPButton& Command1 = Add<XPButton>("Command1", "~Metavoli", icons::kEdit);
  XPButton& Command4 = Add<XPButton>("Command4", "~Diagrafi", icons::kDelete);
  TextBox& Text2 = Add<TextBox>("Text2");  // three characters typed here reveal Frame6
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  Frame& Frame5 = Add<Frame>("Frame5", "~Anazitisi");  // shown with all series
  TextBox& Text1 = Add<TextBox>("Text1");              // a part of the wanted code
  ImageBox& Image1 = Add<ImageBox>("Image1", icons::kFind);

  Frame& Frame6 = Add<Frame>("Frame6", "Special functions");
  CommandButton& Command5 = Add<CommandButton>("Command5", "copy to");
  ComboBox& Combo4 = Add<ComboBox>("Combo4");                   // series_; gets the copies
  ControlArray<TextBox> Text3 = AddArray<TextBox>("Text3", 2);  // change the copies' codes
  enum { kReplaced, kReplacement };

  /// The choices: `CurrentWindowSystem`, `CurrentProfileKind` and those of the top bar.
  ProfileFilter filter_;
  std::vector<ListedSeries> series_;  // List1
  /// Of the series chosen last, which "all series" leaves as it is.
  SeriesListType list_type_ = SeriesListType::kNone;
};

}  // namespace lumivar
