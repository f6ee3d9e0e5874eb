#pragma once

#include "profiles/editor/links/link_chooser.h"

namespace lumivar {

/// Adds an accessory to the catalogue, under the chooser's category and company, and has the
/// chooser link it.
class Form18 : public Form {
 public:
  /// `link` holds the values that the chooser will give the link; here they are only shown.
  Form18(LinkChooser& chooser, const AccessoryLink& link);

 private:
  void OnLoad() override;
  void PlaceInputs();
  void AddNewAccessory();
  Record StoreAccessory() const;

  enum { kDescription, kCode, kStoreCode, kPrice, kFirstValue, kSecondValue, kBoxes };
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", kBoxes);
  ControlArray<Label> Label1 = AddArray<Label>(
      "Label1", {{0, "~Kodikos"}, {1, "~Perigrafi"}, {2, "~Apothiki"}, {3, "~Axia"}, {4, "~Timi"}});
  enum { kCurrency, kDiscount };
  ControlArray<ComboBox> Combo1 = AddArray<ComboBox>("Combo1", 2);
  LinkFields fields_{*this};
  Label& remark_ = Add<Label>(
      "Remark",
      "~The new accessory joins the profile with these values. They are set below the list.");
  CommandButton& Command1 = Add<CommandButton>("Command1", "OK", icons::kOk);
  CommandButton& ReturnB = Add<CommandButton>("ReturnB", "~Akyro", icons::kCancel);

  LinkChooser& chooser_;
};

}  // namespace lumivar
