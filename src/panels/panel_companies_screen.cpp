#include "panels/panel_companies_screen.h"

namespace lumivar {
namespace {

constexpr int kColours = 6;

QString ChargeColumn(int column) {
  // Column 7's charge has the field that colour 1's first value would have had.
  return column < 6 ? QString("XromaEpiva%1a").arg(column + 1) : QString("XromaEpiva1b");
}

QString ValueText(const Value& value) { return NumberText(SafeSingle(value)); }

}  // namespace

Form13::Form13() : Form("Form13", "~Etairies panel") {
  SetSize(11400, 8400);
  Text6.setTabChangesFocus(true);
  // The captions are single letters; the tips say what they choose.
  Option2[kAll].SetToolTipText("All companies");
  Option2[kActive].SetToolTipText("Energa");

  std::vector<Items> columns = {{"~Stiles", "~Perigrafi", "~Epivarynsi", {}}};
  for (int column = 0; column < kPriceColumns; ++column) {
    Add(Label2, column, kPriceColumnCaptions[column]);
    TextBox& name = Add(Text1, column);
    name.SetMaxLength(50);
    ComboBox& charge_kind = Add(Combo1, column);
    TextBox& charge = column < 6 ? Add(Text2, column) : Add(Text3, 0);
    charge.SetMaxLength(12);
    charge.SetFieldName(kPriceColumnCaptions[column]);
    columns.push_back({Label2[column], name, Width(charge_kind, 150), Width(charge, 80)});
  }

  Lay(Row({
      Width(Column({Row({"~Etairies", Stretch(), Option2[kAll], Option2[kActive]}), List1}), 230),
      Column({
          Row({"~Onoma", Text7, Check1}),
          Table(columns),
          Group("~Stoixeia", Text6),
          Row({Stretch(), Command3, ReturnB}),
      }),
  }));

  Option2.On(&OptionButton::Click, [this](int) { ListCompanies(); });
  List1.Click += [this] { LoadCompany(); };
  // The box's new state is saved with everything else on screen.
  Check1.MouseUp += [this](Mouse&) { SaveCompany(); };
  Combo1[0].Click += [this] { Combo1[0].SetListIndex(static_cast<int>(ChargeKind::kNone)); };
  Command3.Click += [this] { SaveCompany(); };
  ReturnB.Click += [this] { Unload(); };
}

void Form13::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  for (auto& [column, charge_kind] : Combo1) {
    charge_kind.AddItem(Translate("Epilogi"));
    charge_kind.AddItem(Translate("Prostheto") + " (+)");
    charge_kind.AddItem(Translate("Prostheto") + " (%)");
    charge_kind.SetListIndex(0);
  }
  Option2[kAll].SetValue(true);
}

void Form13::ListCompanies() {
  List1.Clear();
  shown_.reset();
  ClearCompany();
  for (const PanelCompanyEntry& company : ReadPanelCompanies(Option2[kActive].Value())) {
    List1.AddItem(company.name, company.id);
  }
  List1.SetListIndex(0);
}

void Form13::LoadCompany() {
  shown_.reset();  // a company that cannot be read must not be saved over with another's fields
  if (!List1.HasSelection()) return ClearCompany();
  const Record company = MainConnection().Get(kPanelCompanyTable, List1.SelectedData());
  Text6.SetText(company.Text("stoixeia"));
  Text7.SetText(company.Text("onoma"));
  is_pvc_ = company.Flag("PVC");
  Check1.SetValue(BoolToBit(company.Flag("Enable")));
  for (int column = 0; column < kPriceColumns; ++column) {
    const QString number = NumberText(column + 1);
    Text1[column].SetText(company.Text("Stili" + number));
    // A kind that the list does not offer would otherwise leave the one of the company before.
    const int kind = company.Integer("EidosXreosis" + number);
    Combo1[column].SetListIndex(kind >= 0 && kind < Combo1[column].ListCount() ? kind : 0);
    ChargeBox(column).SetText(ValueText(company[ChargeColumn(column)]));
  }
  for (int colour = 0; colour < kColours; ++colour) {
    const QString number = NumberText(colour + 1);
    colours_[colour] = {company.Text("Xroma" + number),
                        colour == 0 ? 0 : SafeSingle(company["XromaEpiva" + number + "b"]),
                        SafeSingle(company["XromaEpiva" + number + "c"])};
  }
  shown_ = company;
}

void Form13::ClearCompany() {
  Text7.SetText({});
  Text6.SetText({});
  Check1.SetValue(0);
  for (int column = 0; column < kPriceColumns; ++column) {
    Text1[column].SetText({});
    Combo1[column].SetListIndex(0);
    ChargeBox(column).SetText("0");
  }
}

void Form13::SaveCompany() {
  if (!shown_) return;
  // A company without a name is listed nowhere, here included, and could never be named again.
  if (Trim(Text7.Text()).isEmpty()) throw Error("Give the company a name.");
  Record company = *shown_;
  company["stoixeia"].Assign(Trim(Text6.Text()), Text6.FieldName());
  Store(company["onoma"], Text7);
  company["PVC"] = is_pvc_;
  company["Enable"] = Check1.Ticked();
  for (int column = 0; column < kPriceColumns; ++column) {
    const QString number = NumberText(column + 1);
    Store(company["Stili" + number], Text1[column]);
    // The base column is never charged, whatever the list shows.
    company["EidosXreosis" + number] = column == 0 ? 0 : std::max(Combo1[column].ListIndex(), 0);
    StoreEmptyAsZero(company[ChargeColumn(column)], ChargeBox(column));
  }
  for (int colour = 0; colour < kColours; ++colour) {
    const QString number = NumberText(colour + 1);
    company["Xroma" + number] = Trim(colours_[colour].name);
    if (colour > 0) company["XromaEpiva" + number + "b"] = colours_[colour].first_value;
    company["XromaEpiva" + number + "c"] = colours_[colour].second_value;
  }
  company.Update();
  shown_ = std::move(company);
}

}  // namespace lumivar
