/*
 * Edits the rows of R_Koutia, filtered by company and series. Choices run downwards: a company
 * fills the accessory picker and the series, a series fills the box list and the profile combos,
 * and selecting a box loads it into the editor. Each step fills what the next one selects from, so
 * the order of the calls matters. edited_ holds the record on show and is empty whenever there is
 * nothing that may be saved.
 */
#include "rolling_shutters/boxes_screen.h"

#include "accessories/accessory_category.h"
#include "companies/company_tables.h"
#include "companies/series_mask.h"

namespace lumivar {
namespace {

constexpr char kTable[] = "R_Koutia";
constexpr int kSeriesPerCompany = 20;
const QString kEverySeries(kSeriesPerCompany, '1');
// The same numbers as shutter_kind::kBox and shutter_kind::kSidePlate.
constexpr int kBoxProfileKind = 1;
constexpr int kSidePlateKind = 7;
constexpr double kHighestUr = 9;

// Indexed by the link enum of Form8, so both must keep one order: kTop = 0 is PPanoID and
// kConnection = 5 is PSyndesiID.
constexpr const char* kLinkColumns[] = {"PPanoID", "PKatoID",    "PArisID", "PDexiID",
                                        "PPlaiID", "PSyndesiID", "PromID"};

/// A mask too short to be one belongs to every series.
QString UsableMask(const QString& stored) {
  // Length alone decides: a mask of 19 characters is replaced by twenty ones, whatever it says.
  return Len(stored) < kSeriesPerCompany ? kEverySeries : stored;
}

}  // namespace

// Builds the layout and connects the handlers, but reads no data; that waits for OnLoad. Frame2 is
// stacked on the editor so that showing it covers all the fields at once.
Form8::Form8() : Form("Form8", "Koutia") {
  Text1[kDescription].SetMaxLength(50);
  Text1[kHeight].SetMaxLength(3);
  Text1[kUr].SetMaxLength(3);
  Text1[kMaxHeight].SetMaxLength(4);
  Frame4.Lay(Table({{"~Perigrafi", Span(Text1[kDescription], 5)},
                    {"~Ypsos", Width(Text1[kHeight], 50), "Ur", Width(Text1[kUr], 50),
                     "~Megisto ypsos", Width(Text1[kMaxHeight], 60)}}));
  Frame3.Lay(Column(Option1.Items()));
  Frame5.Lay(Column(Option2.Items()));
  Frame1.Lay(Table({{"~Pano", Combo1[kTop], "~Profil syndesis", Combo1[kConnection]},
                    {"~Kato", Combo1[kBottom], "~Plaina", Combo1[kSidePlate]},
                    {"~Mprosta", Combo1[kFront], "~Aristera", Combo1[kLeftPlate]},
                    {"~Piso", Combo1[kBack]}}));
  Frame6.Lay(Column({List2}));
  Frame6.SetVisible(false);
  Frame2.SetBackColor(0xFFE8C8);  // light blue
  Frame2.SetVisible(false);
  Option1[0].SetValue(true);
  Option2[0].SetValue(true);

  Lay(Row({
      Width(Column({Table({{"~Etairia", Grow(Combo2)}, {"~Seira", Grow(Combo3)}}), List1,
                    Row({Command1, Command3}), Row({Command2, Stretch(), ReturnB})}),
            260),
      Grow(Stack({
          Column({Frame4, Row({Frame3, Frame5, Stretch()}), Frame1, Row({Grow(Frame7), Frame6}),
                  Height(Width(Image1, 417), 73)}),
          Frame2,
      })),
  }));

  Combo2.Click += [this] { CompanyChanged(); };
  Combo3.Click += [this] { SeriesChanged(); };
  List1.Click += [this] { ShowBox(); };
  Command1.Click += [this] { NewBox(); };
  Command3.Click += [this] {
    // A description of blanks alone is not saved, because LoadBoxList leaves out boxes without a
    // name.
    if (!Trim(Text1[kDescription].Text()).isEmpty()) SaveBox();
  };
  Command2.Click += [this] { DeleteBox(); };
  Image1.DblClick += [this] { Frame6.SetVisible(!Frame6.Visible()); };
  ReturnB.Click += [this] { Unload(); };
}

void Form8::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  LoadShutterBoxCompanies();
}

