#pragma once

#include "core/screen.h"
#include "profiles/editor_context.h"

namespace lumivar {

/// The series that a profile belongs to and the kinds of construction that it serves.
class MembershipLists : public Panel {
 public:
  MembershipLists();

  /// Fills the lists, ticked as for a new profile.
  void SetUp(const ProfileEditorContext& context);
  void Load(const Record& profile);
  /// Leaves the profile in the series that are not offered here.
  void Save(Record& profile) const;

 private:
  void TickAllConstructions(bool ticked);

  ListBox& List1 = Add<ListBox>("List1", ListBox::kTicked);  // the series
  Frame& constructions_ = Add<Frame>("Constructions", "~Kataskeves");
  ListBox& List2 = Add<ListBox>("List2", ListBox::kTicked);  // empty outside the hinged system
  enum { kTickAll, kTickNone };
  ControlArray<ImageBox> Image7{"Image7"};
};

}  // namespace lumivar
