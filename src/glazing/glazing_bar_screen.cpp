#include "glazing/glazing_bar_screen.h"

#include "accessories/accessory_category.h"
#include "platform/forms/waiting.h"

namespace lumivar {
namespace {

constexpr char kTable[] = "Kaitia";

struct DimensionColumn {
  int box;
  const char* column;
  const char* caption;
};

constexpr DimensionColumn kDimensionColumns[] = {
    {0, "Paxos", "Paxos"},
    {1, "EnosiSolinaki", "Enosi me solinaki"},
    {2, "EnosiKaiti", "Enosi me kaiti"},
    {3, "ApostasiSolinaki", "Apostasi apo solinaki"},
    {4, "ApostasiKaiti", "Apostasi apo 1o kaiti"},
    {5, "Plai", "Plai"},
    {6, "Romvos", "Romvos"},
};

/// A box that holds no number leaves its column as it was.
void StoreIfNumber(Field field, const TextBox& box) {
  if (const std::optional<double> number = ParseNumber(box.Text())) {
    field.Assign(*number, box.FieldName());
  }
}

}  // namespace

Form39::Form39() : Form("Form39", "Kaitia") {
  SetClientSize(8160, 8445);
  Text1[kName].SetMaxLength(30);
  Text1[kCode].SetMaxLength(20);
  Text1[kStoreCode].SetMaxLength(20);
  Text1[kPrice].SetMaxLength(10);
  for (const auto& [box, column, caption] : kDimensionColumns) Text2[box].SetFieldName(caption);
  Add(ve, kPrevious, "~prin", icons::kPrevious);
  Add(ve, kNext, "~meta", icons::kNext);
  for (int type = 0; type < kAssemblyTypes; ++type) {
    Add(Frame3, type, "glazing-bars/type-" + NumberText(type + 1), 120);
  }
  Label2.SetForeColor(colours::kMuted);

  Frame2.Lay(LayAssembly());
  Frame2.SetVisible(false);
  const Item general = Column({
      Row({Stretch(), Label2}),
      Table({{"~Perigrafi", Text1[kName]},
             {"~Kodikos", Width(Text1[kCode], 200)},
             {"~Apothiki", Width(Text1[kStoreCode], 200)},
             {"~Axia", Width(Text1[kPrice], 100)}}),
      Check1,
      Gap(12),
      Row({ve[kPrevious], ve[kNext], Stretch()}),
      Stretch(),
  });
  Frame1.Lay(Column({
      Grow(Stack({general, Frame2})),
      Row({Command6, Command3, Command4, Stretch(), Command2}),
  }));
  Frame1.SetVisible(false);
  Command4.SetVisible(false);
  Lay(Stack({Column({Grow(MSFlexGrid1), Row({Command1, Stretch(), ReturnB})}), Frame1}));

  MSFlexGrid1.DblClick += [this] { LoadGlazingBar(); };
  Command1.Click += [this] { LoadGlazingBar(); };
  ReturnB.Click += [this] { Unload(); };
  Check1.Click += [this] { Command4.SetVisible(Check1.Ticked()); };
  Command4.Click += [this] { Frame2.SetVisible(!Frame2.Visible()); };
  Combo1.Click += [this] { ShowDiagram(); };
  ve.On(&CommandButton::Click, [this](int index) { Step(index == kPrevious ? -1 : 1); });
  Command3.Click += [this] { SaveGlazingBar(); };
  Command6.Click += [this] {
    SaveGlazingBar();
    Frame1.SetVisible(false);
  };
  Command2.Click += [this] { Frame1.SetVisible(false); };
}

Item Form39::LayAssembly() {
  const auto box = [this](int index) { return Width(Text2[index], 90); };
  Items diagrams;
  for (auto& [type, diagram] : Frame3) diagrams.emplace_back(diagram);
  return Column({
      Table({{"Synarmologisi", Width(Combo1, 150), "Enosi me kaiti", box(kJointWithBar)},
             {"Stavros", Combo2, "Apostasi apo 1o kaiti", box(kDistanceFromBar)},
             {"Enosi", Combo3, "Romvos", box(kRhombus)}}),
      Gap(18),
      Row({Table({{"Paxos", box(kThickness)},
                  {"Enosi me solinaki", box(kJointWithTube)},
                  {"Apostasi apo solinaki", box(kDistanceFromTube)},
                  {"Plai", box(kSide)}}),
           Stretch(), Aligned(Stack(diagrams), Qt::AlignBottom)}),
      Stretch(),
  });
}

void Form39::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  PrepareGlazingBarScreen();
  LoadGlazingBarList();
}

void Form39::PrepareGlazingBarScreen() {
  MSFlexGrid1.SetColumn(kIdColumn, "No", 765);
  MSFlexGrid1.SetColumn(kNameColumn, Translate("Perigrafi"), 2800);
  MSFlexGrid1.SetColumn(kCodeColumn, Translate("Kodikos"), 1800);
  MSFlexGrid1.SetColumn(kPriceColumn, Translate("Axia"), 1095, Qt::AlignRight);
  MSFlexGrid1.StretchColumn(kNameColumn);
  MSFlexGrid1.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int type = 1; type <= kAssemblyTypes; ++type) {
    Combo1.AddItem(Translate("Typos") + ' ' + NumberText(type), type - 1);
  }
  Combo1.SetListIndex(0);
}

