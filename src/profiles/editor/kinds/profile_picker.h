#pragma once

#include <vector>

#include "core/screen.h"
#include "profiles/editor_context.h"

namespace lumivar {

struct ProfileChoice {
  int id = 0;
  QString text;  ///< code and description
};

/// The profiles of one kind that the edited one can be combined with: those of its company, its
/// window system and the list's current series.
std::vector<ProfileChoice> ProfilesOfKind(const ProfileEditorContext& context, ProfileKind kind);

/// A combo box in which a profile names another.
class ProfilePicker : public ComboBox {
 public:
  enum Entries { kProfilesOnly, kWithNone };

  /// Offers these profiles and selects the first entry.
  void FillProfileCombo(const std::vector<ProfileChoice>& profiles, Entries entries);

  /// A stored profile that is not offered leaves the box empty, and stays what is saved until the
  /// user picks an entry.
  void ShowStored(int id) { choice_.Show(id); }
  int Id() const { return choice_.Id(); }
  /// For a picker without "-" that is in view: with no profile stored, the first one is shown and
  /// counts.
  void TakeIntoUse();

 private:
  StoredChoice choice_{*this};
};

}  // namespace lumivar
