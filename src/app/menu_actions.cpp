/*
 * Builds the table that ties each main menu button to the function opening its screen. The helpers
 * before the table return lambdas that hold a preset, such as a catalogue, and get the menu form
 * only when they run, so building the table opens nothing. Where a global selects the variant, the
 * lambda sets it just before opening the screen. Some actions also connect the opened screen to
 * others, for a price list import or for the export and import of companies.
 */
#include "app/menu_actions.h"

#include "accessories/catalogue/accessory_screen.h"
#include "accessories/offers/offer_screen.h"
#include "accessories/rates_screen.h"
#include "accessories/structure_set_screen.h"
#include "companies/colours/colours_screen.h"
#include "companies/companies_screen/companies_screen.h"
#include "companies/entrance_door_screen.h"
#include "company_transfer/export_screen.h"
#include "company_transfer/import_screen.h"
#include "core/database_switcher.h"
#include "core/macro_list.h"
#include "excel_import/import_screen.h"
#include "glazing/bead_increments_screen.h"
#include "glazing/glass/glass_screen.h"
#include "glazing/glazing_bar_screen.h"
#include "louvred_shutters/accessories_screen.h"
#include "louvred_shutters/hinges_screen.h"
#include "louvred_shutters/infills_screen.h"
#include "louvred_shutters/settings_screen.h"
#include "mechanisms/companies_screen/companies_screen.h"
#include "mechanisms/list/mechanism_list.h"
#include "nets/accessories_screen.h"
#include "nets/construction_screen.h"
#include "nets/meshes_screen.h"
#include "panels/panel_companies_screen.h"
#include "panels/panel_screen/panel_screen.h"
#include "profiles/list/profile_list.h"
#include "rolling_shutters/boxes_screen.h"
#include "rolling_shutters/drives_screen.h"
#include "series_hardware/folding_door_screen.h"
#include "series_hardware/guide_rail_screen.h"
#include "series_hardware/lock_screen.h"
#include "series_hardware/sliding_settings_screen.h"
#include "series_hardware/special_list.h"
#include "special/constructions/construction_screen.h"
#include "special/machines/machines_screen.h"

