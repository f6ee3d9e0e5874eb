/*
 * Lets the user pick a company and a series, then edit the option, the two dimension values and
 * the sash values stored for that pair. Choosing a company refills the series list, and choosing a
 * series refills the boxes, so loading the companies sets off the whole chain. Option and
 * dimensions go into the company's row, held in edited_ between showing and saving; the sash
 * values go into a separate file.
 */
#include "series_hardware/folding_door_screen.h"

#include "companies/company_tables.h"

namespace lumivar {
namespace {

constexpr char kTable[] = "PROM_ROL";

/// The sash groupings in the order of the file: sashes in all, and how they split in two.
struct SashGrouping {
  int sashes;
  int first;
};
// The sashes add up to 58, which is kSashValues and the number of Text2 boxes. The order decides
// where each value stands in the file, so moving a row would give stored values to other sashes.
constexpr SashGrouping kSashGroupings[] = {{3, 3}, {3, 2}, {4, 3}, {5, 5}, {5, 4}, {5, 3},
                                           {6, 5}, {6, 3}, {7, 7}, {7, 6}, {7, 4}};

}  // namespace

Form45::Form45() : Form("Form45", "Epiloges fysounas") {
  SetClientSize(7800, 6900);
  LayOutSashValues();
  Frame1.SetVisible(false);
  for (auto& [index, box] : Text1) box.setAlignment(Qt::AlignRight);
  Lay(Column({
      Table({{Label1[kCompany], Grow(Combo1[kCompany])}, {Label1[kSeries], Combo1[kSeries]}}),
      Stack({
          Row({Image1,
               Tight(Column(
                   {Gap(2), Option1[0], Stretch(), Option1[1], Stretch(), Option1[2], Gap(16)})),
               Gap(30),
               Column(
                   {Table({{Label1[kA], Width(Text1[0], 70)}, {Label1[kB], Width(Text1[1], 70)}}),
                    Stretch()}),
               Stretch()}),
          Aligned(Frame1, Qt::AlignTop | Qt::AlignHCenter),
      }),
      Stretch(),
      Row({Command1, Gap(12), Command3, Stretch(), ReturnB}),
  }));
  Option1[0].SetValue(true);

  Combo1[kCompany].Click += [this] { LoadFoldingSeries(); };
  Combo1[kSeries].Click += [this] { ShowFoldingOptions(); };
  Command1.Click += [this] { Frame1.SetVisible(!Frame1.Visible()); };
  Command3.Click += [this] { SaveFoldingOptions(); };
  ReturnB.Click += [this] { Unload(); };
}

void Form45::LayOutSashValues() {
  // Places in twips, as the suite's other programs show the same table; the boxes are a pixel
  // narrower than there, where they overlapped by one.
  int box = 0;
  // The box index runs on from one grouping to the next: the third grouping, with 4 sashes, uses
  // boxes 6 to 9 at top 1200.
  for (int grouping = 0; grouping < kGroupings; ++grouping) {
    const auto [sashes, first] = kSashGroupings[grouping];
    const int top = 480 + 360 * grouping;
    Label2[grouping].SetCaption(QString("%1 : %2 - %3").arg(sashes).arg(first).arg(sashes - first));
    Label2[grouping].Place(360, top, 900, 255);
    for (int sash = 1; sash <= sashes; ++sash, ++box) {
      TextBox& value = Text2[box];
      value.setAlignment(Qt::AlignCenter);
      value.Place(1320 + 480 * (sash - 1), top, 465, 255);
      value.SetFieldName(NameInPlace(Label2[grouping].Caption(), QString::number(sash)));
    }
  }
  // At 15 twips to the pixel this is 336 by 304 pixels, with room for seven boxes, the most a
  // grouping has.
  Frame1.setMinimumSize(1320 / 15 + 7 * 32 + 24, (480 + 360 * kGroupings) / 15 + 8);
}

void Form45::OnLoad() {
  TranslateForm(*this);
  Move(0, 0);
  LoadFoldingCompanies();
}

void Form45::LoadFoldingCompanies() {
  FillCompanyList(Combo1[kCompany], CatalogueKind::kProfiles, Companies::kEnabledAndNamed);
  Combo1[kCompany].SetListIndex(0);
}

void Form45::LoadFoldingSeries() {
  ComboBox& series = Combo1[kSeries];
  series.Clear();
  for (const NumberedSeries& each : LoadSeries(
           CatalogueKind::kProfiles, Combo1[kCompany].SelectedData(), ShortRecords::kAsStored)) {
    // The series number is kept as item data, so leaving out nameless series does not shift the
    // positions used in the stored texts.
    if (!each.name.isEmpty()) series.AddItem(each.name, each.number);
  }
  series.SetListIndex(0);
  // An empty list selects nothing, and without this call the boxes would keep the values of the
  // previous company.
  if (!series.HasSelection()) ShowFoldingOptions();
}

void Form45::ShowSashValues(const SashValues& values) {
  for (auto& [index, box] : Text2) box.SetText(NumberText(values[index]));
}

void Form45::ShowFoldingOptions() {
  const int company = Combo1[kCompany].SelectedData();
  const int series = Combo1[kSeries].SelectedData();
  edited_ = Combo1[kSeries].HasSelection() ? MainConnection().Find(kTable, company) : std::nullopt;
  // A company without a row shows the fields of a fresh record, which stays out of edited_ and so
  // is not saved.
  const Record row = edited_.value_or(MainConnection().AddNew(kTable));

  const std::optional<int> option =
      FoldingOptionDigits::Read(FieldText(row["Etairia"])).Option(series);
  // When no option could be read, no index matches and all the buttons are off.
  for (auto& [index, button] : Option1) button.SetValue(option == index);
  const FoldingDimensionValues values = FoldingDimensionValues::Read(FieldText(row["DataEt"]));
  Text1[0].SetText(NumberText(values.A(series)));
  Text1[1].SetText(NumberText(values.B(series)));

  // A series without its file has no values yet: they show as 0, not as the last series' ones.
  const auto stored =
      Combo1[kSeries].HasSelection() ? ReadSashValues(company, series) : std::nullopt;
  for (auto& [index, box] : Text2) {
    // Gives 0 without a file, the number read, or an empty box where the line ended early.
    const std::optional<int> value = stored ? stored->at(index) : 0;
    box.SetText(value ? NumberText(*value) : QString());
  }
}

void Form45::SaveFoldingOptions() {
  if (!Combo1[kSeries].HasSelection()) return;
  const int company = Combo1[kCompany].SelectedData();
  const int series = Combo1[kSeries].SelectedData();

  // Everything is checked before anything is written.
  std::optional<Record> row = edited_;
  if (row) {
    const int option = std::max(Option1.Chosen(), 0);
    (*row)["Etairia"] =
        FoldingOptionDigits::Read(FieldText((*row)["Etairia"])).With(series, option);
    (*row)["DataEt"] = FoldingDimensionValues::Read(FieldText((*row)["DataEt"]))
                           .With(series, Text1[0].NumberUnlessEmpty().value_or(0),
                                 Text1[1].NumberUnlessEmpty().value_or(0), Text1[0].FieldName(),
                                 Text1[1].FieldName());
  }
  SashValues values{};
  std::array<QString, kSashValues> fields;
  int sum = 0;
  for (auto& [index, box] : Text2) {
    values[index] = box.IntegerUnlessEmpty().value_or(0);
    fields[index] = box.FieldName();
    sum += values[index];
  }
  // Negative values are refused here, so past this line a sum of 0 means that each value is 0.
  const QString line = PackSashValues(values, fields);

  if (row) {
    row->Update();
    edited_ = std::move(row);
  }
  WriteSashValues(company, series, line, sum == 0);
}

}  // namespace lumivar
