#include "louvred_shutters/hinges_screen.h"

#include "louvred_shutters/hinge_formats.h"
#include "mechanisms/mechanism_formats.h"

namespace lumivar {
namespace {

constexpr char kTable[] = "Pantz_Maskoula";

/// The choices of the height and seating filters; the others are the suitabilities of a hinge.
enum { kAny, kFirstKind, kSecondKind };

}  // namespace

HingeEditor::HingeEditor(TypeQuantityGrid& grid) : ShutterItemEditor(kTable, grid) {
  for (const int box : {kCode2, kStoreCode2, kCode3, kStoreCode3}) Add(Text1, box).SetMaxLength(20);
  for (const int box : {kPrice2, kPrice3}) Add(Text1, box, "0", 12);
  // The three lines have the same captions: a message names the line too.
  const std::array<std::array<int, 3>, 3> lines = {{{kCode, kStoreCode, kPrice},
                                                    {kCode2, kStoreCode2, kPrice2},
                                                    {kCode3, kStoreCode3, kPrice3}}};
  for (int line = 0; line < 3; ++line) {
    for (int column = 0; const char* caption : {"~Kodikos", "~Apothiki", "~Axia"}) {
      Text1[lines[line][column++]].SetFieldName(NameInRow(caption, line + 1));
    }
  }
  Text2.SetFieldName("+ temaxia");
  for (auto& [index, value] : Text4) {
    value.SetFieldName("+ temaxia " + QString::number(index + 1));
    value.setAlignment(Qt::AlignCenter);
  }
  Text2.setAlignment(Qt::AlignCenter);

  Frame4[0].Lay(Column({
      Row({"~Perigrafi", Text1[kDescription]}),
      Table({{"C", "~Kodikos", "~Apothiki", "~Axia"},
             {"1", Text1[kCode], Text1[kStoreCode], Width(Text1[kPrice], 90)},
             {"2", Text1[kCode2], Text1[kStoreCode2], Width(Text1[kPrice2], 90)},
             {"3", Text1[kCode3], Text1[kStoreCode3], Width(Text1[kPrice3], 90)}}),
      Row({"~Nomisma", Width(Combo2[kCurrency], 80), Gap(16), "~Ekptosi",
           Width(Combo2[kDiscount], 80), Stretch()}),
  }));
  Items extra = {Width(Text2, 36), "temaxia"};
  for (auto& [index, value] : Text4) extra.push_back(Width(value, 36));
  extra.push_back(Stretch());
  // A type without a name has no caption, and so a lower box: as high as the named ones, the two
  // columns keep to the same lines.
  const int captioned = Check2[kWindow].sizeHint().height();
  Items lampas_types[2];
  for (const auto& [index, type] : Check1) {
    lampas_types[index < 3 ? 0 : 1].push_back(Height(type, captioned));
  }
  Frame5[0].Lay(Table({
      {Aligned("~Lampas", Qt::AlignTop),
       Row({Tight(Column(lampas_types[0])), Tight(Column(lampas_types[1])), Stretch()})},
      {"~Ypsos", Row({Check2[kWindow], Check2[kBalconyDoor], Stretch()})},
      {"+", Row(extra)},
      {"~Patima fyllou", Row({Check3[kRebated], Check3[kFlush], Stretch()})},
  }));
  Lay(Column({Frame4[0], Row({Grow(Frame2), Grow(Frame5[0])}), Stretch(), Buttons()}));
}

void HingeEditor::NameLampasTypes(const QStringList& names) {
  for (auto& [index, type] : Check1) type.SetCaption(names.value(index));
}

void HingeEditor::NameSuitabilities(const QStringList& heights, const QStringList& seatings) {
  Check2[kWindow].SetCaption(heights.value(kFirstKind));
  Check2[kBalconyDoor].SetCaption(heights.value(kSecondKind));
  Check3[kRebated].SetCaption(seatings.value(kFirstKind));
  Check3[kFlush].SetCaption(seatings.value(kSecondKind));
}

void HingeEditor::Show(const Record& record) {
  ShutterItemEditor::Show(record);
  for (const auto& [box, column] : {std::pair{kCode2, "Kodikos2"},
                                    {kStoreCode2, "Store2"},
                                    {kCode3, "Kodikos3"},
                                    {kStoreCode3, "Store3"}}) {
    Text1[box].SetText(record.Text(column));
  }
  Text1[kPrice2].SetText(NumberText(record.Number("Axia2")));
  Text1[kPrice3].SetText(NumberText(record.Number("Axia3")));
  Text2.SetText(NumberText(record.Integer("SynTemPorta")));
  const HingeValues values = UnpackHingeValues(record.RawText("Text01"));
  for (auto& [index, value] : Text4) value.SetText(NumberText(values[index]));
  const LampasMask lampas = UnpackLampasMask(record.RawText("LAMPAS"));
  for (auto& [index, type] : Check1) type.SetValue(BoolToBit(lampas[index]));
  Check2[kWindow].SetValue(BoolToBit(record.Integer("ParathiroOK") == 1));
  Check2[kBalconyDoor].SetValue(BoolToBit(record.Integer("PortaOK") == 1));
  Check3[kRebated].SetValue(BoolToBit(record.Integer("PatimaOK") == 1));
  Check3[kFlush].SetValue(BoolToBit(record.Integer("ProsopoOK") == 1));
}

void HingeEditor::StoreIn(Record& record) const {
  ShutterItemEditor::StoreIn(record);
  for (const auto& [box, column] : {std::pair{kCode2, "Kodikos2"},
                                    {kStoreCode2, "Store2"},
                                    {kCode3, "Kodikos3"},
                                    {kStoreCode3, "Store3"}}) {
    Store(record[column], Text1[box]);
  }
  StorePrice(record, "Axia2", Text1[kPrice2]);
  StorePrice(record, "Axia3", Text1[kPrice3]);
  StoreUnlessEmpty(record["SynTemPorta"], Text2);

  HingeValues values;
  std::array<QString, 5> names;
  for (const auto& [index, value] : Text4) {
    // A box that holds no number has always stored 0.
    values[index] = RoundToEven(ParseNumber(value.Text()).value_or(0)).value_or(0);
    names[index] = value.FieldName();
  }
  record["Text01"] = PackHingeValues(values, names);
  LampasMask lampas;
  for (const auto& [index, type] : Check1) lampas[index] = BitToBool(type.Value());
  record["LAMPAS"] = PackLampasMask(lampas);
  record["ParathiroOK"] = BitToBool(Check2[kWindow].Value());
  record["PortaOK"] = BitToBool(Check2[kBalconyDoor].Value());
  record["PatimaOK"] = BitToBool(Check3[kRebated].Value());
  record["ProsopoOK"] = BitToBool(Check3[kFlush].Value());
}

Form34::Form34() : Form("Form34", "~Diaxeirisi maskoula pantzouriou") {
  Lay(Stack({
      Column({
          Row({Label1[kCompany], Width(Combo1[kCompany], 240), Gap(12), Label1[kHeight],
               Width(Combo1[kHeight], 150), Gap(12), Label1[kLampas], Width(Combo1[kLampas], 150),
               Gap(12), Label1[kSeating], Width(Combo1[kSeating], 150), Stretch()}),
          MSFlexGrid1,
          Row({Command3, Command1, Command4, Stretch(), ReturnB}),
      }),
      Frame1,
  }));

  Combo1.On(&ComboBox::Click, [this](int filter) { FilterChanged(filter); });
  MSFlexGrid1.DblClick += [this] { Frame1.OpenSelected(); };
  Command3.Click += [this] { NewHinge(); };
  Command1.Click += [this] { Frame1.OpenSelected(); };
  Command4.Click += [this] { DeleteHinge(); };
  ReturnB.Click += [this] { Unload(); };
  Frame1.Saved += [this] { LoadHingeGrid(); };
}

void Form34::OnLoad() {
  Move(0, 0);
  lists_loading_ = true;
  TranslateForm(*this);
  Frame1.LoadRates();
  InitHingeScreen();
  lists_loading_ = false;
}

void Form34::InitHingeScreen() {
  Combo1[kCompany].Clear();
  const Query companies = Query("M_Etairies").Columns({"onoma", "Enable", "Kolisi1"});
  for (const Record& company : MainConnection().Open(companies)) {
    const bool supplies_hinges = UnpackProductKinds(company.RawText("Kolisi1"))[1];
    if (company.Integer("Enable") == 1 && supplies_hinges && !company.Text("onoma").isEmpty()) {
      Combo1[kCompany].AddItem(company.Text("onoma"), company.Id());
    }
  }

  TypeGridLayout layout = {.types = kLouvredShutterTypes,
                           .id_width = 700,
                           .description_width = 7000,
                           .type_width = 800,
                           .heading_height = 800};
  layout.pictograms = LoadTypePictograms("/ppic/Micro2/ptz", layout);
  MSFlexGrid1.SetUp(layout);
  Frame1.SetPictograms(layout.pictograms);

  QStringList heights, seatings;
  for (const char* key : {"Anexartita", "Parathyro", "Mpalkonoporta"}) heights << Translate(key);
  for (const char* key : {"Anexartita", "Kanoniko", "Prosopo"}) seatings << Translate(key);
  for (const auto& [filter, choices] : {std::pair{kHeight, heights}, {kSeating, seatings}}) {
    for (const QString& choice : choices) Combo1[filter].AddItem(choice);
    Combo1[filter].SetListIndex(kAny);
  }
  Frame1.NameSuitabilities(heights, seatings);
  Combo1[kCompany].SetListIndex(0);
}

void Form34::FilterChanged(int filter) {
  if (filter != kCompany && lists_loading_) return;
  // The lampas types are the company's: another company, or another filter, starts from any.
  if (filter != kLampas) LoadLampasTypes();
  LoadHingeGrid();
}

void Form34::LoadLampasTypes() {
  QStringList names;
  const std::optional<Record> company = MainConnection().Find("M_Etairies", SelectedCompany());
  for (const QString& name : UnpackCompanyNames(company ? company->RawText("AddText1") : "")) {
    if (!name.isEmpty()) names << name;
  }
  const bool loading = std::exchange(lists_loading_, true);
  ComboBox& lampas = Combo1[kLampas];
  lampas.Clear();
  lampas.AddItem(Translate("Anexartita"));
  for (const QString& name : names) lampas.AddItem(name);
  lampas.SetListIndex(kAny);
  lists_loading_ = loading;
  Frame1.NameLampasTypes(names);
}

void Form34::LoadHingeGrid() {
  Query hinges = Query(kTable).Columns({"onoma", "Domika", "LAMPAS"});
  hinges.Where("Etairia = ?", SelectedCompany());
  switch (Combo1[kHeight].ListIndex()) {
    case kFirstKind:
      hinges.Where("ParathiroOK = 1");
      break;
    case kSecondKind:
      hinges.Where("PortaOK = 1");
      break;
  }
  switch (Combo1[kSeating].ListIndex()) {
    case kFirstKind:
      hinges.Where("PatimaOK = 1");
      break;
    case kSecondKind:
      hinges.Where("ProsopoOK = 1");
      break;
  }
  const int lampas = Combo1[kLampas].ListIndex();
  std::vector<TypeQuantityGrid::Entry> entries;
  for (const Record& hinge : MainConnection().Open(hinges)) {
    if (lampas > 0 && !UnpackLampasMask(hinge.RawText("LAMPAS"))[lampas - 1]) continue;
    entries.push_back({hinge.Id(), hinge.Text("onoma"),
                       UnpackTypeQuantities(hinge.RawText("Domika"), kLouvredShutterTypes)});
  }
  MSFlexGrid1.Fill(std::move(entries));
}

void Form34::NewHinge() {
  if (!Combo1[kCompany].HasSelection()) return;  // a row of no company would be listed nowhere
  Record hinge = MainConnection().AddNew(kTable);
  hinge["Etairia"] = SelectedCompany();
  Frame1.OpenNew(std::move(hinge));
}

void Form34::DeleteHinge() {
  const int id = MSFlexGrid1.SelectedId();
  if (id == 0) return;
  if (!Confirm(Translate("Na diagrafei to epilegmeno exartima"), Translate("Prosoxi"))) return;
  MainConnection().Delete(Query(kTable).Where("ID = ?", id));
  LoadHingeGrid();
}

std::vector<std::pair<QString, int>> Form34::LoadHingeCodes() const {
  std::vector<std::pair<QString, int>> codes;
  const Query hinges = Query(kTable).Columns({"Kodikos"}).Where("Etairia = ?", SelectedCompany());
  for (const Record& hinge : MainConnection().Open(hinges)) {
    if (!hinge.Text("Kodikos").isEmpty()) codes.emplace_back(hinge.Text("Kodikos"), hinge.Id());
  }
  return codes;
}

}  // namespace lumivar
