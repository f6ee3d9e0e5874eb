#pragma once

#include "accessories/catalogue/accessory_editor.h"
#include "accessories/search_panel.h"

namespace lumivar {

/// The accessory catalogue: lists one supplier's accessories of one category, and holds their
/// editor, the search and the deletions.
class Form15 : public Form {
 public:
  explicit Form15(AccessoryCatalogue catalogue = AccessoryCatalogue::kProfiles);

  AccessoryCategory Category() const { return category_; }
  AccessoryCatalogue Catalogue() const { return catalogue_; }
  /// 0 when the catalogue has no company.
  int SelectedCompanyId() const { return Combo4.SelectedData(); }
  /// Lists this category, even one that the screen has no option for.
  void ChooseCategory(AccessoryCategory category);
  /// Lists afresh, and selects the same row again; after a new accessory, the last.
  void Reload();
  /// As the screen shows it; untranslated while it is loaded with LoadingForCaptionsOnly.
  QString OptionCaption(AccessoryCategory category) const;

  /// Enables the price-list button, which calls this.
  void OfferPriceListImport(std::function<void()> open_import);
  /// The categories that a price list can be imported into.
  static std::vector<AccessoryCategory> ImportCategories();

 private:
  // accessory_screen_layout.cpp
  Item CategoryChoice();
  Item ButtonRow();
  void Connect();
  void PlaceBulkTool();
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

  // accessory_screen.cpp
  void OnLoad() override;
  void ChooseCompany();
  void LoadStructuralSeries();
  void ShowCategory(AccessoryCategory category);
  void LoadAccessoryGrid();
  void DeleteSelected();
  void DeleteListed();
  void OpenBulkTool();
  void SetSearching(bool searching);
  void RestartSearch();
  void FindNext();

  const AccessoryCatalogue catalogue_;
  AccessoryCategory category_ = StartingCategory(catalogue_);
  int search_row_ = 1;  // where the next search starts

  Label& Label4 = Add<Label>("Label4", "~Etairia");  // a double click opens the bulk tool
  ComboBox& Combo4 = Add<ComboBox>("Combo4");        // supplier
  Label& Label9 = Add<Label>("Label9");              // names the catalogue
  ControlArray<OptionButton> Option1{"Option1"};     // by category code - 1
  ComboBox& Combo11 = Add<ComboBox>("Combo11");      // series filter of the structural accessories
  Label& Label7 = Add<Label>("Label7", "0");         // how many are listed
  ImageBox& Image3 = Add<ImageBox>("Image3", icons::kCopy);  // copies the list
  MaterialGrid& MSFlexGrid1 = Add<MaterialGrid>("MSFlexGrid1");
  Panel& tool_room_ = Add<Panel>("ToolRoom");  // keeps the list from under the bulk tool

  XPButton& Command2 = Add<XPButton>("Command2", "~Neo", icons::kNew);
  XPButton& Command1 = Add<XPButton>("Command1", "~Metavoli", icons::kEdit);
  XPButton& Command6 = Add<XPButton>("Command6", "~Diagrafi", icons::kDelete);
  XPButton& Command8 = Add<XPButton>("Command8", "~Anazitisi", icons::kFind);
  XPButton& Command13 = Add<XPButton>("Command13", "Excel Input", icons::kImport);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  SearchPanel& Frame3 = Add<SearchPanel>("Frame3", "Command12");  // covers the buttons
  Frame& Frame7 = Add<Frame>("Frame7");                           // covers the categories meanwhile
  AccessoryEditor& Frame1 = Add<AccessoryEditor>("Frame1", catalogue_, MSFlexGrid1);
};

}  // namespace lumivar
