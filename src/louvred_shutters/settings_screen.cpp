/*
 * Shows and changes the row of shutter parameters that belongs to a company and series. Choosing a
 * company fills the series, choosing a series computes the row's key and loads the row into
 * shown_, and OK copies the controls back into it. Where no row is found, the controls show the
 * values of a fresh record and saving is refused, so this code updates rows but does not insert
 * them.
 */
#include "louvred_shutters/settings_screen.h"

#include "companies/company_tables.h"

namespace lumivar {
namespace {

constexpr char kTable[] = "Pantzouria";
constexpr int kSeriesPerCompany = 40;
const QString kNoLayouts(20, '0');  // Ptext1 of a row that has none

struct NumberColumn {
  int box;
  const char* column;
};
// This one table creates the boxes, fills them and stores them. A box added here also needs a
// place in the constructor's layout.
constexpr NumberColumn kNumbers[] = {
    {0, "Patima"},    {1, "Aeras"},   {2, "MaxYpsosNoColYpsos"},
    {3, "kenofylla"}, {4, "dx_2"},    {5, "dx_3"},
    {6, "dx_4"},      {7, "YpsosP1"}, {8, "YpsosP2"},
    {11, "num2"},     {12, "num3"},   {13, "num4"},
};

/// Chooses the option of a stored yes/no or number, or none for a value that has none of them.
void ChooseStored(const ControlArray<OptionButton>& options, const Value& stored) {
  // Clearing first lets an unmatched value end with no option chosen, which the save takes as a
  // sign to leave the column alone.
  for (auto& [index, option] : options) option.SetValue(false);
  const std::optional<double> value = stored.ToNumber();
  // Only whole numbers match: 1.5 is cut to 1, which is an option, but differs from it, so none is
  // chosen.
  if (value && options.Has(static_cast<int>(*value)) && *value == static_cast<int>(*value)) {
    options[static_cast<int>(*value)].SetValue(true);
  }
}

}  // namespace

Form32::Form32() : Form("Form32", "~Parametroi pantzouriou") {
  for (const auto& [box, column] : kNumbers) Add(Text1, box, "0", 10);
  const auto box = [this](int index) { return Width(Text1[index], 80); };

  Frame2.Lay(Row({Option2[0], Option2[1], Stretch()}));
  Frame4.Lay(Row({Option1[0], Option1[1], Stretch()}));
  Frame1.Lay(Table({
      {"~Patima fyllou", {}, box(kRebate)},
      {"~Ypsos xoris kolona", {}, box(kHeightNoColumn)},
      {"~ypsos parathyrou", {}, box(kWindowHeight)},
      {"~Keno xoris katokasi", {}, box(kGapNoSill)},
      {"~Keno fyllon", {}, box(kSashGap)},
      {"~Kolisi", {}, box(kWeld)},
      {"~Panel keno", {}, box(kPanelGap)},
      {"~Katokasi", "~Keno", box(kSillClearance)},
      {"~Xroma", "~Maskoula", box(kHingeColour)},
  }));
  Frame3.Lay(Column({
      Heading("~afxisi platous fyllou"),
      Table({{"~2fyllo", box(kTwoSashes), {}},
             {"~3fyllo", box(kThreeSashes), Column({Option3[0], Option3[1]})},
             {"~4fyllo", box(kFourSashes), {}}}),
  }));
  Option2[0].SetValue(true);
  Option1[0].SetValue(true);
  Option3[0].SetValue(true);

  Lay(Column({
      Row({"~Etairia", Width(Combo1[kCompany], 260), Gap(16), "~Seira", Width(Combo1[kSeries], 220),
           Stretch()}),
      Row({Column({Frame2, Frame4, Frame1, Stretch()}), Column({Frame3, Image1, Stretch()}),
           Stretch()}),
      Stretch(),
      Row({Command3, Stretch(), ReturnB}),
  }));

  Combo1[kCompany].Click += [this] { LoadSettingsSeries(); };
  Combo1[kSeries].Click += [this] { ShowShutterSettings(); };
  Option2.On(&OptionButton::Click, [this](int index) { Frame1.SetVisible(index == 0); });
  Command3.Click += [this] { SaveShutterSettings(); };
  ReturnB.Click += [this] { Unload(); };
}

void Form32::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  LoadSettingsCompanies();
}

