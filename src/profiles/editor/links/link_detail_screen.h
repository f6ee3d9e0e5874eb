#pragma once

#include "profiles/editor/links/link_fields.h"
#include "profiles/editor/links/link_list.h"

namespace lumivar {

/// Changes the values of one link. It stores nothing: the link is saved with its profile.
class Form17 : public Form {
 public:
  /// With `may_lift`, Q1 is the quantity for a plain sliding sash and Q2 for a lift-and-slide one.
  Form17(AccessoryLinkLine line, bool may_lift);

  /// On OK, with the packed link.
  Event<const QString&> Confirmed;

 private:
  void OnLoad() override;
  void StoreAccessoryLink();

  Label& Label1 = Add<Label>("Label1(0)");  // the item's name
  Frame& Shape1 = Add<Frame>("Shape1");     // the outline around the fields
  LinkFields fields_{*this};
  CommandButton& Command1 = Add<CommandButton>("Command1", "OK", icons::kOk);
  CommandButton& ReturnB = Add<CommandButton>("ReturnB", "~Akyro", icons::kCancel);

  const AccessoryLinkLine line_;
  const bool may_lift_;
};

}  // namespace lumivar
