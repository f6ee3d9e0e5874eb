/*
 * Lets the user pick a company, one of its series and a profile for each of four places, then
 * writes the choice to the company's row. The steps are linked by Click handlers: Combo2 refills
 * Combo3, and Combo3 refills the lists of Combo1. They share edited_, which is cleared before each
 * reload and set only once a row has been found; without it, saving does nothing.
 */
#include "companies/entrance_door_screen.h"

#include "companies/company_tables.h"
#include "companies/series_mask.h"

namespace lumivar {
namespace {

constexpr CatalogueKind kKind = CatalogueKind::kProfiles;
constexpr int kNoSeries = 0;  // the placeholder of a company without series

Query HingedAdditionsOf(int company) {
  constexpr int kHinged = 1;    // WindowSystemKind
  constexpr int kAddition = 7;  // ProfileKind
  return Query("PROFIL")
      .Columns({"Kodikos", "seires"})
      .Where("Etairia = ? and Katigoria = ?", company, kKind)
      .Where("EidosKoufomatos = ? and EidosProfil = ?", kHinged, kAddition);
}

}  // namespace

Form27::Form27() : Form("Form27", "~Kyria eisodos") {
  SetClientSize(9300, 3750);
  Label& title = Label1[kTitle];
  title.SetBold(true);
  title.SetForeColor(colours::kWindow);
  title.SetBackColor(colours::kAccent);
  title.setMargin(6);
  Label1[kWithoutSill].SetHeading();
  Label1[kWithSill].SetHeading();

  // Relies on each bottom place directly following its top place in EntranceDoorAdditions. For
  // kTopWithSill, which is 2, it pairs Label1[6] with Combo1[2] and Label1[7] with Combo1[3].
  const auto top_and_bottom = [this](int heading, int top) {
    return Grow(Table({{Span(Label1[heading], 2)},
                       {Label1[kFirstPlace + top], Grow(Combo1[top])},
                       {Label1[kFirstPlace + top + 1], Combo1[top + 1]}}));
  };
  Lay(Column({
      Table({{Label3, Grow(Combo2)}, {Label4, Combo3}}),
      Gap(6),
      title,
      Row({top_and_bottom(kWithoutSill, EntranceDoorAdditions::kTopWithoutSill), Gap(18),
           top_and_bottom(kWithSill, EntranceDoorAdditions::kTopWithSill)}),
      Stretch(),
      Row({Command1, Stretch(), ReturnB}),
  }));

  Combo2.Click += [this] { LoadDoorSeries(); };
  Combo3.Click += [this] { ShowDoorAdditions(); };
  Command1.Click += [this] { SaveDoorAdditions(); };
  ReturnB.Click += [this] { Unload(); };
}

void Form27::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  LoadDoorCompanies();
}

void Form27::LoadDoorCompanies() {
  FillCompanyList(Combo2, kKind, Companies::kEnabledAndNamed);
  Combo2.SetListIndex(0);
}

void Form27::LoadDoorSeries() {
  edited_.reset();
  Combo3.Clear();
  for (const NumberedSeries& series :
       LoadSeries(kKind, Combo2.SelectedData(), ShortRecords::kAsStored)) {
    // The item data is the series number, not the list position: if series 1 is inactive, the
    // first entry may carry 2.
    if (series.active && !series.name.isEmpty()) Combo3.AddItem(series.name, series.number);
  }
  if (Combo3.ListCount() == 0) Combo3.AddItem("***ERROR***", kNoSeries);
  Combo3.SetListIndex(0);
}

void Form27::LoadAdditionProfiles() {
  for (auto& [place, list] : Combo1) {
    list.Clear();
    list.AddItem("-");
    list.SetListIndex(0);
  }
  const int series = Combo3.SelectedData();
  for (const Record& profile : MainConnection().Open(HingedAdditionsOf(Combo2.SelectedData()))) {
    // The flags are packed in one text, so the series is tested here and not in the query. The
    // placeholder series lets every profile through, but ShowDoorAdditions then leaves nothing to
    // save.
    if (series != kNoSeries && !SeriesMask(profile.RawText("seires")).Has(series)) continue;
    for (auto& [place, list] : Combo1) list.AddItem(profile.Text("Kodikos"), profile.Id());
  }
}

void Form27::ShowDoorAdditions() {
  edited_.reset();
  // The lists must be filled before SelectByItemData can find a stored profile in them.
  LoadAdditionProfiles();
  const int series = Combo3.SelectedData();
  if (series == kNoSeries) return;
  edited_ = MainConnection().Find(EntranceDoorAdditions::kTable, Combo2.SelectedData());
  if (!edited_) return;

  const EntranceDoorAdditions additions = ReadDoorAdditions(*edited_, series);
  gap_without_sill_ = additions.gap_without_sill;
  for (auto& [place, list] : Combo1) SelectByItemData(list, additions.profiles[place]);
}

void Form27::SaveDoorAdditions() {
  if (!edited_) return;
  // The gap has no control here, but it is assigned together with the profiles; without this value
  // the struct would carry 0 and the stored gap would be lost.
  EntranceDoorAdditions additions = {.gap_without_sill = gap_without_sill_};
  for (auto& [place, list] : Combo1) additions.profiles[place] = list.SelectedData();
  // Works on a copy, so that edited_ still holds the earlier row if the assignment or the update
  // throws.
  Record row = *edited_;
  AssignDoorAdditions(row, Combo3.SelectedData(), additions);
  row.Update();
  edited_ = std::move(row);
}

}  // namespace lumivar
