#pragma once

#include "profiles/editor/links/link_fields.h"
#include "profiles/editor/links/link_list.h"
#include "profiles/editor_context.h"

namespace lumivar {

/// Offers the company's accessories by category, and its addition profiles, to be linked.
class LinkChooser : public Frame {
 public:
  explicit LinkChooser(Form& editor);

  Event<> CategoryChanged;
  Event<const AccessoryLinkLine&> LinkChosen;

  /// Fills the categories of the catalogue and selects the first.
  void SetUp(const ProfileEditorContext& context);
  int Company() const { return context_.company; }
  void SetCompany(int company);

  int Category() const { return Combo1.SelectedData() + 1; }
  /// One that is not offered selects the first.
  void SelectCategory(int category) { SelectByItemData(Combo1, category - 1); }
  /// Empty for one that is not offered.
  QString CategoryName(int category) const { return ListTextByItemData(Combo1, category - 1); }

  // For the dialog that adds an accessory.

  /// Selects the first choice in which the code occurs, however it is spelt. False without one.
  bool SelectSimilar(const QString& code);
  /// Lists a stored accessory and links it.
  void LinkNewAccessory(const Record& accessory);

 private:
  void ShowCategory();
  void LoadAccessoryChoices();
  void LoadProfileAdditions();
  void ShowDetails();
  void AddAccessoryLink();
  void OpenNewAccessory();

  ComboBox& Combo1 = Add<ComboBox>("Combo1");  // categories; the data is the code less 1
  ListBox& List3 = Add<ListBox>("List3");      // the choices; the data is the item's `ID`
  LinkFields fields_{*this};
  CheckBox& Check1 = Add<CheckBox>("Check1", "~Provoli eidikon pliroforion");
  CommandButton& Command2 = Add<CommandButton>("Command2", "~Add link", "list-add");
  CommandButton& Command12 = Add<CommandButton>("Command12", "~Neo", icons::kNew);

  Form& editor_;
  ProfileEditorContext context_;
};

}  // namespace lumivar