namespace lumivar {
namespace {

using enum MenuButton;
using Action = MenuActions::mapped_type;

// For screens that need no preset. The instantiated function is itself the action, so the table
// can name Plain<Form47> without a lambda.
template <typename Screen>
void Plain(Form3& menu) {
  menu.Open<Screen>();
}

// The catalogue is captured by value, because the action runs long after this function has
// returned.
Action Accessories(AccessoryCatalogue catalogue) {
  return [=](Form3& menu) {
    Form15& screen = menu.Open<Form15>(catalogue);
    // The callback refers to the opened screen, so it may run only while that screen exists. The
    // screen that receives it is the same one.
    screen.OfferPriceListImport([&screen] { OpenPriceListImport(screen); });
  };
}

Action Rates(bool currencies) {
  return [=](Form3& menu) {
    // Must come before Open: Form11 sets its constant kind_ from CurrencyMode while it is
    // constructed. Both buttons assign it, so the choice made at an earlier opening has no effect.
    CurrencyMode = currencies;
    menu.Open<Form11>();
  };
}

Action CompaniesOf(CatalogueKind kind) {
  return [=](Form3& menu) {
    Form2& screen = menu.Open<Form2>(kind);
    // The kind, the company and its name are read when the export is requested, not when the
    // screen opens, so they follow the selection of that moment.
    screen.ExportRequested += [&screen] {
      screen.Open<Form37>(screen.Kind(), screen.SelectedCompanyId(), screen.CompanyName());
    };
    screen.ImportRequested += [&screen] {
      // Form50 gets a callback rather than the screen itself. Calling it reloads the company
      // screen, which must still exist then.
      screen.Open<Form50>(screen.Kind(), [&screen] { screen.ReloadAfterImport(); });
    };
  };
}

Action Colours(CatalogueKind kind) {
  return [=](Form3& menu) { menu.Open<Form5>(kind); };
}

// The argument folding_doors chooses a variant only together with sliding: (false, false) gives
// kHinged, (true, false) kSliding and (true, true) kFoldingDoor.
Action Mechanisms(bool sliding, bool folding_doors = false) {
  return [=](Form3& menu) {
    // Assigned at each opening, for hinged mechanisms too, so that the value left by the folding
    // door button does not carry over.
    FoldingDoorMode = folding_doors;
    const MechanismVariant& variant = !sliding          ? MechanismVariant::kHinged
                                      : FoldingDoorMode ? MechanismVariant::kFoldingDoor
                                                        : MechanismVariant::kSliding;
    Form19& screen = menu.Open<Form19>(variant);
    screen.OfferPriceListImport([&screen] { OpenPriceListImport(screen); });
    screen.SelectFirstCompany();
  };
}

Action Profiles(CatalogueKind kind) {
  return [=](Form3& menu) { menu.Open<Form6>(kind); };
}

}  // namespace

// Presets are fixed while the table is built: Profiles(CatalogueKind::kNets) keeps kNets inside
// its action. Buttons may share a screen class, as kShutterDrives and kShutterAxles share Form9,
// where the second also calls ShowAxles. A button without a screen still gets an action that does
// nothing, so that its entry can be called like the others.
MenuActions ProgramMenuActions() {
  return {
      {kCurrencies, Rates(true)},
      {kDiscounts, Rates(false)},
      {kOfferMaterials, [](Form3& menu) { menu.Open<Form16>(menu); }},
      {kAccessorySets, Plain<Form47>},

      {kProfileCompanies, CompaniesOf(CatalogueKind::kProfiles)},
      {kShutterCompanies, CompaniesOf(CatalogueKind::kRollingShutters)},
      {kNetCompanies, CompaniesOf(CatalogueKind::kNets)},
      {kProfileColours, Colours(CatalogueKind::kProfiles)},
      {kShutterColours, Colours(CatalogueKind::kRollingShutters)},
      {kNetColours, Colours(CatalogueKind::kNets)},
      {kEntranceDoors, Plain<Form27>},
      {kGlass, Plain<Form10>},
      {kGlazingBeads, Plain<Form38>},
      {kGlazingBars, Plain<Form39>},

      {kProfiles, Profiles(CatalogueKind::kProfiles)},
      {kShutterProfiles, Profiles(CatalogueKind::kRollingShutters)},
      {kNetProfiles, Profiles(CatalogueKind::kNets)},

      {kProfileAccessories, Accessories(AccessoryCatalogue::kProfiles)},
      {kStructuralAccessories, Accessories(AccessoryCatalogue::kStructures)},
      {kShutterAccessories, Accessories(AccessoryCatalogue::kRollingShutters)},
      {kNetProfileAccessories, Accessories(AccessoryCatalogue::kNets)},
      {kPlainAccessories, Accessories(AccessoryCatalogue::kWithoutCompany)},

      {kSlidingSettings, Plain<Form44>},
      {kFoldingDoorOptions, Plain<Form45>},
      {kGuideRails, Plain<Form46>},
      {kLocks, Plain<Form40>},
      {kCuttingMachines, Plain<Form26>},
      {kSpecialConstructions, Plain<Form48>},
      {kSpecialMechanisms, [](Form3& menu) { menu.Open<Form22>(SpecialVariant::kHinged); }},
      {kSpecialSlidingMechanisms,
       [](Form3& menu) {
         // The folding door button may have left this true, and Form22 is opened here for the
         // plain sliding variant.
         FoldingDoorMode = false;
         menu.Open<Form22>(SpecialVariant::kSliding).SelectFirstMechanismCompany();
       }},

      {kNetConstructions, Plain<Form28>},
      {kNetAccessories, Plain<Form30>},
      {kNetMeshes, [](Form3& menu) { menu.Open<Form29>(NetMaterialKind::kMesh); }},
      {kNetAxles, [](Form3& menu) { menu.Open<Form29>(NetMaterialKind::kAxle); }},

      {kPanelCompanies, Plain<Form13>},
      {kPanels,
       [](Form3& menu) {
         Form14& screen = menu.Open<Form14>();
         screen.OfferPriceListImport([&screen] { OpenPriceListImport(screen); });
       }},

      {kShutterBoxes, Plain<Form8>},
      {kShutterDrives, Plain<Form9>},
      {kShutterAxles, [](Form3& menu) { menu.Open<Form9>().ShowAxles(); }},
      {kLouvreSettings, Plain<Form32>},
      {kLouvreAccessories, Plain<Form33>},
      {kLouvreHinges, Plain<Form34>},
      {kLouvreInfills, Plain<Form35>},
      {kMechanismCompanies, Plain<Form12>},
      {kHingedMechanisms, Mechanisms(/*sliding=*/false)},
      {kSlidingMechanisms, Mechanisms(/*sliding=*/true)},
      {kFoldingDoorMechanisms, Mechanisms(/*sliding=*/true, /*folding_doors=*/true)},

      {kDatabaseSwitcher, Plain<Form52>},
      {kMacros, Plain<Form53>},
      {kExtras, [](Form3&) {}},  // has no screen
  };
}

}  // namespace lumivar
