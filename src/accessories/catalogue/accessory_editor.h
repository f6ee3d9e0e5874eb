#pragma once

#include "accessories/catalogue/accessory_catalogue.h"
#include "accessories/catalogue/colour_variants_frame.h"
#include "accessories/catalogue/structure_frame.h"
#include "accessories/material_grid.h"
#include "companies/company_tables.h"

namespace lumivar {

/// Creates and changes one accessory. It covers the catalogue screen while it is open, and its
/// controls keep their values while it is not: a new accessory takes much over from the last one.
class AccessoryEditor : public Frame {
 public:
  /// `list` is the screen's grid, whose selected row it opens.
  AccessoryEditor(AccessoryCatalogue catalogue, MaterialGrid& list);

  Event<> Opened;
  Event<> Closed;
  /// The list is out of date.
  Event<> Saved;

  /// Once, after the screen has been translated.
  void LoadLists();
  /// The list now shows this category of this supplier.
  void TurnTo(AccessoryCategory category, int supplier);
  /// Only in the structural catalogue.
  void LoadSeries(const ComboBox& filter) { FrameDOMIs->LoadSeries(filter); }

  void OpenSelected();
  void StartNew();
  /// From StartNew until the next OpenSelected; a save does not end it.
  bool NewMode() const { return AccessoryNewMode; }

 private:
  // accessory_editor_layout.cpp
  void LayOut();
  Item BasicData();
  Item PriceData();
  Item DetailFrames();
  void ConnectBoxes();
  void ConnectButtons();
  void ShowSubCodeList();

  // accessory_editor.cpp
  void Present(const QString& action);
  void Close();
  void Show(const Record& accessory);
  void ShowCompanyMask(const QString& mask);
  void StoreIn(Record& accessory) const;
  void Save();
  void WarnOfListedCode();
  void GiveDiscountToAll();

  const AccessoryCatalogue catalogue_;
  MaterialGrid& list_;

  enum { kCode, kDescription, kValue1, kValue2, kSubCode, kText1, kText2, kStore = 8, kPrice };
  struct BoxColumn {
    int box;
    const char* column;
    int width;  // 0 for a number
  };
  static constexpr BoxColumn kBoxes[] = {
      {kCode, "Kodikos", 20}, {kDescription, "Perigrafi", 50}, {kStore, "Store", 20},
      {kValue1, "Timi1", 0},  {kValue2, "timi2", 0},           {kSubCode, "Timi3", 0},
      {kText1, "Text1", 50},  {kText2, "Text2", 50},           {kPrice, "Axia", 0},
  };
  ControlArray<TextBox> Text1{"Text1"};
  Label& Label8 = Add<Label>("Label8");        // the accessory's ID
  ComboBox& Combo3 = Add<ComboBox>("Combo3");  // supplier; only shown
  ComboBox& Combo1 = Add<ComboBox>("Combo1");  // currency
  ComboBox& Combo2 = Add<ComboBox>("Combo2");  // discount
  Label& discount_caption_ = Add<Label>("Label3(11)", "~Ekptosi");
  // Two categories choose their sub-code from a list, which takes the place of the second value.
  ComboBox& Combo9 = Add<ComboBox>("Combo9");    // corner-joint type
  ComboBox& Combo10 = Add<ComboBox>("Combo10");  // colour class
  Label& value2_caption_ = Add<Label>("Value2Caption", "Timi2");
  Panel& Frame11 = Add<Panel>("Frame11");  // the unit, outside the profile companies' catalogues
  enum { kPieces, kMillimetres };
  ControlArray<OptionButton> Option3 =
      AddArray<OptionButton>("Option3", {{kPieces, "TMX"}, {kMillimetres, "mm"}});

  ContainedItemsFrame& contained_items_ = Add<ContainedItemsFrame>("ContainedItemsFrame");
  StructureFrame* FrameDOMIs = nullptr;            // each only in its catalogue
  AccessoryDetails* Frame18 = nullptr;             // rolling-shutter links
  AccessoryDetails* details_ = &contained_items_;  // the one of these three that is shown
  ColourVariantsFrame& Frame17 = Add<ColourVariantsFrame>("Frame17");

  XPButton& Command3 = Add<XPButton>("Command3", "OK", icons::kOk);
  XPButton& Command7 = Add<XPButton>("Command7", "~Efarmogi", icons::kApply);
  XPButton& Command4 = Add<XPButton>("Command4", "~Akyro", icons::kCancel);
  enum { kPrevious, kNext };
  ControlArray<XPButton> ve{"ve"};
  Panel& Frame2 = Add<Panel>("Frame2");  // covers Command7 and ve for a new accessory

  AccessoryCategory category_ = StartingCategory(catalogue_);  // as listed
  int supplier_ = 0;
  std::optional<Record> edited_;  // the row that was loaded or is being added
  QString unit_;                  // `Text3`
  std::vector<CompanyEntry> profile_companies_;
  QString company_mask_;  // one character for each of them; no control shows it
  bool AccessoryNewMode = false;
  bool KeepEditorOpen = false;  // from Apply until the mouse next presses OK
};

}  // namespace lumivar
