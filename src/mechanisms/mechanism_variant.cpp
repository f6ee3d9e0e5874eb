/*
 * Defines the three constant variants that the mechanism lists and editors work from: which table
 * to read, which screen names and caption to use, which picture family to show and how far to
 * raise the company key. The sliding and folding-door variants share table, screens and caption,
 * so only `family` and `key_offset` tell them apart.
 */
#include "mechanisms/mechanism_variant.h"

namespace lumivar {

// The inner braces fill the `MechanismScreens` base, whose members must be named in their declared
// order; `key_offset` follows as the variant's own member.
const MechanismVariant MechanismVariant::kHinged = {{.sliding = false,
                                                     .table = "My_Mixanismoi",
                                                     .list_name = "Form19",
                                                     .editor_name = "Form20",
                                                     .caption = "~Mixanismoi",
                                                     .family = MechanismFamily::kHinged},
                                                    /*key_offset=*/0};

const MechanismVariant MechanismVariant::kSliding = {{.sliding = true,
                                                      .table = "My_SyMixanismoi",
                                                      .list_name = "Form24",
                                                      .editor_name = "Form25",
                                                      .caption = "~Mixanismoi syromenon",
                                                      .family = MechanismFamily::kSliding},
                                                     /*key_offset=*/0};

// A company with `ID` 7 has its folding-door rows under `Etairia` 107 and its sliding rows under
// 7, in one table.
const MechanismVariant MechanismVariant::kFoldingDoor = {{.sliding = true,
                                                          .table = "My_SyMixanismoi",
                                                          .list_name = "Form24",
                                                          .editor_name = "Form25",
                                                          .caption = "~Mixanismoi syromenon",
                                                          .family = MechanismFamily::kFoldingDoor},
                                                         /*key_offset=*/100};

}  // namespace lumivar
