#pragma once

#include "core/screen.h"
#include "profiles/profile_kind.h"

namespace lumivar {

/// The options by which the profile list chooses among the kinds of one family.
class KindFrame : public Frame {
 public:
  /// Starts hidden. The options are "Option1(0)" and so on for the first family, "Option2(0)" for
  /// the second; an option's index is its kind less one.
  explicit KindFrame(KindFamily family);

  /// Raised with the kind, whether the user chose it or Choose did.
  Event<ProfileKind> KindChosen;
  Event<> OptionReleased;

  /// Chooses the kind even if it is the chosen one; one that the family lacks is taken as its
  /// first.
  void Choose(ProfileKind kind);
  /// For the hinged family, two of whose kinds are a folding door's guides.
  void CaptionFor(SeriesListType type);

 private:
  OptionButton& Option(ProfileKind kind) const { return options_[kind - 1]; }

  ControlArray<OptionButton> options_;
};

}  // namespace lumivar
