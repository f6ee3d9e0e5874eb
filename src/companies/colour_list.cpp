/*
 * Refills a list control from the colour rows of one company.
 */
#include "companies/colour_list.h"

#include "companies/company_tables.h"
#include "core/program_state.h"
#include "platform/forms/lists.h"

namespace lumivar {

void FillColourList(ListControl& list, CatalogueKind kind, int company) {
  list.Clear();
  for (const Record& colour : MainConnection().Open(ColoursOf(kind, company).Columns({"onoma"}))) {
    const QString name = colour.Text("onoma");
    // The count is taken before the entry is added: with six entries present, the next is number
    // 7.
    list.AddItem(name.isEmpty() ? QString("#%1-").arg(list.ListCount() + 1) : name, colour.Id());
  }
}

}  // namespace lumivar
