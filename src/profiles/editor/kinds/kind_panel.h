#pragma once

#include "core/screen.h"
#include "profiles/editor_context.h"

namespace lumivar {

/// The fields that one kind of profile has beyond the common ones. Its constructor lays them out
/// with the values of a new profile; kind_table.cpp says which kinds get it.
class KindPanel : public Frame {
 public:
  /// Asks for another sample picture, by file name; an empty name asks for none.
  Event<const QString&> SampleChosen;

  /// Once, after the screen has been translated: fills the pickers.
  virtual void SetUp() {}
  /// Gives every control a value, whatever the profile holds and whichever columns it lacks.
  virtual void Load(const Record& profile) = 0;
  /// Assigns those of `TyposPRO1`, `TyposPRO2`, `AdData50` and `Sxima` that the kind uses.
  virtual void Save(Record& profile) const = 0;

 protected:
  using Options = ControlArray<OptionButton>;
  /// Of the fields that a check box or an option shows below itself, in pixels.
  static constexpr int kIndent = 20;

  KindPanel(const ProfileEditorContext& context, const QString& caption)
      : Frame(caption), context_(context) {}

  /// Options that are told apart by a numbered symbol alone.
  Options AddNumberedOptions(const QString& name, int count);
  /// The ways of cutting the corners.
  Options AddCornerOptions(const QString& name);

  /// Lays the options out in a container of their own, which makes them one group, and chooses the
  /// first. The arrangement is a row unless another is given.
  static Item OptionGroup(const Options& options);
  static Item OptionGroup(const Options& options, const Item& arrangement);
  /// Chooses the option with the stored index, or `otherwise` when there is none such.
  static void ChooseStored(const Options& options, const Value& index, int otherwise = 0);

  const ProfileEditorContext& context_;
};

}  // namespace lumivar
