#include "companies/colour_group_names.h"

#include "core/translation.h"
#include "platform/values/slots.h"

namespace lumivar {

ColourGroupNames DefaultColourGroupNames() { return {Translate("Lefko"), Translate("Egxromo")}; }

QString PackColourGroupNames(const ColourGroupNames& names) {
  SlotWriter writer;
  for (const QString& name : names) writer.Text(name, kColourGroupNameWidth, "~Omades");
  return writer.Packed();
}

ColourGroupNames UnpackColourGroupNames(const QString& packed) {
  constexpr int kShortestStored = 150;
  SlotReader reader(packed);
  if (reader.Remaining() < kShortestStored) return DefaultColourGroupNames();
  ColourGroupNames names;
  for (QString& name : names) name = reader.Text(kColourGroupNameWidth);
  return names;
}

}  // namespace lumivar
