/*
 * Builds and sets the groups of options that the kinds' panels share, in which an option's index
 * is the number that gets stored.
 */
#include "profiles/editor/kinds/kind_panel.h"

#include "platform/forms/pictures.h"

namespace lumivar {

KindPanel::Options KindPanel::AddNumberedOptions(const QString& name, int count) {
  Options options = AddArray<OptionButton>(name, count);
  for (auto& [index, option] : options) {
    option.SetPicture(NumberedPicture(index + 1, 26));
    // People see numbers from 1, while the index stays from 0: the option shown as 3 is stored as
    // 2.
    option.SetFieldName(NumberText(index + 1));
    option.SetToolTipText("Variant");
  }
  return options;
}

KindPanel::Options KindPanel::AddCornerOptions(const QString& name) {
  // The indexes are the stored corner digits and have to stay below kCornerOptions, or Unpack
  // drops them.
  return AddArray<OptionButton>(name, {{0, "45"}, {1, "90|"}, {2, "90_"}, {3, "45/90"}});
}

Item KindPanel::OptionGroup(const Options& options) {
  return OptionGroup(options, Row(options.Items()));
}

Item KindPanel::OptionGroup(const Options& options, const Item& arrangement) {
  auto* group = new Panel;
  group->Lay(arrangement);
  // The group needs an option with index 0.
  options[0].SetValue(true);
  return *group;
}

void KindPanel::ChooseStored(const Options& options, const Value& index, int otherwise) {
  // A stored 9 in a group of two falls back to `otherwise`, as does a value that is no number; the
  // index is looked up only after both tests.
  const bool known = index.ToNumber() && options.Has(index.ToInteger());
  options[known ? index.ToInteger() : otherwise].SetValue(true);
}

}  // namespace lumivar