void Form39::LoadGlazingBarList() {
  std::vector<QStringList> rows;
  for (const Record& bar :
       MainConnection().Open(Query(kTable).Columns({"onoma", "Kodikos", "Axia"}))) {
    rows.push_back({Format(bar.Id(), "00"), bar.Text("onoma"), bar.Text("Kodikos"),
                    FormatField(bar["Axia"], "0.0")});
  }
  MSFlexGrid1.SetDataRows(std::move(rows));
  MSFlexGrid1.SelectRow(1);
  FillAccessoryList(Combo2, static_cast<int>(AccessoryCategory::kGlazingBarConnections));
  FillAccessoryList(Combo3, static_cast<int>(AccessoryCategory::kGlazingBarJoints));
}

void Form39::FillAccessoryList(ComboBox& combo, int category) {
  combo.Clear();
  combo.AddItem(Translate("Oxi"), 0);
  const Query accessories = Query("DIAFORA").Columns({"Kodikos"}).Where("Eidos = ?", category);
  for (const Record& accessory : MainConnection().Open(accessories)) {
    combo.AddItem(accessory.Text("Kodikos"), accessory.Id());
  }
  combo.SetListIndex(0);
}

int Form39::SelectedId() const {
  if (MSFlexGrid1.CurrentRow() < 1) return 0;
  return ParseInteger(MSFlexGrid1.Text(MSFlexGrid1.CurrentRow(), kIdColumn)).value_or(0);
}

void Form39::LoadGlazingBar() {
  const int id = SelectedId();
  if (id == 0) return;
  try {
    edited_ = MainConnection().Get(kTable, id);
  } catch (const Error&) {
    edited_.reset();
    Frame1.SetVisible(false);  // it may be open on the bar before, which it no longer shows
    throw;
  }
  const Record& bar = *edited_;
  Label2.SetCaption(MSFlexGrid1.Text(MSFlexGrid1.CurrentRow(), kIdColumn));
  Text1[kName].SetText(bar.Text("onoma"));
  Text1[kCode].SetText(bar.Text("Kodikos"));
  Text1[kStoreCode].SetText(bar.Text("Store"));
  Text1[kPrice].SetText(NumberText(SafeSingle(bar["Axia"])));
  Check1.SetValue(BoolToBit(bar.Flag("Kataskevi")));
  if (!Check1.Ticked()) Frame2.SetVisible(false);
  // A type that is not offered shows the first, which is what a save would then store.
  const int type = bar.Integer("Eidos");
  Combo1.SetListIndex(type >= 0 && type < kAssemblyTypes ? type : 0);
  for (const auto& [box, column, caption] : kDimensionColumns) {
    Text2[box].SetText(NumberText(SafeSingle(bar[column])));
  }
  SelectByItemData(Combo2, bar["Stavros"]);
  SelectByItemData(Combo3, bar["Enosi"]);
  Frame1.SetVisible(true);
  Text1[kName].SetFocus();
}

void Form39::SaveGlazingBar() {
  if (!edited_) return;
  Record bar = *edited_;
  Store(bar["onoma"], Text1[kName]);
  Store(bar["Kodikos"], Text1[kCode]);
  Store(bar["Store"], Text1[kStoreCode]);
  StoreIfNumber(bar["Axia"], Text1[kPrice]);
  bar["Kataskevi"] = Check1.Ticked();
  bar["Eidos"] = Combo1.ListIndex();
  for (const auto& [box, column, caption] : kDimensionColumns)
    StoreIfNumber(bar[column], Text2[box]);
  bar["Stavros"] = Combo2.SelectedData();
  bar["Enosi"] = Combo3.SelectedData();
  bar.Update();
  edited_ = bar;

  const QString id = Format(bar.Id(), "00");
  for (int row = 1; row < MSFlexGrid1.Rows(); ++row) {
    if (MSFlexGrid1.Text(row, kIdColumn) != id) continue;
    MSFlexGrid1.SetText(row, kNameColumn, bar.Text("onoma"));
    MSFlexGrid1.SetText(row, kCodeColumn, bar.Text("Kodikos"));
    MSFlexGrid1.SetText(row, kPriceColumn, FormatField(bar["Axia"], "0.000"));
  }
}

void Form39::ShowDiagram() {
  for (auto& [type, diagram] : Frame3) diagram.SetVisible(type == Combo1.ListIndex());
}

void Form39::Step(int direction) {
  const int row = MSFlexGrid1.CurrentRow() + direction;
  if (MSFlexGrid1.CurrentRow() < 1 || row < 1 || row >= MSFlexGrid1.Rows()) return;
  const WaitCursor hourglass;
  MSFlexGrid1.SelectRow(row);
  LoadGlazingBar();
}

}  // namespace lumivar