void Form32::LoadSettingsCompanies() {
  FillCompanyList(Combo1[kCompany], CatalogueKind::kProfiles, Companies::kEnabledAndNamed);
  Combo1[kCompany].SetListIndex(0);
}

void Form32::LoadSettingsSeries() {
  Combo1[kSeries].Clear();
  AddNamedSeries(Combo1[kSeries], CatalogueKind::kProfiles, Combo1[kCompany].SelectedData());
  Combo1[kSeries].SetListIndex(0);
  if (!Combo1[kSeries].HasSelection()) ShowShutterSettings();  // nothing of another company stays
}

void Form32::ShowShutterSettings() {
  shown_.reset();
  if (Combo1[kSeries].HasSelection()) {
    // Rows are numbered by company in blocks of forty: company 3, series 5 gives (3 - 1) * 40 + 5
    // = 85. The 64-bit type keeps a large company number from overflowing before the range check
    // below.
    const qint64 key = (qint64{Combo1[kCompany].SelectedData()} - 1) * kSeriesPerCompany +
                       Combo1[kSeries].SelectedData();
    if (key > 0 && key <= std::numeric_limits<int>::max()) {
      shown_ = MainConnection().Find(kTable, static_cast<int>(key));
    }
  }
  // Without a row every box shows its opening value, and the sash neither of its two ways.
  const Record row = shown_.value_or(MainConnection().AddNew(kTable));
  const Value rests_in_rebate = shown_ ? row["PataeiFyllo"] : Value();
  // The options run against the stored yes/no: true is option 0 and false is option 1.
  ChooseStored(Option1,
               rests_in_rebate.IsNull() ? Value() : Value(rests_in_rebate.ToBool() ? 0 : 1));
  for (const auto& [box, column] : kNumbers) Text1[box].SetText(NumberText(row.Number(column)));
  const QString layouts = row.Text("Ptext1");
  Option3[layouts.startsWith('1') ? 1 : 0].SetValue(true);
  // A missing num1 counts as 0, while a number that fits neither option leaves both unchosen.
  ChooseStored(Option2, row["num1"].IsNull() ? Value(0) : row["num1"]);
  // Set directly, because with neither option chosen the frame must still be shown.
  Frame1.SetVisible(!Option2[1].Value());
}

void Form32::SaveShutterSettings() {
  if (!Combo1[kSeries].HasSelection()) return;
  if (!shown_) {
    MessageBox(Translate("Den yparxoun parametroi gia aytin ti seira"), Translate("Prosoxi"),
               Sign::kExclamation);
    return;
  }
  Record row = *shown_;
  // Neither option chosen: what is stored is none of them, and stays.
  if (Option1.Chosen() >= 0) row["PataeiFyllo"] = Option1[0].Value();
  // An emptied box keeps what is stored.
  for (const auto& [box, column] : kNumbers) StoreUnlessEmpty(row[column], Text1[box]);
  const QString stored = row.Text("Ptext1");
  // Only the first character is replaced: a text that begins 011 is stored beginning 111 when the
  // second layout is chosen. An empty text takes its other nineteen characters from kNoLayouts.
  row["Ptext1"] =
      (Option3[1].Value() ? "1" : "0") + (stored.isEmpty() ? kNoLayouts : stored).mid(1);
  if (Option2.Chosen() >= 0) row["num1"] = Option2.Chosen();
  row.Update();
  // Replaced only after Update has succeeded, so the next save starts from what is stored.
  shown_ = std::move(row);
}

}  // namespace lumivar
