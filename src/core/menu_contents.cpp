/*
 * Holds the menu's fixed contents as one table, from which Form3 builds its headers, frames and
 * tiles. The order of the groups matters, because the position becomes the index of header and
 * frame and the group at 0 is the one opened on loading. The order of entries within a group does
 * not set their place: that comes from the row and column in each entry.
 */
#include "core/menu_contents.h"

namespace lumivar {

// The table is built on the first call and lives until the program ends, so the reference handed
// out stays valid and later calls cost no copying. It is const, as callers share the one instance.
const std::vector<MenuGroup>& MenuGroups() {
  using enum MenuButton;
  // An entry reads button, row, column, caption, picture: {kLocks, 1, 0, ...} is the first tile of
  // the second row. Rows run from 0 to 2 and columns from 0 to 3, which is what the menu's frame
  // has room for; a tile in row 3 would end at 4335, below the frame's 3375. Cells may stay empty,
  // as row 2, column 0 of the mechanisms does. Each button occurs once in the whole table, since
  // its value is its index in the one Command1 array that all groups share.
  static const std::vector<MenuGroup> groups = {
      {"~Genikes diloseis",
       "general",
       {
           {kProfileColours, 0, 0, "~Xromata", "colours"},
           {kCurrencies, 0, 1, "~Nomismata", "currencies"},
           {kDiscounts, 0, 2, "~Ekptoseis", "discounts"},
           {kOfferMaterials, 0, 3, "~Exartimata prosforas", "offer-materials"},
           {kExtras, 1, 0, "Exrtras", "extras"},
           {kCuttingMachines, 1, 1, "~Mixanimata", "machines"},
           {kPlainAccessories, 1, 2, "~Exartimata apla", "accessories"},
           {kGlazingBars, 1, 3, "~Kaitia", "glazing-bars"},
       }},
      {"~Koufomata",
       "windows",
       {
           {kProfileCompanies, 0, 0, "~Etairies profil", "companies"},
           {kProfiles, 0, 1, "~Stoixeia profil", "profiles"},
           {kProfileAccessories, 0, 2, "~Exartimata profil", "accessories"},
           {kStructuralAccessories, 0, 3, "~Exartimata domikou", "structural-accessories"},
           {kPanelCompanies, 1, 0, "~Etairies panel", "panel-companies"},
           {kPanels, 1, 1, "~Panel", "panels"},
           {kGlazingBeads, 1, 2, "~Pixakia", "glazing-beads"},
           {kGlass, 1, 3, "~Tzamia", "glass"},
           {kSlidingSettings, 2, 0, "~Syromena", "sliding"},
           {kEntranceDoors, 2, 1, "~Kyries eisodoi", "entrance-doors"},
           {kFoldingDoorOptions, 2, 2, "~Fysounes", "folding-doors"},
           {kGuideRails, 2, 3, "~Odigoi", "guide-rails"},
       }},
      {"~Mixanismoi",
       "mechanisms",
       {
           {kMechanismCompanies, 0, 0, "~Etairies Mixanismon", "mechanism-companies"},
           {kHingedMechanisms, 0, 1, "~Anoigomena", "hinged-mechanisms"},
           {kSpecialMechanisms, 0, 2, "~Eidikoi", "special-mechanisms"},
           {kLocks, 1, 0, "~Kleidaries", "locks"},
           {kSlidingMechanisms, 1, 1, "~Syromena", "sliding-mechanisms"},
           {kSpecialSlidingMechanisms, 1, 2, "~Syromena Edikoi", "special-sliding-mechanisms"},
           {kFoldingDoorMechanisms, 2, 1, "~Fysounes", "folding-doors"},
       }},
      {"~Rola",
       "rolling-shutters",
       {
           {kShutterCompanies, 0, 0, "~Etairies rollon", "companies"},
           {kShutterColours, 0, 1, "~Xromata", "colours"},
           {kShutterProfiles, 0, 2, "~Profil rollon", "shutter-profiles"},
           {kShutterAccessories, 0, 3, "~Exartimata profil", "accessories"},
           {kShutterBoxes, 1, 0, "~Koutia", "shutter-boxes"},
           {kShutterDrives, 1, 1, "~Kiniseis", "drives"},
           {kShutterAxles, 1, 2, "~Axones", "axles"},
       }},
      {"~Kounoupieres",
       "nets",
       {
           {kNetCompanies, 0, 0, "~Etairies kounoupieras", "companies"},
           {kNetColours, 0, 1, "~Xromata", "colours"},
           {kNetProfiles, 0, 2, "~profil kounoupieras", "net-profiles"},
           {kNetProfileAccessories, 0, 3, "~Exartimata profil", "accessories"},
           {kNetAxles, 1, 0, "~Axones", "axles"},
           {kNetMeshes, 1, 1, "~Sites", "meshes"},
           {kNetAccessories, 1, 2, "~Exartimata", "accessories"},
           {kNetConstructions, 1, 3, "~kataskevi", "net-constructions"},
       }},
      {"~Pantzouria",
       "louvred-shutters",
       {
           {kLouvreSettings, 0, 0, "~Rythmiseis", "settings"},
           {kLouvreAccessories, 0, 1, "~Exartimata", "accessories"},
           {kLouvreHinges, 0, 2, "~Maskoula", "hinges"},
           {kLouvreInfills, 0, 3, "~Gemismata", "infills"},
       }},
      {"~Eidika",
       "special",
       {
           {kAccessorySets, 0, 0, "~Exartimata", "accessory-sets"},
           {kSpecialConstructions, 0, 1, "~Kataskeves", "constructions"},
           {kMacros, 0, 2, "Macros", "macros"},
           {kDatabaseSwitcher, 0, 3, "Dorvo", "database"},
       }},
  };
  return groups;
}

}  // namespace lumivar
