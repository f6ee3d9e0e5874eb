/*
 * Defines the vocabulary that the menu, its table of contents and its actions have in common. A
 * MenuButton value identifies a button everywhere: the table gives it a place and a caption,
 * MenuActions gives it a function, and the form finds its control by it. The groups and entries
 * are plain data without behaviour, and the construction captions are a separate list that the
 * form translates on loading.
 */
#pragma once

#include <array>
#include <vector>

// What the main menu offers, and where.

namespace lumivar {

/// The index of each button in the menu's `Command1`.
enum class MenuButton {
  // The numbers identify buttons and say nothing about their place: kOfferMaterials is 29, yet it
  // stands in the first group beside kDiscounts, 5. They have to stay distinct, because two equal
  // values would share one control index and one action. They run from 0 to 49 without a gap, so
  // 50 is the next free one.
  kProfileCompanies = 0,
  kMechanismCompanies = 1,
  kPanelCompanies = 2,
  kProfileColours = 3,
  kCurrencies = 4,
  kDiscounts = 5,
  kExtras = 6,
  kGlazingBars = 7,
  kCuttingMachines = 8,
  kProfiles = 9,
  kProfileAccessories = 10,
  kHingedMechanisms = 11,
  kSlidingSettings = 12,
  kStructuralAccessories = 13,
  kFoldingDoorOptions = 14,
  kGlazingBeads = 15,
  kGuideRails = 16,
  kEntranceDoors = 17,
  kShutterCompanies = 18,
  kNetCompanies = 19,
  kShutterColours = 20,
  kNetColours = 21,
  kShutterProfiles = 22,
  kNetProfiles = 23,
  kShutterBoxes = 24,
  kShutterDrives = 25,
  kShutterAxles = 26,
  kGlass = 27,
  kPanels = 28,
  kOfferMaterials = 29,
  kSpecialMechanisms = 30,
  kSlidingMechanisms = 31,
  kNetConstructions = 32,
  kNetAxles = 33,
  kNetMeshes = 34,
  kNetAccessories = 35,
  kLouvreSettings = 36,
  kLouvreAccessories = 37,
  kLouvreHinges = 38,
  kNetProfileAccessories = 39,
  kShutterAccessories = 40,
  kLouvreInfills = 41,
  kAccessorySets = 42,
  kLocks = 43,
  kPlainAccessories = 44,
  kSpecialSlidingMechanisms = 45,
  kSpecialConstructions = 46,
  kFoldingDoorMechanisms = 47,
  kDatabaseSwitcher = 48,
  kMacros = 49,
};

// The table fills this by position, so reordering the members would silently swap row and column,
// which are both int.
struct MenuEntry {
  MenuButton button;
  int row;  ///< in its group's grid, from 0
  int column;
  // Not owned, like the other text pointers here: it must point to something that lasts as long as
  // the table, as string literals do. It is the untranslated text given to the button when it is
  // created.
  const char* caption;
  const char* picture;  ///< in data/pictures/menu
};

// Becomes one header, showing the caption and picture, and one frame that holds the entries as
// tiles.
struct MenuGroup {
  const char* caption;
  const char* picture;
  std::vector<MenuEntry> entries;
};

const std::vector<MenuGroup>& MenuGroups();

/// The captions of the construction types; type k (`ConstructionType`) is entry k - 1.
constexpr std::array<const char*, 24> kConstructionTypeCaptions = {"~Monofylla",
                                                                   "~Difylla",
                                                                   "~Stathera",
                                                                   "~Kyries Eisodoi",
                                                                   "~Anoigomena / Syromena ",
                                                                   "~Eidikes 1",
                                                                   "~Eidikes 2",
                                                                   "~Syromena epallhla kai xoneyta",
                                                                   "~Peristrefomena",
                                                                   "~Fysounes",
                                                                   "Syromena bareos typou",
                                                                   "Omada xristi 3",
                                                                   "~Rola",
                                                                   "~Patzoyria",
                                                                   "~Kounoupieres",
                                                                   "~Paragona",
                                                                   "~Trigona",
                                                                   "~Kyklika",
                                                                   "Patzouria paagona",
                                                                   "Patzouria kyklika",
                                                                   "Omada xristi 1",
                                                                   "Omada xristi 2",
                                                                   "Esoterikes portes",
                                                                   "Portes asfaleias"};

}  // namespace lumivar
