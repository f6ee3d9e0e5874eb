/*
 * Edits the mesh line, the strike-plate line and the highest window of one profile company at a
 * time. Choosing a company reads its row into `edited_` and unpacks the lines into the boxes; OK
 * packs the boxes back into a copy of that row. Without a row the screen shows opening values and
 * saves nothing. The strike plate is read from a stored row, and written, only where the table has
 * a column for it.
 */
#include "series_hardware/sliding_settings_screen.h"

#include "companies/company_tables.h"
#include "core/rates.h"
#include "series_hardware/packed_columns.h"

namespace lumivar {
namespace {

constexpr char kTable[] = "Syromena";
// Counted from 0, so this is the fifth column.
constexpr int kStrikePlateColumn = 4;

/// The description is not kept: it is written as code 0, which tells the readers that.
MaterialLine EmptyLine() {
  return {.description = QString(MaterialLine::kDescriptionWidth, QChar(0))};
}

}  // namespace

Form44::Form44() : Form("Form44", "~Syromena") {
  SetClientSize(8400, 6300);
  // Takes three neighbouring boxes from `first` on: code, store code, price. The enum must keep
  // them in that order for both lines.
  const auto line = [this](int first, ComboBox& currency, ComboBox& discount) {
    return Table({{"~Kodikos", Text1[first], "~Nomisma", currency},
                  {"~Apothiki", Text1[first + 1], "~Ekptosi", discount},
                  {"~Axia", Width(Text1[first + 2], 90)}});
  };
  for (const int code : {kMeshCode, kMeshStore, kPlateCode, kPlateStore})
    Text1[code].SetMaxLength(20);
  Frame1[0].Lay(line(kMeshCode, Combo1, Combo2));
  Frame1[1].Lay(line(kPlateCode, Combo4, Combo5));
  Frame2.Lay(Row({Label3, Width(Text1[kHeight], 70), Stretch()}));
  // The same captions stand in both lines.
  mesh_.NameByPlace(Translate("mesh"));
  plate_.NameByPlace(Translate("strike plate"));
  Text1[kHeight].SetText("0");
  Lay(Column({
      Row({Label1, Grow(Combo3)}),
      Frame1[0],
      Frame1[1],
      Frame2,
      Stretch(),
      Row({Command3, Stretch(), ReturnB}),
  }));

  Combo3.Click += [this] { LoadSlidingSettings(); };
  Command3.Click += [this] { SaveSlidingSettings(); };
  ReturnB.Click += [this] { Unload(); };
}

void Form44::OnLoad() {
  TranslateForm(*this);
  Move(0, 0);
  // The rates are filled in before the companies, so that they are there to choose from when a
  // company's settings are shown.
  FillRateCombo(Combo1, RateKind::kCurrencies);
  FillRateCombo(Combo4, RateKind::kCurrencies);
  FillRateCombo(Combo2, RateKind::kDiscounts);
  FillRateCombo(Combo5, RateKind::kDiscounts);
  LoadSlidingCompanies();
}

void Form44::LoadSlidingCompanies() {
  Combo3.Clear();
  for (const CompanyEntry& company :
       LoadCompanyList(CatalogueKind::kProfiles, Companies::kEnabledAndNamed)) {
    // Mid counts from 1, so company 5 is looked up at the fifth character. An ID beyond the end of
    // the mask gives an empty text and is left out.
    if (Mid(company_mask_, company.id, 1) == "1") Combo3.AddItem(company.name, company.id);
  }
  Combo3.SetListIndex(0);
}

// False until a row is loaded. The column count is tested before the column is touched, and the
// name is compared without regard to case.
bool Form44::HasStrikePlate() const {
  return edited_ && edited_->ColumnCount() > kStrikePlateColumn &&
         UCase(edited_->ColumnAt(kStrikePlateColumn).name) == "TEMP01";
}

void Form44::LoadSlidingSettings() {
  edited_ = MainConnection().Find(kTable, Combo3.SelectedData());
  // A line that is not there, or too short to be one, shows the opening values, so that nothing
  // of the company shown before seems to be this one's.
  const auto show = [](const ItemLineBoxes& boxes, StoredChoice& currency, StoredChoice& discount,
                       const QString& packed) {
    const MaterialLine line = UnpackMaterialLine(packed);
    boxes.Show(line);
    currency.Show(line.currency);
    discount.Show(line.discount);
    // Tested on the packed text, since the unpacked line no longer tells whether it was whole.
    if (Len(packed) < MaterialLine::kLength) {
      currency.Forget();
      discount.Forget();
    }
  };
  // The new record only lends its opening values: it is not stored, and `edited_` stays empty.
  const Record row = edited_.value_or(MainConnection().AddNew(kTable));
  show(mesh_, mesh_currency_, mesh_discount_, FieldText(row["PaniString"]));
  if (!edited_ || HasStrikePlate()) {
    show(plate_, plate_currency_, plate_discount_, FieldText(row[kStrikePlateColumn]));
  }
  Text1[kHeight].SetText(NumberText(row.Integer("MaxParathyro")));
}

void Form44::SaveSlidingSettings() {
  if (!edited_) return;
  const auto pack = [](const ItemLineBoxes& boxes, const StoredChoice& currency,
                       const StoredChoice& discount) {
    // An empty price stops the save, as letters do.
    MaterialLine line = boxes.Read(EmptyLine(), ItemLineBoxes::EmptyPrice::kRefused);
    line.currency = currency.Id();
    line.discount = discount.Id();
    return boxes.Pack(line);
  };
  // The work is done on a copy. If a price of either line is refused, or the update fails,
  // `edited_` still holds the row as it was read.
  Record row = *edited_;
  row["PaniString"].AssignPacked(pack(mesh_, mesh_currency_, mesh_discount_), SlidingSettingLine());
  if (HasStrikePlate()) {
    row[kStrikePlateColumn].AssignPacked(pack(plate_, plate_currency_, plate_discount_),
                                         SlidingSettingLine());
  }
  Store(row["MaxParathyro"], Text1[kHeight]);
  row.Update();
  edited_ = std::move(row);
}

}  // namespace lumivar
