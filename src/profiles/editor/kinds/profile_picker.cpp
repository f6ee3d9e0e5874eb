/*
 * Reads the profiles that may be combined with the edited one and offers them in a combo box. The
 * database narrows them by company, system and kind, and the series mask is tested here, record by
 * record. Filling a picker forgets its stored choice, so ShowStored has to follow it.
 */
#include "profiles/editor/kinds/profile_picker.h"

#include "profiles/editor/editor_rules.h"

namespace lumivar {

std::vector<ProfileChoice> ProfilesOfKind(const ProfileEditorContext& context, ProfileKind kind) {
  const Query query = Query("PROFIL")
                          .Columns({"Kodikos", "Perigrafi", "seires"})
                          .Where("Etairia = ?", context.company)
                          .Where("Katigoria = ?", CatalogueKind::kProfiles)
                          .Where("EidosKoufomatos = ?", EditorListType(context))
                          .Where("EidosProfil = ?", kind);
  std::vector<ProfileChoice> profiles;
  for (const Record& profile : MainConnection().Open(query)) {
    // Series 0 sets no limit and lets profiles of every series through.
    const bool in_series = context.current_series == 0 ||
                           ReadSeriesMask(profile.Text("seires")).Has(context.current_series);
    if (in_series && !profile.Text("Kodikos").isEmpty()) {
      profiles.push_back({profile.Id(), profile.Text("Kodikos") + ' ' + profile.Text("Perigrafi")});
    }
  }
  return profiles;
}

void ProfilePicker::FillProfileCombo(const std::vector<ProfileChoice>& profiles, Entries entries) {
  Clear();
  if (entries == kWithNone) AddItem("-");
  for (const ProfileChoice& profile : profiles) AddItem(profile.text, profile.id);
  // Reached with kProfilesOnly and no profiles; the entry carries no id and gives the selection
  // below something to select.
  if (ListCount() == 0) AddItem("***ERROR***");
  SetListIndex(0);
  choice_.Forget();
}

void ProfilePicker::TakeIntoUse() {
  // A stored id that is not offered is not 0, so it is kept rather than replaced by the first
  // entry.
  if (Id() == 0) choice_.Forget();
}

}  // namespace lumivar
