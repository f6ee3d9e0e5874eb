#pragma once

#include "accessories/catalogue/accessory_catalogue.h"
#include "accessories/catalogue/colour_variants_frame.h"
#include "accessories/catalogue/structure_frame.h"
#include "accessories/material_editor.h"
#include "companies/company_tables.h"

namespace lumivar {

/// Creates and changes one accessory.
class AccessoryEditor : public MaterialEditor {
 public:
  /// `list` is the screen's grid, whose selected row it opens.
  AccessoryEditor(AccessoryCatalogue catalogue, MaterialGrid& list);

  /// Once, after the screen has been translated.
  void LoadLists();
  /// The list now shows this category of this supplier.
  void TurnTo(AccessoryCategory category, int supplier);
  /// Only in the structural catalogue.
  void LoadSeries(const ComboBox& filter) { FrameDOMIs->LoadSeries(filter); }

  void StartNew();

 private:
  // accessory_editor_layout.cpp
  void LayOut();
  Item BasicData();
  Item PriceData();
  Item DetailFrames();
  void ConnectBoxes();
  void ShowSubCodeList();

  // accessory_editor.cpp
  void Introduce(const QString& action) override;
  void Show(const Record& accessory) override;
  void ShowCompanyMask(const QString& mask);
  void StoreIn(Record& accessory) const override;
  void GiveDiscountToAll();

  const AccessoryCatalogue catalogue_;

  enum { kSubCode = 4, kText1, kText2 };       // further boxes of Text1
  Label& Label8 = Add<Label>("Label8");        // the accessory's ID
  ComboBox& Combo3 = Add<ComboBox>("Combo3");  // supplier; only shown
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
  ControlArray<XPButton> ve{"ve"};       // the previous and the next accessory
  Panel& Frame2 = Add<Panel>("Frame2");  // covers Command7 and ve for a new accessory

  AccessoryCategory category_ = StartingCategory(catalogue_);  // as listed
  int supplier_ = 0;
  QString unit_;  // `Text3`
  std::vector<CompanyEntry> profile_companies_;
  QString company_mask_;  // one character for each of them; no control shows it
};

}  // namespace lumivar
