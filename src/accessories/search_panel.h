#pragma once

#include "core/screen.h"

namespace lumivar {

/// The bar that covers a list's buttons while the user searches it by code. How a code matches,
/// and what is disabled meanwhile, is the screen's business.
class SearchPanel : public Frame {
 public:
  /// Hidden at first. The screens name the find button differently.
  explicit SearchPanel(const QString& find_button_name);

  Event<> FindNext;
  /// The second button empties the text; pressed on an empty one, it closes the panel.
  Event<> Closed;

  void Open();

  TextBox& Text7 = Add<TextBox>("Text7");  // what to look for

 private:
  void ClearOrClose();

  CommandButton& find_;
  CommandButton& Command10 = Add<CommandButton>("Command10", "~Clear / close", icons::kCancel);
};

}  // namespace lumivar
