/*
 * Describes the packed columns of `PANEL`, each as 18 equal slots.
 */
#include "panels/packed_columns.h"

namespace lumivar {

using namespace patterns;

PackedLayouts PanelPackedColumns() {
  // Has to equal `kVariantRows`, as the widths below have to match those in panel_record.h.
  constexpr int kRows = 18;
  QStringList prices = Numbered("Axies1", 1, 7);
  prices << Numbered("Axies2", 1, 7);
  return {
      {{"PANEL"}, {"Perigrafes"}, Slots(kRows, Text(50))},
      {{"PANEL"}, {"Kodikoi", "Apothikes"}, Slots(kRows, Text(20))},
      {{"PANEL"}, prices, Slots(kRows, Decimal(5, 2))},
  };
}

}  // namespace lumivar