void Form8::LoadShutterBoxCompanies() {
  FillCompanyList(Combo2, CatalogueKind::kRollingShutters, Companies::kEnabledAndNamed);
  // Selecting the first company sets off Combo2.Click and with it the whole chain down to the
  // first box. With no company nothing is selected, hence the direct call below.
  Combo2.SetListIndex(0);
  if (!Combo2.HasSelection()) LoadBoxList();  // no box to show: the editor is covered
}

// The picker comes first, since LoadBoxSeries leads on to ShowBox, which loads the extras of the
// box into Frame7.
void Form8::CompanyChanged() {
  Frame7.FillPicker(static_cast<int>(AccessoryCategory::kShutterBoxes), Company());
  LoadBoxSeries();
}

void Form8::LoadBoxSeries() {
  List2.Clear();
  Combo3.Clear();
  AddNamedSeries(Combo3, CatalogueKind::kRollingShutters, Company());
  // List2 repeats the series with their numbers as item data. It must be complete before the
  // selection below, which reaches ShowBox and sets its ticks.
  for (int entry = 0; entry < Combo3.ListCount(); ++entry) {
    List2.AddItem(Combo3.List(entry), Combo3.ItemData(entry));
  }
  Combo3.SetListIndex(0);
  // Without series there are no boxes to list, and none of another company stays.
  if (!Combo3.HasSelection()) SeriesChanged();
}

// The combos are filled before a box is selected, because ShowBox looks up its stored profiles
// among their entries.
void Form8::SeriesChanged() {
  LoadBoxList();
  LoadBoxProfileCombos();
  List1.SetListIndex(0);
}

void Form8::LoadBoxList() {
  List1.Clear();
  // Until ShowBox has loaded a box again, SaveBox finds nothing to write.
  edited_.reset();
  if (Combo3.HasSelection()) {
    const Query boxes =
        Query(kTable).Columns({"Perigrafi", "seires"}).Where("Etairia = ?", Company());
    for (const Record& box : MainConnection().Open(boxes)) {
      QString mask = UsableMask(box.Text("seires"));
      if (!mask.contains('1')) mask = kEverySeries;  // a box of no series is listed under all
      if (!box.Text("Perigrafi").isEmpty() && SeriesMask(mask).Has(Series())) {
        List1.AddItem(box.Text("Perigrafi"), box.Id());
      }
    }
  }
  Frame2.SetVisible(List1.ListCount() == 0);
}

void Form8::LoadBoxProfileCombos() {
  for (auto& [link, combo] : Combo1) {
    combo.Clear();
    // The entry with 0 stands for no profile, and gives every combo something to select even when
    // no profile fits.
    combo.AddItem("-", 0);
  }
  // Reads the profiles of one kind once and adds them to each of the given combos. The text is the
  // code, followed by the description in brackets if there is one.
  const auto offer = [this](int kind, std::initializer_list<int> links) {
    const Query profiles = Query("PROFIL")
                               .Columns({"Kodikos", "Perigrafi", "seires"})
                               .Where("Katigoria = 1 and EidosProfil = ?", kind)
                               .Where("Etairia = ?", Company());
    for (const Record& profile : MainConnection().Open(profiles)) {
      if (profile.Text("Kodikos").isEmpty()) continue;
      // A profile whose full-length mask holds no 1 is offered for no series, unlike a box, which
      // LoadBoxList then lists under all.
      if (!SeriesMask(UsableMask(profile.Text("seires"))).Has(Series())) continue;
      const QString description = profile.Text("Perigrafi");
      const QString text =
          profile.Text("Kodikos") + (description.isEmpty() ? "" : " (" + description + ")");
      for (const int link : links) Combo1[link].AddItem(text, profile.Id());
    }
  };
  offer(kBoxProfileKind, {kTop, kBottom, kFront, kBack});
  offer(kSidePlateKind, {kSidePlate, kLeftPlate});
  for (auto& [link, combo] : Combo1) combo.SetListIndex(0);
}

