#pragma once

#include <array>
#include <optional>

#include "core/screen.h"
#include "panels/panel_record.h"
#include "panels/panel_screen/picture_frame.h"

namespace lumivar {

/// The panel catalogue: lists the panels of one company and kind, and edits one at a time in a
/// frame that covers the list. The last company of the list stands for the panels made of slat
/// profiles, which have a profile and a direction in place of a currency and discounts.
class Form14 : public Form {
 public:
  Form14();

  /// What the price-list import files its panels under.
  int SelectedCompanyId() const { return Combo1.SelectedData(); }
  int SelectedKind() const { return Combo3.ListIndex() + 1; }
  /// Lists afresh and shows the company's price columns again, after panels were added.
  void ReloadAfterImport();
  /// Enables the price-list button, which calls this.
  void OfferPriceListImport(std::function<void()> open_import);

 private:
  // panel_screen_layout.cpp
  void LayOut();
  Item EditFrame();
  Item VariantRows();
  void ConnectHandlers();

  // panel_list.cpp
  void OnLoad() override;
  void InitPanelLists();
  void LoadPanelCompanies();
  void ChooseCompany();
  void ListPanels();
  void ShowPriceColumns();
  void ShowPriceHeading(int column, const QString& heading);
  void DeleteSelected();
  void ApplyEdit(bool close);
  void CancelEdit();
  void CloseEditFrame();
  bool InSlatMode() const;
  /// 0 for a row that holds no panel.
  int IdInRow(int row) const;

  // panel_editing.cpp
  void LoadPanel();
  void StepPanel(int step);
  void StartNewPanel();
  void ShowPanel(const Record& panel);
  void SavePanel();
  void ShowSlatFrames(bool shown);
  void OpenEditFrame(bool new_panel);
  QString CellName(int row, const QString& column) const;

  // row_aids.cpp
  void PasteRows();
  void FillDown(int column, int row);

  /// Price cells by set and price column, both from 0. Column 7 and the second set, which no
  /// screen of the suite shows, are kept as texts, with the slot that was read for them until a
  /// text is set.
  QString PriceText(int set, int column, int row) const;
  void SetPriceText(int set, int column, int row, const QString& text);

  // The list.
  ComboBox& Combo3 = Add<ComboBox>("Combo3");  // PanelKind - 1
  ComboBox& Combo1 = Add<ComboBox>("Combo1");  // the companies, then the slat panels
  Grid& MSFlexGrid1 = Add<Grid>("MSFlexGrid1", panel_column::kCount, 1, 1);
  XPButton& Command13 = Add<XPButton>("Command13", "Excel Input", icons::kImport);
  XPButton& Command4 = Add<XPButton>("Command4", "~Neo", icons::kNew);
  XPButton& Command1 = Add<XPButton>("Command1", "~Metavoli", icons::kEdit);
  XPButton& Command5 = Add<XPButton>("Command5", "~Diagrafi", icons::kDelete);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  // The edit frame.
  Frame& Frame1 = Add<Frame>("Frame1", "~Metavoli");
  enum {
    kCode,
    kDescription,
    kThickness,
    kWidth = 4,
    kHeight,
    kLeastWidth,
    kLeastHeight,
    kUValue,
  };
  ControlArray<TextBox> Text1{"Text1"};
  ComboBox& Combo2 = Add<ComboBox>("Combo2");  // PanelKind, as data
  Label& Label2 = Add<Label>("Label2");        // the `ID`, or "new"
  enum { kCurrency, kColouredDiscount, kWhiteDiscount };
  ControlArray<ComboBox> Combo4 = AddArray<ComboBox>("Combo4", 3);
  Frame& Frame5 = Add<Frame>("Frame5");  // covers the rates of a slat panel

  TabControl& SSTab1 = Add<TabControl>("SSTab1");
  ControlArray<OptionButton> Option1{"Option1"};  // the default row
  ControlArray<TextBox> Text2{"Text2"};           // the rows' descriptions
  ControlArray<TextBox> Text10{"Text10"};         // their codes, then their store codes
  static constexpr int kShownPriceColumns = 6;
  static constexpr int kPriceWidth = 84;  // pixels
  /// `Text3` to `Text8`, by price column from 0; `Label4(0)` to `Label9(0)`, their headings.
  std::array<ControlArray<TextBox>, kShownPriceColumns> price_cells_ = {
      ControlArray<TextBox>("Text3"), ControlArray<TextBox>("Text4"),
      ControlArray<TextBox>("Text5"), ControlArray<TextBox>("Text6"),
      ControlArray<TextBox>("Text7"), ControlArray<TextBox>("Text8")};
  std::array<Label*, kShownPriceColumns> price_headings_ = {};
  struct UnshownPrice {
    QString text;
    QString read;  // the stored slot, written back as it stands while the text is the one loaded
  };
  std::array<std::array<std::array<UnshownPrice, kVariantRows>, kPriceColumns>, kPriceSets>
      unshown_prices_;

  Frame& Frame4 = Add<Frame>("Frame4", "~Rampote");  // covers the rows of a slat panel
  ComboBox& Combo5 = Add<ComboBox>("Combo5");        // the slat profiles
  enum { kHorizontal, kVertical };
  ControlArray<OptionButton> Option2 =
      AddArray<OptionButton>("Option2", {{kHorizontal, "~Orizontia"}, {kVertical, "~Katheta"}});
  PanelPictureFrame& Frame3 = Add<PanelPictureFrame>("Frame3", *this);

  XPButton& Command6 = Add<XPButton>("Command6", "OK", icons::kOk);
  XPButton& Command3 = Add<XPButton>("Command3", "~Efarmogi", icons::kApply);
  XPButton& Command7 = Add<XPButton>("Command7", "~Eikona", "edit-image");
  XPButton& Command11 = Add<XPButton>("Command11", "~Epikolisi", "edit-paste");
  enum { kPrevious, kNext };
  ControlArray<CommandButton> ve{"ve"};
  XPButton& Command2 = Add<XPButton>("Command2", "~Akyro", icons::kCancel);

  // Stored values that the lists do not offer, kept until the user chooses.
  StoredChoice kind_choice_{Combo2};
  std::array<std::unique_ptr<StoredChoice>, 3> rate_choices_;
  StoredChoice slat_profile_choice_{Combo5};
  std::optional<int> default_row_not_offered_;
  std::optional<int> direction_not_offered_;

  /// Whether the list is being prepared, which lists nothing.
  bool LoadingLists = false;
  bool NewPanelMode = false;
  std::optional<Record> edited_;  // the row that the frame opened, or is adding
  /// The rows with a description, each with its number; the picture is that of the panel.
  std::vector<std::pair<QString, int>> List1;
};

}  // namespace lumivar
