#pragma once

#include "core/screen.h"
#include "profiles/editor/kind_table.h"

namespace lumivar {

/// The part of the editor that depends on the kind: its panel or its information, and its sample
/// picture. Only the one panel that is needed is made.
class KindArea : public Frame {
 public:
  KindArea(const ProfileEditorContext& context, const KindLayout& layout);

  void ShowKindSample() { ShowSample(layout_.sample); }
  void ShowKindFrame();
  void Load(const Record& profile);
  void Save(Record& profile) const;

 private:
  void ShowSample(const QString& file);

  const KindLayout layout_;
  Label& Label3 = Add<Label>("Label3", "~Eidikes diloseis");  // the heading
  Label& information_ = Add<Label>("Label1(12)", ".");
  ImageBox& Image6 = Add<ImageBox>("Image6");  // the sample picture
  KindPanel* const panel_;                     // or null
};

}  // namespace lumivar
