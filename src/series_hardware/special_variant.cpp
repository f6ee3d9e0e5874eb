/*
 * Defines the constants that make the same list and editor code serve hinged or sliding
 * mechanisms.
 */
#include "series_hardware/special_variant.h"

namespace lumivar {

// With 14 categories the slots end at 13, below the icon for all, so icon and category numbers
// agree here.
const SpecialVariant SpecialVariant::kHinged = {{.sliding = false,
                                                 .table = "My_MixSpecial",
                                                 .list_name = "Form22",
                                                 .editor_name = "Form23",
                                                 .caption = "~Diaxeirisi eidikon mixanismon",
                                                 .family = MechanismFamily::kHinged},
                                                /*categories=*/14};

// Categories 14 to 16 exist only here. IconOfCategory() shifts them to icons 15 to 17, past the
// one for all categories.
const SpecialVariant SpecialVariant::kSliding = {{.sliding = true,
                                                  .table = "My_SyMixSpecial",
                                                  .list_name = "Form42",
                                                  .editor_name = "Form43",
                                                  .caption = "~Syromena Edikoi",
                                                  .family = MechanismFamily::kSliding},
                                                 /*categories=*/17};

}  // namespace lumivar
