/*
 * Decides what each catalogue screen lists: its categories, its starting category, its suppliers
 * and the query for the grid. The catalogue fixes the first three, while the query depends just on
 * the supplier and category then chosen. Supplier numbers are unique within one kind of company,
 * not across kinds, so the query must keep the kinds apart by category.
 */
#include "accessories/catalogue/accessory_catalogue.h"

#include "companies/company_tables.h"
#include "platform/forms/lists.h"

namespace lumivar {

using Catalogue = AccessoryCatalogue;
using enum AccessoryCategory;

std::vector<AccessoryCategory> OfferedCategories(Catalogue catalogue) {
  switch (catalogue) {
    case Catalogue::kProfiles:
      return {kProfileGaskets,      kGlazingGaskets,    kPvcReinforcements,     kMeetingStileCaps,
              kDripProfileCaps,     kSillCaps,          kSealingBrushes,        kSillConnectors,
              kGlazingBlocks,       kThermalBreaks,     kGlazingBeadConnectors, kCornerJoints,
              kReinforcementScrews, kMullionConnectors, kMiscellaneous,         kCoverProfiles};
    case Catalogue::kStructures:
      return {kHingedStructure, kSlidingStructure};
    case Catalogue::kRollingShutters:
      return {kShutterProfiles, kShutterBoxes, kShutterDrives, kShutterAxles};
    case Catalogue::kWithoutCompany:
      return {kGlazingAccessories,    kInnerHandles,      kOuterHandles,
              kGlazingBarConnections, kOptionalMaterials, kGlazingBarJoints};
    // The nets come here, as they have a single category and so no choice.
    default:
      return {};
  }
}

AccessoryCategory StartingCategory(Catalogue catalogue) {
  // Must come before the last line: the nets' list of categories is empty, and front() needs an
  // element.
  if (catalogue == Catalogue::kNets) return kNets;
  if (catalogue == Catalogue::kWithoutCompany) return kOuterHandles;
  return OfferedCategories(catalogue).front();
}

bool OffersShowAll(Catalogue catalogue) {
  return catalogue == Catalogue::kProfiles || catalogue == Catalogue::kWithoutCompany;
}

void FillSupplierList(ComboBox& list, Catalogue catalogue) {
  // A slot without a name is no supplier, even if it has been enabled.
  constexpr Companies kSuppliers = Companies::kEnabledAndNamed;
  switch (catalogue) {
    case Catalogue::kWithoutCompany:
      list.Clear();
      // The number goes in as the item's data, so AccessoriesOf can match these accessories by
      // IDProm like those of a real company.
      return list.AddItem("No Company", kNoCompany);
    case Catalogue::kRollingShutters:
      return FillCompanyList(list, CatalogueKind::kRollingShutters, kSuppliers);
    case Catalogue::kNets:
      return FillCompanyList(list, CatalogueKind::kNets, kSuppliers);
    // Structures share the profile companies with the profiles' own catalogue.
    default:
      return FillCompanyList(list, CatalogueKind::kProfiles, kSuppliers);
  }
}

Query AccessoriesOf(int supplier, AccessoryCategory category) {
  Query query = Query("DIAFORA").Where("IDProm = ?", supplier).OrderBy("Kodikos");
  // One category needs no further condition, since its code already tells the kind of company.
  if (category != kShowAll) return query.Where("Eidos = ?", category);
  // The rolling-shutter and the net company of the same number are other companies.
  return query.Where("Eidos > 0 and Eidos not between ? and ? and Eidos <> ?", kShutterProfiles,
                     kShutterAxles, kNets);
}

}  // namespace lumivar
