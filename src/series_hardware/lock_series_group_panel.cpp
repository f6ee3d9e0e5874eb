/*
 * Shows which series of a profile company belong to one of its three lock groups, and stores the
 * ticks. Listing a company's series ends by ticking them for the chosen group. Saving reads the
 * company's row again and replaces the flags of that one group, so the other two keep what is
 * stored.
 */
#include "companies/company_tables.h"
#include "series_hardware/lock_screen.h"
#include "series_hardware/lock_series_groups.h"

namespace lumivar {
namespace {

constexpr char kCompanies[] = "ETAIRIES_PROFIL";

}  // namespace

void Form40::ListGroupSeries() {
  List2.Clear();
  for (const NumberedSeries& series :
       LoadSeries(CatalogueKind::kProfiles, Combo7.SelectedData(), ShortRecords::kAsStored)) {
    // A nameless series 7 is listed as "-C-07".
    const QString name = series.name.isEmpty() ? "-C-" + Format(series.number, "00") : series.name;
    List2.AddItem(name, series.number);
  }
  List2.SetListIndex(0);
  ShowSeriesGroup();
}

void Form40::ShowSeriesGroup() {
  if (!Combo7.HasSelection() || !Combo13.HasSelection()) return;
  const Record company = MainConnection().Get(kCompanies, Combo7.SelectedData());
  // The combo counts from 0 and the groups from 1.
  const SeriesMask group = LockSeriesGroups(company.Text("Sxolia")).Group(Combo13.ListIndex() + 1);
  for (int entry = 0; entry < List2.ListCount(); ++entry) {
    List2.SetTicked(entry, group.Has(List2.ItemData(entry)));
  }
}

void Form40::SaveSeriesGroup() {
  if (!Combo7.HasSelection() || !Combo13.HasSelection()) return;
  Record company = MainConnection().Get(kCompanies, Combo7.SelectedData());
  SeriesMask marked;
  for (int entry = 0; entry < List2.ListCount(); ++entry) {
    marked.Set(List2.ItemData(entry), List2.Ticked(entry));
  }
  company["Sxolia"] =
      LockSeriesGroups(company.Text("Sxolia")).With(Combo13.ListIndex() + 1, marked);
  company.Update();
}

}  // namespace lumivar
