/*
 * Packs a company's colour group names into one text of fixed-width slots and unpacks it again,
 * with the translated defaults in place of a text that is too short.
 */
#include "companies/colour_group_names.h"

#include "core/translation.h"
#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {

ColourGroupNames DefaultColourGroupNames() { return {Translate("Lefko"), Translate("Egxromo")}; }

QString PackColourGroupNames(const ColourGroupNames& names) {
  SlotWriter writer;
  for (const QString& name : names) writer.Text(name, kColourGroupNameWidth, "~Omades");
  return writer.Packed();
}

bool HasColourGroupNames(const QString& packed) {
  // Seven and a half slots of 20: a text of 149 characters gives the defaults, one of 150 is read
  // slot by slot.
  constexpr int kShortestStored = 150;
  return Len(packed) >= kShortestStored;
}

ColourGroupNames UnpackColourGroupNames(const QString& packed) {
  if (!HasColourGroupNames(packed)) return DefaultColourGroupNames();
  SlotReader reader(packed);
  ColourGroupNames names;
  for (QString& name : names) name = reader.Text(kColourGroupNameWidth);
  return names;
}

}  // namespace lumivar
