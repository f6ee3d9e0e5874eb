/*
 * Lists the infills of a chosen company and series, and edits one of them in a frame stacked over
 * that list. Choosing a company rebuilds the series, and choosing a series reloads the list and
 * the profile combos, so the editor finds its choices ready when it opens. New and stored infills
 * both pass through edited_, which is set before the editor opens, written back on OK and cleared
 * on closing. The series that an infill suits are one string of flags, handled through SeriesMask.
 */
#include "louvred_shutters/infills_screen.h"

#include "companies/company_tables.h"
#include "companies/series_mask.h"
#include "profiles/profile_kind.h"

namespace lumivar {
namespace {

constexpr char kTable[] = "Pantz_Gemismata";
constexpr int kMaskLength = 40;
constexpr int kShortestListedMask = 20;
constexpr int kHinged = 1;  // EidosKoufomatos of a hinged window's profiles

// Indexed by the combo's number in Combo3, so the order must follow kFirstBead, kFirstAddition and
// kFirstStep: combo 6 is the third addition and belongs to Pros_Pano.
constexpr const char* kSideColumns[] = {
    "Pix_Aristera", "Pix_Dexia", "Pix_Pano",  "Pix_kato",      "Pros_Aristera",
    "Pros_Dexia",   "Pros_Pano", "Pros_kato", "Skal_Aristera", "Skal_Dexia",
};

}  // namespace

Form35::Form35() : Form("Form35", "Gemismata pantzourion") {
  Option1[kFourthKind].SetForeColor(0x8080FF);  // light red
  Frame1.Lay(Column({
      Row({Label1[kCompany], Width(Combo1[kCompany], 260), Gap(16), Label1[kSeries],
           Width(Combo1[kSeries], 220), Stretch()}),
      List1,
      Row({Command3, Command1, Command2, Stretch(), ReturnB}),
  }));

  Frame3.Lay(Column(Option1.Items()));
  Frame4.Lay(Row({Width(Combo2, 300)}));
  Items sides = {{}, "~Aristera", "~Dexia", "~Pano", "~Kato"};
  // Pads a short row with empty cells so that it keeps the four side columns; the steps have two
  // combos, which leaves top and bottom blank.
  const auto row = [this](const char* caption, int first, int count) {
    Items cells = {caption};
    for (int side = 0; side < 4; ++side) {
      cells.push_back(side < count ? Item(Combo3[first + side]) : Item());
    }
    return cells;
  };
  Frame2.Lay(Column({
      Row({"~Perigrafi", Text1}),
      Row({Aligned(Frame3, Qt::AlignTop), Column({Frame4, Stretch()}),
           Grow(Group("~Seires", Height(List2, 200)))}),
      Table({sides, row("~Pixaki", kFirstBead, 4), row("~Prosthiki", kFirstAddition, 4),
             row("~Skaliera", kFirstStep, 2)}),
      Row({"{ info }", Height(Text2, 60)}),
      Stretch(),
      Row({Command5, Stretch(), Command4}),
  }));
  Option1[kSlats].SetValue(true);
  Frame2.SetVisible(false);
  Lay(Stack({Frame1, Frame2}));

  Combo1[kCompany].Click += [this] { LoadInfillSeries(); };
  Combo1[kSeries].Click += [this] { SeriesChanged(); };
  List1.DblClick += [this] { ShowInfill(); };
  Command1.Click += [this] { ShowInfill(); };
  Command3.Click += [this] { NewInfill(); };
  Command2.Click += [this] { DeleteInfill(); };
  ReturnB.Click += [this] { Unload(); };
  Option1.On(&OptionButton::Click, [this](int index) { Frame4.SetVisible(index != kPanel); });
  Command5.Click += [this] { SaveInfill(); };
  Command4.Click += [this] { CloseInfillEditor(); };
}

void Form35::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  LoadInfillCompanies();
}

void Form35::LoadInfillCompanies() {
  FillCompanyList(Combo1[kCompany], CatalogueKind::kProfiles, Companies::kEnabledAndNamed);
  // The Click that follows from this choice loads the series, and through them the list and the
  // combos.
  Combo1[kCompany].SetListIndex(0);
}

