// The profile list's delete, search and copy to another series.

#include "companies/series_mask.h"
#include "platform/forms/waiting.h"
#include "profiles/list/profile_list.h"

namespace lumivar {
namespace {

using namespace profile_column;

constexpr int kRowsAboveMatch = 5;
constexpr char kWindowsAndEntranceDoors[] = "1100000000";  // the construction kinds of a copy
// Each pair names a grid column and the PROFIL field that its number goes to.
constexpr std::pair<int, const char*> kCopiedNumbers[] = {
    {kDimensionA, "Dia1"}, {kDimensionB, "Dia2"}, {kWeight, "GrM"}, {kLength, "Mikos"}};

}  // namespace

void Form6::DeleteProfile() {
  const int id = SelectedId();
  if (id == 0) return;
  if (!Confirm(Translate("Na diagrafei to epilegmeno profil"), Translate("Prosoxi"))) return;
  MainConnection().Delete(Query("PROFIL").Where("ID = ?", id));
  LoadProfileList();
}

void Form6::FindProfile() {
  const QString typed = Trim(Text1.Text());
  if (typed.isEmpty() || MSFlexGrid1.DataRows() == 0) return;
  // Only the code column is searched, from the top, without regard to case and for a part of the
  // code: "ab" finds "XAB-1".
  const QString wanted = UCase(typed);
  for (int row = 1; row <= MSFlexGrid1.DataRows(); ++row) {
    if (!UCase(MSFlexGrid1.Text(row, kCode)).contains(wanted)) continue;
    MSFlexGrid1.SelectRow(row);
    // Leaves some rows in view above the match: row 20 puts row 15 on top, while row 3 would give
    // -2 and is held at 1.
    MSFlexGrid1.SetTopRow(std::max(row - kRowsAboveMatch, 1));
    return;
  }
  MessageBox("No data with [" + typed + "]", "Finish", Sign::kExclamation);
}

void Form6::CopyProfilesToSeries() {
  if (MSFlexGrid1.DataRows() == 0 || !Combo4.HasSelection()) return;
  // The combo was filled side by side with series_, so its list index is also the index there.
  const ListedSeries target = series_.at(Combo4.ListIndex());
  // The copies are stored with the window system of the current filter, so a series of another
  // system would receive profiles that do not fit it.
  if (WindowSystemOf(target.list_type) != WindowSystemOf(list_type_)) {
    throw Error("The series «%1» belongs to another window system and cannot take these profiles.",
                {target.name});
  }
  if (!Confirm(Translate("Antigrafi") + " <" + Combo3.Text() + ">", Translate("Prosoxi"))) return;
  {
    const WaitCursor hourglass;
    // All rows share one transaction, and the commit is reached only when every copy has been
    // added.
    Transaction all(MainConnection());
    for (int row = 1; row <= MSFlexGrid1.DataRows(); ++row) AddCopy(row, target.number);
    all.Commit();
  }
  MSFlexGrid1.SelectRow(0);
  MessageBox("OK", "Finish", Sign::kInformation);
}

/// A copy holds what the grid shows, rounded as it is there, and no more.
void Form6::AddCopy(int row, int series) const {
  const auto cell = [&](int column) { return MSFlexGrid1.Text(row, column); };
  QString code = cell(kCode);
  // Both boxes must be filled for a replacement, and it applies to each occurrence: "A" to "B"
  // turns "A-10-A" into "B-10-B".
  if (!Text3[kReplaced].Text().isEmpty() && !Text3[kReplacement].Text().isEmpty()) {
    code.replace(Text3[kReplaced].Text(), Text3[kReplacement].Text());
  }

  Record copy = MainConnection().AddNew("PROFIL");
  copy["Katigoria"] = filter_.catalogue;
  copy["EidosKoufomatos"] = filter_.window_system;
  copy["EidosProfil"] = filter_.kind;
  copy["Etairia"] = filter_.company;
  copy["Kodikos"].Assign(code, "~Kodikos");
  copy["Perigrafi"].Assign(cell(kDescription), "~Perigrafi");
  for (const auto& [column, field] : kCopiedNumbers) {
    // A cell that holds no number is stored as 0.
    copy[field] = ParseNumber(cell(column)).value_or(0);
  }
  copy["Proepilogi"] = cell(kDefault) == "1";
  // The copy belongs to the target series alone, whatever other series the source profile is in.
  copy["seires"] = SeriesMask::Only(series).Packed();
  copy["KATASKEVES"] = kWindowsAndEntranceDoors;
  copy.Update();
}

}  // namespace lumivar
