/*
 * Joins the layouts that the owning folders declare into one list, which is built on the first
 * call and then shared. A folder's columns are in it only if its function is named in
 * `AllPackedColumns`.
 */
#include "packed_columns/all_packed_columns.h"

#include <initializer_list>

#include "accessories/packed_columns.h"
#include "companies/packed_columns.h"
#include "glazing/packed_columns.h"
#include "louvred_shutters/packed_columns.h"
#include "mechanisms/packed_columns.h"
#include "nets/packed_columns.h"
#include "panels/packed_columns.h"
#include "profiles/packed_columns.h"
#include "rolling_shutters/packed_columns.h"
#include "series_hardware/packed_columns.h"
#include "special/packed_columns.h"

namespace lumivar {
namespace {

// Keeps the owners' order and any duplicates. The elements of an initializer list are const, so
// the layouts are copied.
PackedLayouts Gather(std::initializer_list<PackedLayouts> owners) {
  PackedLayouts all;
  for (const PackedLayouts& layouts : owners) all.insert(all.end(), layouts.begin(), layouts.end());
  return all;
}

}  // namespace

// Later calls return the same object, so the reference stays valid until the program ends.
const PackedLayouts& AllPackedColumns() {
  // One line for each folder that owns a table with packed columns.
  static const PackedLayouts all = Gather({
      AccessoryPackedColumns(),
      CompanyPackedColumns(),
      GlazingPackedColumns(),
      LouvredShutterPackedColumns(),
      NetPackedColumns(),
      MechanismPackedColumns(),
      PanelPackedColumns(),
      ProfilePackedColumns(),
      RollingShutterPackedColumns(),
      SeriesHardwarePackedColumns(),
      SpecialPackedColumns(),
  });
  return all;
}

}  // namespace lumivar
