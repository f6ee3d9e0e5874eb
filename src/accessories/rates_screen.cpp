#include "accessories/rates_screen.h"

namespace lumivar {
namespace {

constexpr int kGridRows = 100;   // the heading and as many rows as two digits can name
constexpr int kStartingRow = 2;  // the first row is the euro, or no discount, and seldom changes

}  // namespace

Form11::Form11() : Form("Form11", "~Ekptoseis") {
  SetSize(6390, 7785);
  Text1[kSymbol].SetMaxLength(3);
  Text1[kDescription].SetMaxLength(50);
  Text1[kValue].SetMaxLength(10);

  Frame1.Lay(Column({
      Table({{Label1[kSymbol], Width(Text1[kSymbol], 60)},
             {Label1[kDescription], Text1[kDescription]},
             {Label1[kValue], Width(Text1[kValue], 110)}}),
      Stretch(),
      Row({Command6, Command3, Stretch(), Command2}),
  }));
  Frame1.SetVisible(false);
  Lay(Stack({Column({MSFlexGrid1, Row({Command1, Stretch(), ReturnB})}), Frame1}));

  MSFlexGrid1.DblClick += [this] { OpenEditor(); };
  Command1.Click += [this] { OpenEditor(); };
  Command6.Click += [this] {
    ApplyRateEdit();
    Frame1.SetVisible(false);
  };
  Command3.Click += [this] { ApplyRateEdit(); };
  Command2.Click += [this] { Frame1.SetVisible(false); };
  ReturnB.Click += [this] { Leave(); };
}

void Form11::OnLoad() {
  CenterForm(*window(), *this);
  TranslateForm(*this);
  // The currencies are not to be edited under the title "Discounts".
  if (kind_ == RateKind::kCurrencies) SetCaption(Translate("Nomismata"));
  SetupRateGridHeaders();
  FillRateGrid();
}

void Form11::SetupRateGridHeaders() {
  const bool currencies = kind_ == RateKind::kCurrencies;
  const QString value_heading = currencies ? Translate("Isotimia") : Translate("Ekptosi");
  MSFlexGrid1.SetColumn(kIdColumn, "No", 765);
  MSFlexGrid1.SetColumn(kSymbolColumn, Translate("Sym."), 825);
  MSFlexGrid1.SetColumn(kDescriptionColumn, Translate("Perigrafi"), 2850);
  MSFlexGrid1.SetColumn(kValueColumn, value_heading, 1095, Qt::AlignRight);
  MSFlexGrid1.StretchColumn(kDescriptionColumn);
  if (currencies) Label1[kValue].SetCaption(value_heading);
}

void Form11::FillRateGrid() {
  std::vector<QStringList> rows;
  for (const Record& rate : MainConnection().Open(Query(RateTableName(kind_)))) {
    rows.push_back({Format(rate.Id(), "00"), rate.Text("Symbolo"), rate.Text("Perirafi"),
                    Format(rate.Number("Isotimia"), "0.00")});
  }
  MSFlexGrid1.SetDataRows(std::move(rows));
  MSFlexGrid1.SetRows(kGridRows);
  MSFlexGrid1.SelectRow(kStartingRow);
}

void Form11::OpenEditor() {
  if (SelectedId() == 0) return;
  edited_ = MainConnection().Get(RateTableName(kind_), SelectedId());
  Text1[kSymbol].SetText(edited_->Text("Symbolo"));
  Text1[kDescription].SetText(edited_->Text("Perirafi"));
  // Not from the grid, whose two decimals would turn a rate of 1,0837 into 1,08.
  Text1[kValue].SetText(NumberText(edited_->Number("Isotimia")));
  Frame1.SetVisible(true);
  Text1[kSymbol].SetFocus();
}

void Form11::SaveRateRow() {
  Record rate = *edited_;
  Store(rate["Symbolo"], Text1[kSymbol]);
  Store(rate["Perirafi"], Text1[kDescription]);
  // An emptied box keeps the stored value: a rate of 0 would make every price in it nothing.
  StoreUnlessEmpty(rate["Isotimia"], Text1[kValue]);
  rate.Update();
  edited_ = std::move(rate);
}

void Form11::ApplyRateEdit() {
  SaveRateRow();
  const int row = MSFlexGrid1.CurrentRow();
  MSFlexGrid1.SetText(row, kSymbolColumn, Text1[kSymbol].Text());
  MSFlexGrid1.SetText(row, kDescriptionColumn, Text1[kDescription].Text());
  MSFlexGrid1.SetText(row, kValueColumn, Format(edited_->Number("Isotimia"), "0.00"));
}

void Form11::Leave() {
  Unload();  // first, so that a database that cannot be read does not keep the user here
  LoadRateTables();
}

int Form11::SelectedId() const {
  return ParseInteger(MSFlexGrid1.Text(MSFlexGrid1.CurrentRow(), kIdColumn)).value_or(0);
}

}  // namespace lumivar
