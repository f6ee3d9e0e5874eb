#pragma once

#include "core/screen.h"
#include "profiles/editor/colour_slots_frame.h"
#include "profiles/editor/common_fields.h"
#include "profiles/editor/drawing_frame.h"
#include "profiles/editor/kind_area.h"
#include "profiles/editor/links/links_frame.h"
#include "profiles/editor/machine_tools_frame.h"
#include "profiles/editor/membership_lists.h"
#include "profiles/editor_context.h"

namespace lumivar {

/// Edits one profile of any catalogue, or enters a new one. Each of its parts loads and saves its
/// own columns of `PROFIL`; the editor arranges them and keeps the record.
class Form7 : public Form {
 public:
  explicit Form7(ProfileEditorContext context);

 private:
  void LayOut();
  void OnLoad() override;
  void InitProfileEditor();
  void LoadProfile(int id);
  void Step(int step);
  void SaveProfile();
  void SaveClassification(Record& profile) const;
  bool NewProfileMode() const { return context_.profile_id == 0; }

  ProfileEditorContext context_;
  const KindLayout kind_layout_ = KindLayoutOf(KindCodeOf(context_));
  std::optional<Record> edited_;  // none after a load that failed

  CommonFields& common_ = Add<CommonFields>("CommonFields");
  MembershipLists& memberships_ = Add<MembershipLists>("MembershipLists");
  KindArea& kind_ = Add<KindArea>("KindArea", context_, kind_layout_);
  DrawingFrame& drawing_ = Add<DrawingFrame>("Drawing", *this);
  AccessoryLinksFrame& Frame1 = Add<AccessoryLinksFrame>("Frame1", *this);
  ColourSlotsFrame& Frame6 = Add<ColourSlotsFrame>("Frame6");
  MachineToolsFrame& Frame21 = Add<MachineToolsFrame>("Frame21");

  XPButton& Command1 = Add<XPButton>("Command1", "OK", icons::kOk);
  XPButton& Command3 = Add<XPButton>("Command3", "~Efarmogi", icons::kApply);
  enum { kPrevious, kNext };
  ControlArray<XPButton> ve{"ve"};
  XPButton& Command6 = Add<XPButton>("Command6", "~Axia", "color-management");  // shows Frame6
  CommandButton& Command17 = Add<CommandButton>("Command17", "", "configure");  // shows Frame21
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Akyro", icons::kCancel);
};

}  // namespace lumivar
