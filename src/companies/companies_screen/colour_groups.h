#pragma once

#include "companies/catalogue.h"
#include "companies/colour_group_names.h"
#include "core/screen.h"

namespace lumivar {

/// Sorts the colours of a company into its ten groups. The save picture stores which colours are
/// in the current group; the groups' names are stored with the company.
class ColourGroupsFrame : public Frame {
 public:
  explicit ColourGroupsFrame(CatalogueKind kind);

  void ShowNames(const ColourGroupNames& names);
  ColourGroupNames TypedNames() const;

  /// Lists the colours and shows the first group.
  void LoadCompanyColours(int company);
  void ClearColours();
  /// Ticks that were not saved are dropped.
  void SelectGroup(int group);

 private:
  void LayOut();
  void ConnectPicture(ImageBox& picture, Panel& square);
  void Highlight(const Panel* square);
  void MarkGroupColours(const Recordset& colours);
  void SaveColourGroups();
  Recordset StoredGroups() const;

  Panel& Shape4 = Add<Panel>("Shape4");  // behind the ten rows
  Panel& Shape3 = Add<Panel>("Shape3");  // behind the current group
  enum { kGroupsHeading = 18, kColoursHeading };
  ControlArray<Label> Label1 =
      AddArray<Label>("Label1", {{kGroupsHeading, "~Omades"}, {kColoursHeading, "~Xromata"}});
  ControlArray<Label> aaOmasColor = AddArray<Label>("aaOmasColor", kColourGroups);  // numbers
  ControlArray<TextBox> OmasColor =                                                 // names
      AddArray<TextBox>("OmasColor", kColourGroups, QString(), kColourGroupNameWidth);

  ListBox& List4 = Add<ListBox>("List4", ListBox::kTicked);  // ticked: in the current group
  Panel& Shape5 = Add<Panel>("Shape5");                      // around Image2 under the pointer
  Panel& Shape6 = Add<Panel>("Shape6");                      // the same for Image1
  ImageBox& Image2 = Add<ImageBox>("Image2", icons::kSave, 16);
  ImageBox& Image1 = Add<ImageBox>("Image1", "window-close", 16);
  XPButton& Command3 = Add<XPButton>("Command3", "*");  // clears the ticks

  const CatalogueKind kind_;
  int company_ = 0;
  int CurrentColourGroup = 0;
};

}  // namespace lumivar