void Form35::LoadInfillSeries() {
  Combo1[kSeries].Clear();
  List2.Clear();
  Combo1[kSeries].AddItem("-", 0);
  AddNamedSeries(Combo1[kSeries], CatalogueKind::kProfiles, Combo1[kCompany].SelectedData());
  // Starts after "-", so entry n of List2 is entry n + 1 of the series combo; NewInfill counts on
  // that shift.
  for (int entry = 1; entry < Combo1[kSeries].ListCount(); ++entry) {
    List2.AddItem(Combo1[kSeries].List(entry), Combo1[kSeries].ItemData(entry));
  }
  Combo1[kSeries].SetListIndex(-1);  // so that "-" is chosen afresh, for this company
  Combo1[kSeries].SetListIndex(0);
}

void Form35::SeriesChanged() {
  LoadInfillList();
  FillInfillProfileCombo(Combo2, hinged_kind::kSlat, false);
  FillInfillProfileCombo(Combo3[kFirstBead], hinged_kind::kGlazingBead, true);
  FillInfillProfileCombo(Combo3[kFirstAddition], hinged_kind::kAddition, true);
  // Only the first combo of each group is read from the database; the rest copy its entries and
  // choice. Combo 0 serves 1 to 3, and combo 4 serves 5 to 9, so the steps offer the same profiles
  // as the additions.
  for (const auto& [source, last] :
       {std::pair<int, int>{kFirstBead, kFirstAddition - 1}, {kFirstAddition, kSides - 1}}) {
    for (int copy = source + 1; copy <= last; ++copy) {
      Combo3[copy].Clear();
      for (int entry = 0; entry < Combo3[source].ListCount(); ++entry) {
        Combo3[copy].AddItem(Combo3[source].List(entry), Combo3[source].ItemData(entry));
      }
      Combo3[copy].SetListIndex(Combo3[source].ListIndex());
    }
  }
}

void Form35::LoadInfillList() {
  List1.Clear();
  const int series = ChosenSeries();
  const Query infills = Query(kTable)
                            .Columns({"Perigrafi", "seires"})
                            .Where("Etairia = ?", Combo1[kCompany].SelectedData());
  for (const Record& infill : MainConnection().Open(infills)) {
    QString mask = infill.Text("seires");
    // A mask too short to be one is listed only among all series.
    if (Len(mask) < kShortestListedMask) mask = QString(kMaskLength, '0');
    // No description at all (Null), which only another program leaves: not listed.
    if (infill["Perigrafi"].IsNull()) continue;
    if (series == 0 || SeriesMask(mask).Has(series))
      List1.AddItem(infill.Text("Perigrafi"), infill.Id());
  }
}

void Form35::FillInfillProfileCombo(ComboBox& combo, int kind, bool with_none) {
  combo.Clear();
  if (with_none) combo.AddItem("-", 0);
  const int series = ChosenSeries();
  const Query profiles = Query("PROFIL")
                             .Columns({"Kodikos", "Perigrafi", "seires"})
                             .Where("Katigoria = 0 and EidosKoufomatos = ?", kHinged)
                             .Where("Etairia = ?", Combo1[kCompany].SelectedData())
                             .Where("EidosProfil = ?", kind);
  for (const Record& profile : MainConnection().Open(profiles)) {
    const QString mask = profile.Text("seires");
    // The length is tested before the mask is read. A profile with a shorter mask is offered only
    // under "-".
    const bool in_series = Len(mask) >= kShortestListedMask && SeriesMask(mask).Has(series);
    if ((series == 0 || in_series) && !profile.Text("Kodikos").isEmpty()) {
      combo.AddItem(profile.Text("Kodikos") + ' ' + profile.Text("Perigrafi"), profile.Id());
    }
  }
  // Reached only without the "-" entry, which is how the slat combo is filled. The entry carries
  // 0, and it gives the next line something to select.
  if (combo.ListCount() == 0) combo.AddItem("***ERROR***", 0);
  combo.SetListIndex(0);
}

