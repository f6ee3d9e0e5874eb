#pragma once

#include "platform/forms/tree_view.h"
#include "profiles/editor/links/link_chooser.h"

namespace lumivar {

/// The materials that go with the edited profile, as a tree by category.
class AccessoryLinksFrame : public Frame {
 public:
  explicit AccessoryLinksFrame(Form& editor);

  /// Hidden until the user asks for it. The editor stacks it over what lies beside this frame.
  Frame& LinkEditor() { return Frame3; }

  /// The chooser is about to be shown and given the focus, so nothing may lie over its place.
  Event<> LinkEditorOpening;

  /// Once, after the editor has been translated. Leaves the frame ready for a new profile.
  void SetUp(const ProfileEditorContext& context);
  /// Leaves every category folded.
  void Load(const Record& profile);
  /// Unfolds the chooser's category, and folds the others.
  void ExpandChosenCategory() { ExpandAccessoryCategory(Frame3.Category()); }
  /// Assigns `MaziTou`.
  void Save(Record& profile) const;

 private:
  CommandButton& AddTool(const QString& name, const QString& picture, const QString& tool_tip);
  void ShowLinkEditor(bool shown);
  void BuildAccessoryTree();
  void ExpandAccessoryCategory(int category);
  /// After a change: builds the tree afresh and unfolds the chooser's category.
  void ShowLinks();
  void OnNodeClick(const QString& key);
  /// The index in List4; nothing on a category, and after each rebuild of the tree.
  std::optional<int> SelectedLink() const;
  void EditLink();
  void RemoveLink();
  void CopyAccessoryLinksToAll();

  TreeView& TreeView1 = Add<TreeView>("TreeView1");
  CommandButton& Command5 = AddTool("Command5", icons::kEdit, "Plirofories");
  CommandButton& Command7 = AddTool("Command7", icons::kDelete, "Diagrafi");
  CommandButton& Command14 = AddTool("Command14", "edit-clear-history", "Midenismos");  // all links
  CommandButton& Command4 =
      AddTool("Command4", "view-list-tree", "Emfanisi");  // unfolds or folds all
  CommandButton& Command13 =
      AddTool("Command13", icons::kCopy, "Antigrafo");                 // to all listed profiles
  ImageBox& Image4 = Add<ImageBox>("Image4", "menu/accessories", 28);  // reveals Command13
  // These two share one place, and show and hide the chooser.
  CommandButton& Command8 = Add<CommandButton>("Command8", "~Add accessories", "list-add");
  CommandButton& Command9 =
      Add<CommandButton>("Command9", "~Back to the profile", icons::kPrevious);
  LinkChooser& Frame3;

  Form& editor_;
  ProfileEditorContext context_;
  AccessoryLinkList List4;
  bool all_expanded_ = false;
  std::optional<QString> copied_;  // what the copy to all profiles wrote last
};

}  // namespace lumivar
