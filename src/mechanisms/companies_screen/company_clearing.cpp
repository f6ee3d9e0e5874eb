// Clears a mechanism company's slot, and its rows in the older mechanism tables.

#include "mechanisms/companies_screen/companies_screen.h"
#include "platform/forms/waiting.h"

namespace lumivar {
namespace {

/// The older tables and the column that holds the company there.
struct OlderTable {
  const char* name;
  const char* condition;
  int key_offset;
};
constexpr OlderTable kOlderTables[] = {{"M_Mixanismoi", "Etairia = ?", 0},
                                       {"M_SyroMix", "Etairia = ?", 0},
                                       {"M_Special", "EtairiaMix = ?", 0},
                                       {"M_SyroExa", "Num3 = ?", 100}};

}  // namespace

void Form12::ClearMechanismCompany() {
  if (!List1.HasSelection() || !shown_) return;
  if (!Confirm("Να γίνει διαγραφή της εταιρίας [" + List1.Text() + "];", "Προσοχή")) return;
  const WaitCursor hourglass;
  const int company = SelectedCompanyId();

  try {
    Transaction transaction(MainConnection());
    for (const OlderTable& table : kOlderTables) {
      MainConnection().Delete(Query(table.name).Where(table.condition, company + table.key_offset));
    }
    // The name, the flags and the name lists go; colours, details, screw and marks stay.
    loading_ = true;
    Text1.SetText("");
    for (auto& [index, box] : Check1) box.SetValue(0);
    for (auto* names : {&Text5, &Text6, &Text7, &Text8}) {
      for (auto& [index, box] : *names) box.SetText("");
    }
    loading_ = false;
    // A record does not learn of a rollback, so the screen keeps it only once it is committed.
    Record row = ChangedRow();
    row.Update();
    transaction.Commit();
    KeepShown(std::move(row));
    held_ = false;
    List1.SetList(List1.ListIndex(), "");
  } catch (...) {
    loading_ = false;
    ChooseCompany();  // back to what is stored
    throw;
  }
}

}  // namespace lumivar