void Form8::ShowBox() {
  if (!List1.HasSelection()) return;
  // Emptied first and set again only in the last line, so that a failure halfway leaves a partly
  // filled editor that cannot be saved.
  edited_.reset();
  const Record box = MainConnection().Get(kTable, List1.SelectedData());
  Text1[kDescription].SetText(box.Text("Perigrafi"));
  Text1[kHeight].SetText(NumberText(SafeSingle(box["Ypsos"])));
  const float ur = SafeSingle(box["Vathos"]);
  // A stored value above 9 is shown as 0: 9.5 gives 0, while 9 stays. The next save writes what is
  // shown.
  Text1[kUr].SetText(NumberText(ur > kHighestUr ? 0 : ur));
  Text1[kMaxHeight].SetText(NumberText(SafeSingle(box["MaxYpsos"])));
  // Only a stored 1 selects the first option; any other number selects the second.
  const bool seated = box.Integer("Epika") == 1;
  Option1[seated ? 0 : 1].SetValue(true);
  Option2[box.Integer("PVC_ALU") == 1 ? 0 : 1].SetValue(true);
  for (auto& [link, combo] : Combo1) {
    // The connection profile is offered none, so the one stored stays what it is.
    if (link == kConnection) {
      connection_.Show(box.Integer(kLinkColumns[link]));
    } else {
      SelectByItemData(combo, box[kLinkColumns[link]]);
    }
  }
  const QString mask = UsableMask(box.Text("seires"));
  for (int entry = 0; entry < List2.ListCount(); ++entry) {
    // Mid counts from 1 like the series: series 3 reads the third character. Any character but 0
    // sets the tick.
    List2.SetTicked(entry, Mid(mask, List2.ItemData(entry), 1) != "0");
  }
  Frame7.Load(box.RawText("ExKoutiKinisis"));
  edited_ = box;
}

void Form8::SaveBox() {
  // edited_ is empty while no box is loaded, and the mask written below needs a series.
  if (!edited_ || !Combo3.HasSelection()) return;
  Record box = *edited_;
  Store(box["Perigrafi"], Text1[kDescription]);
  Store(box["Ypsos"], Text1[kHeight]);
  Store(box["Vathos"], Text1[kUr]);
  Store(box["MaxYpsos"], Text1[kMaxHeight]);
  // Each save sets these two to 0, whatever the record held.
  box["AfairesiEdia1"] = 0;
  box["AfairesiEdia2"] = 0;
  box["Etairia"] = Company();
  box["Epika"] = Option1[0].Value();
  box["PVC_ALU"] = Option2[0].Value();
  for (const auto& [link, combo] : Combo1) {
    // The connection combo offers no profile, so its own data would be 0 and wipe the link;
    // connection_ supplies the ID instead.
    box[kLinkColumns[link]] = link == kConnection ? connection_.Id() : combo.SelectedData();
  }
  // A saved box belongs to the series shown alone.
  box["seires"] = SeriesMask::Only(Series()).Packed().left(kSeriesPerCompany);
  box["ExKoutiKinisis"] = Frame7.Packed();
  box.Update();
  // Follows Update, so a failed write does not reach this assignment.
  edited_ = box;
  // Redraws the ticks to agree with the mask just stored: the current series alone.
  for (int entry = 0; entry < List2.ListCount(); ++entry) {
    List2.SetTicked(entry, List2.ItemData(entry) == Series());
  }
  // Changes the entry in place, which saves a reload and keeps the selection.
  List1.SetList(List1.ListIndex(), Trim(Text1[kDescription].Text()));
}

void Form8::NewBox() {
  if (!Combo3.HasSelection()) return;  // a box needs a company and a series to be listed under
  if (!Confirm(Translate("eisagogi neou"), Translate("Prosoxi"))) return;
  Record box = MainConnection().AddNew(kTable);
  // Numbered by the boxes listed for this series: with four of them the new one is RollBox_05.
  box["Perigrafi"] = "RollBox_" + Format(List1.ListCount() + 1, "00");
  box["Etairia"] = Company();
  box["Epika"] = true;
  box.Update();
  LoadBoxList();
  // Takes the last entry for the new box, which holds as long as the rows arrive in ID order.
  // Selecting it loads it into the editor.
  List1.SetListIndex(List1.ListCount() - 1);
}

void Form8::DeleteBox() {
  if (!List1.HasSelection()) return;
  if (!Confirm(Translate("Na diagrafei to epilegmeno kouti"), Translate("Prosoxi"))) return;
  MainConnection().Delete(Query(kTable).Where("ID = ?", List1.SelectedData()));
  LoadBoxList();
  // Shows the first remaining box. If none is left, LoadBoxList has already covered the editor.
  List1.SetListIndex(0);
}

}  // namespace lumivar
