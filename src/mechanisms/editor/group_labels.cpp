/*
 * Fetches a company's group names in one query and labels a mechanism from that list, so moving
 * between mechanisms asks the database nothing more.
 */
#include "mechanisms/editor/group_labels.h"

namespace lumivar {

GroupNames LoadGroupNames(int company_key) {
  GroupNames names;
  for (const Record& group : MainConnection().Open(
           Query("My_MixOmades").Columns({"onoma"}).Where("Etairia = ?", company_key))) {
    names.emplace_back(group.Id(), group.Text("onoma"));
  }
  return names;
}

void ShowGroupLabels(Label& group_label, Label& place_label, Label& name_label,
                     const GroupNames& names, int group, int place) {
  group_label.SetCaption(NumberText(group));
  place_label.SetCaption(NumberText(place));
  QString name;
  // An id missing from the list leaves the name empty, while the two numbers are still shown.
  for (const auto& [id, group_name] : names) {
    if (id == group) name = group_name;
  }
  name_label.SetCaption(name);
  for (Label* label : {&group_label, &place_label, &name_label}) label->SetVisible(group != 0);
}

}  // namespace lumivar
