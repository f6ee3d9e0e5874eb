#pragma once

#include "profiles/editor/editor_rules.h"

namespace lumivar {

class Container;
class KindPanel;

/// What the editor shows for one kind of profile.
struct KindLayout {
  enum Cut { kNoCutChoice, kCutChoice };

  KindCode code = 0;
  /// Makes the panel of the kind's own fields; null when it has none.
  KindPanel& (*add_panel)(Container& owner, const ProfileEditorContext& context) = nullptr;
  const char* sample = "";  ///< the file of its sample picture
  Cut cut = kNoCutChoice;
  const char* information = "";  ///< what its dimensions mean; in Greek, whatever the language
};

/// An empty layout for the many kinds that have only the common fields.
KindLayout KindLayoutOf(KindCode code);

}  // namespace lumivar
