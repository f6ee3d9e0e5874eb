/*
 * Copies the special mechanisms of one mechanism company from one profile company to another, then
 * selects the new company in the list. Each copy is valid for all series, so a list narrowed to
 * one series is refused.
 */
#include "companies/catalogue.h"
#include "platform/forms/waiting.h"
#include "series_hardware/special_list.h"

namespace lumivar {

void Form22::CopySpecialMechanisms() {
  if (!Combo1.HasSelection() || !Combo2.HasSelection() || !Combo4.HasSelection()) return;
  const QString title = Translate("Diaxeirisi ylikon");
  // Compares list positions, so both combos must hold the same companies in the same order; the
  // selection after the copy relies on that too.
  if (Combo4.ListIndex() == Combo2.ListIndex()) {
    MessageBox("OXI IDIA ETAIRIA!", title);
    return;
  }
  if (Combo3.ListIndex() > 0) {
    MessageBox("MONO SE OLES TIS SEIRES!", title);
    return;
  }
  {
    const WaitCursor hourglass;
    // All or nothing: the copies belong to every series of their new company, in their groups.
    Transaction transaction(MainConnection());
    const Query sources = Query(variant_.table)
                              .Where("EtairiaMix = ? and EtairiaPRO = ?", Combo1.SelectedData(),
                                     Combo2.SelectedData());
    for (const Record& source : MainConnection().Open(sources)) {
      Record copy = MainConnection().AddNew(variant_.table);
      // Must come before the assignments below, which replace the copied company and series.
      copy.CopyColumnsFrom(source);
      copy["EtairiaPRO"] = Combo4.SelectedData();
      copy["SeiraProf"] = QString(kMostSeries, '1');
      copy.Update();
    }
    transaction.Commit();
  }
  Combo2.SetListIndex(Combo4.ListIndex());
  Frame2.SetVisible(false);
}

}  // namespace lumivar