void Form35::ShowInfill() {
  if (!List1.HasSelection()) return;
  const Record infill = MainConnection().Get(kTable, List1.SelectedData());
  Text1.SetText(infill.Text("Perigrafi"));
  const int type = infill.Integer("Typos");
  // A stored type outside the four options leaves none chosen, and SaveInfill then keeps that
  // type.
  for (auto& [index, option] : Option1) option.SetValue(index == type);
  Frame4.SetVisible(type != kPanel);

  QString mask = infill.Text("seires");
  // With fewer than forty flags every listed series is ticked, and OK then stores a mask of full
  // length.
  if (Len(mask) < kMaskLength) mask = QString(kMaskLength, '1');
  for (int entry = 0; entry < List2.ListCount(); ++entry) {
    List2.SetTicked(entry, SeriesMask(mask).Has(List2.ItemData(entry)));
  }
  // A slat that the series does not offer shows as none, and stays unless the user picks one.
  if (type != kPanel) {
    slat_.Show(infill.Integer("Fyl_ID"));
  } else {
    slat_.Forget();
  }
  for (auto& [side, combo] : Combo3) SelectByItemData(combo, infill[kSideColumns[side]]);
  edited_ = infill;
  OpenInfillEditor();
}

void Form35::NewInfill() {
  if (Combo1[kSeries].ListCount() <= 1) return;  // no company, or one without series
  const int chosen = Combo1[kSeries].ListIndex();
  for (int entry = 0; entry < List2.ListCount(); ++entry) {
    // Under "-" all series are ticked, otherwise just the chosen one: combo entry 3 ticks entry 2
    // of List2.
    List2.SetTicked(entry, chosen <= 0 || entry == chosen - 1);
  }
  for (auto& [side, combo] : Combo3) combo.SetListIndex(0);
  slat_.Forget();
  // The record is only held in edited_ until SaveInfill calls Update; cancelling drops it.
  Record infill = MainConnection().AddNew(kTable);
  infill["Etairia"] = Combo1[kCompany].SelectedData();
  edited_ = std::move(infill);
  OpenInfillEditor();
  Text1.SetText("New fill #" + Format(List1.ListCount() + 1, "0"));
}

void Form35::DeleteInfill() {
  if (!List1.HasSelection()) return;
  const int id = List1.SelectedData();
  if (!Confirm(Translate("Na diagrafei to epilegmeno stoixeio?"), Translate("Prosoxi"),
               Sign::kNone)) {
    return;
  }
  MainConnection().Delete(Query(kTable).Where("ID = ?", id));
  LoadInfillList();
}

void Form35::SaveInfill() {
  if (!edited_) return;
  if (Trim(Text1.Text()).isEmpty()) return Text1.SetFocus();
  // The changes go into a copy, so edited_ stays as it was if Update throws, and OK can be pressed
  // again.
  Record infill = *edited_;
  Store(infill["Perigrafi"], Text1);
  // Flags of series that List2 does not show stay at 1, because the loop overwrites only the
  // listed ones.
  SeriesMask mask(QString(kMaskLength, '1'));
  for (int entry = 0; entry < List2.ListCount(); ++entry) {
    mask.Set(List2.ItemData(entry), List2.Ticked(entry));
  }
  infill["seires"] = mask.Packed();
  const int type = Option1.Chosen();
  if (type >= 0) infill["Typos"] = type;  // none chosen: a kind that only another program knows
  // A panel has no slat, so a slat left in the hidden combo is not stored with it.
  infill["Fyl_ID"] = type == kPanel ? 0 : slat_.Id();
  for (const auto& [side, combo] : Combo3) infill[kSideColumns[side]] = combo.SelectedData();
  infill.Update();
  edited_.reset();
  LoadInfillList();
  CloseInfillEditor();
}

// Frame1 is disabled while the editor is open, so company and series cannot be changed there;
// List2 and the profile combos are filled for that pair and must keep matching the record.
void Form35::OpenInfillEditor() {
  Frame1.SetEnabled(false);
  Frame2.SetVisible(true);
  Text1.SetFocus();
}

void Form35::CloseInfillEditor() {
  edited_.reset();
  Frame1.SetEnabled(true);
  Frame2.SetVisible(false);
}

}  // namespace lumivar
