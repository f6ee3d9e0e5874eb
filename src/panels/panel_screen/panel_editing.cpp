#include "panels/panel_screen/panel_screen.h"
#include "platform/forms/waiting.h"

namespace lumivar {
namespace {

constexpr std::array<std::pair<int, const char*>, 6> kNumberColumns = {{
    {2, "Paxos"},  // Text1(2): thickness
    {8, "Axia"},   // Text1(8): the U value
    {4, "Platos"},
    {5, "Ypsos"},
    {6, "PlatosMin"},
    {7, "YpsosMin"},
}};

/// A value that was never stored shows the first entry, which the save then stores.
void ShowStored(StoredChoice& choice, ComboBox& combo, const Value& value) {
  if (!value.IsNull()) return choice.Show(value.ToInteger());
  combo.SetListIndex(0);
  choice.Forget();
}

}  // namespace

void Form14::LoadPanel() {
  const int id = IdInRow(MSFlexGrid1.CurrentRow());
  if (id == 0) return;
  NewPanelMode = false;
  try {
    edited_ = MainConnection().Get(kPanelTable, id);
  } catch (const Error&) {
    CloseEditFrame();  // it may be open on the panel before, which must not be saved over
    throw;
  }
  ShowPanel(*edited_);
  OpenEditFrame(/*new_panel=*/false);
}

void Form14::StepPanel(int step) {
  const int row = MSFlexGrid1.CurrentRow() + step;
  if (IdInRow(row) == 0) return;
  const WaitCursor hourglass;
  MSFlexGrid1.SelectRow(row);
  LoadPanel();
}

void Form14::ShowPanel(const Record& panel) {
  Text1[kCode].SetText(panel.Text("Kodikos"));
  Text1[kDescription].SetText(panel.Text("Perirafi"));
  for (const auto& [box, column] : kNumberColumns) {
    Text1[box].SetText(NumberText(SafeSingle(panel[column])));
  }

  const int default_row = panel.Integer("Proepilogi");
  const bool offered = default_row >= 0 && default_row < kVariantRows;
  for (auto& [row, option] : Option1) option.SetValue(offered && row == default_row);
  default_row_not_offered_ = offered ? std::nullopt : std::optional(default_row);
  ShowStored(kind_choice_, Combo2, panel["Eidos"]);

  PackedVariantRows packed;
  for (const QString& column : VariantColumns()) packed[column] = panel.RawText(column);
  const PanelVariantRows rows = UnpackVariantRows(packed);
  List1.clear();
  for (int row = 0; row < kVariantRows; ++row) {
    Text2[row].SetText(rows[row].description);
    Text10[row].SetText(rows[row].code);
    Text10[kVariantRows + row].SetText(rows[row].store_code);
    for (int set = 0; set < kPriceSets; ++set) {
      for (int column = 0; column < kPriceColumns; ++column) {
        SetPriceText(set, column, row, NumberText(rows[row].prices[set][column]));
        if (set > 0 || column >= kShownPriceColumns) {
          unshown_prices_[set][column][row].read = rows[row].read_prices[set][column];
        }
      }
    }
    if (!rows[row].description.isEmpty()) List1.emplace_back(rows[row].description, row);
  }
  if (List1.empty()) List1.emplace_back("***Basic***", 0);

  if (InSlatMode()) {
    ShowStored(slat_profile_choice_, Combo5, panel["NomID"]);
    const int direction = panel.Integer("EkpID1");
    const bool known = direction == kHorizontal || direction == kVertical;
    for (auto& [index, option] : Option2) option.SetValue(known && index == direction);
    direction_not_offered_ = known ? std::nullopt : std::optional(direction);
  } else {
    // None at all, as the price-list import leaves them, takes the first entry, which the save
    // stores; one no longer offered is kept.
    rate_choices_[kCurrency]->ShowRate(panel.Integer("NomID"));
    rate_choices_[kColouredDiscount]->ShowRate(panel.Integer("EkpID1"));
    rate_choices_[kWhiteDiscount]->ShowRate(panel.Integer("EkpID2"));
  }
  Label2.SetCaption(Format(panel.Id(), "000"));
  Frame3.ShowPictureOf(panel.Id());
}

void Form14::StartNewPanel() {
  NewPanelMode = true;
  edited_ = MainConnection().AddNew(kPanelTable);
  Frame3.SetVisible(false);
  Frame3.ShowPictureOf(0);
  Label2.SetCaption("new");
  for (const int box : {kCode, kDescription}) Text1[box].SetText({});
  for (const int box : {kThickness, kWidth, kHeight}) Text1[box].SetText("0");
  for (auto& [row, box] : Text2) box.SetText({});
  for (auto& [row, box] : Text10) box.SetText({});
  for (int set = 0; set < kPriceSets; ++set) {
    for (int column = 0; column < kPriceColumns; ++column) {
      for (int row = 0; row < kVariantRows; ++row) SetPriceText(set, column, row, "0");
    }
  }
  // The rest is kept from the panel shown before, as a start for a similar one; a value that was
  // kept only because no entry showed it is not, and the first entry shows what is stored instead.
  kind_choice_.Show(SelectedKind());
  for (const auto& choice : rate_choices_) choice->Forget();
  slat_profile_choice_.Forget();
  default_row_not_offered_.reset();
  if (Option1.Chosen() < 0) Option1[0].SetValue(true);
  direction_not_offered_.reset();
  if (Option2.Chosen() < 0) Option2[kHorizontal].SetValue(true);

  if (!InSlatMode()) {
    // Without their charges: those come back when the company is shown again.
    const std::optional<Record> company =
        MainConnection().Find(kPanelCompanyTable, SelectedCompanyId());
    for (int column = 0; column < kShownPriceColumns; ++column) {
      ShowPriceHeading(column,
                       company ? company->Text("Stili" + NumberText(column + 1)) : QString());
    }
  }
  OpenEditFrame(/*new_panel=*/true);
}

void Form14::OpenEditFrame(bool new_panel) {
  // Only a stored panel has a number to name its picture by, and a new one is added once, by OK.
  Command3.SetVisible(!new_panel);
  Command7.SetVisible(!new_panel);
  for (auto& [index, button] : ve) button.SetVisible(!new_panel);
  ShowSlatFrames(InSlatMode());
  Frame1.SetVisible(true);
  Text1[kCode].SetFocus();
}

void Form14::ShowSlatFrames(bool shown) {
  Frame4.SetVisible(shown);
  Frame5.SetVisible(shown);
}

void Form14::SavePanel() {
  if (!edited_) return;
  // Everything is read and packed before anything is assigned, so that a refusal writes nothing.
  PanelVariantRows rows;
  for (int row = 0; row < kVariantRows; ++row) {
    rows[row].description = Text2[row].Text();
    rows[row].code = Text10[row].Text();
    rows[row].store_code = Text10[kVariantRows + row].Text();
    for (int set = 0; set < kPriceSets; ++set) {
      for (int column = 0; column < kPriceColumns; ++column) {
        if (set > 0 || column >= kShownPriceColumns) {
          rows[row].read_prices[set][column] = unshown_prices_[set][column][row].read;
        }
        // An empty price stores 0.
        rows[row].prices[set][column] =
            NumberUnlessEmpty(PriceText(set, column, row),
                              CellName(row, PriceColumnName(set + 1, column + 1)))
                .value_or(0);
      }
    }
  }
  const PackedVariantRows packed = PackVariantRows(
      rows, [this](int row, const QString& column) { return CellName(row, column); });

  Record panel = *edited_;
  Store(panel["Kodikos"], Text1[kCode]);
  Store(panel["Perirafi"], Text1[kDescription]);
  for (const auto& [box, column] : kNumberColumns) {
    // A box that holds no number, an empty one included, leaves what is stored, or a new panel's 0.
    if (ParseNumber(Text1[box].Text())) Store(panel[column], Text1[box]);
  }
  panel["Etairia"] = SelectedCompanyId();
  panel["Eidos"] = kind_choice_.Id();
  panel["Proepilogi"] =
      Option1.Chosen() >= 0 ? Option1.Chosen() : default_row_not_offered_.value_or(0);
  for (const auto& [column, text] : packed) panel[column] = text;
  if (InSlatMode()) {
    panel["NomID"] = slat_profile_choice_.Id();
    panel["EkpID1"] = direction_not_offered_.value_or(Option2[kHorizontal].Value() ? 0 : 1);
    panel["EkpID2"] = kSlatPanelMark;
  } else {
    panel["NomID"] = rate_choices_[kCurrency]->Id();
    panel["EkpID1"] = rate_choices_[kColouredDiscount]->Id();
    panel["EkpID2"] = rate_choices_[kWhiteDiscount]->Id();
  }
  panel.Update();
  edited_ = std::move(panel);
}

QString Form14::CellName(int row, const QString& column) const {
  QString name;
  if (column == "Perigrafes") {
    name = Translate("Perigrafi");
  } else if (column == "Kodikoi") {
    name = Translate("Kodikos");
  } else if (column == "Apothikes") {
    name = Translate("Apothiki");
  } else {
    const int set = column.mid(5, 1).toInt() - 1;
    const int price_column = column.mid(6, 1).toInt() - 1;
    if (set == 0 && price_column < kShownPriceColumns) {
      name = Trim(price_headings_[price_column]->ToolTipText());
    }
    if (name.isEmpty()) name = TranslateCaption(kPriceColumnCaptions[price_column]);
    if (set > 0) name = "Egxroma / " + name;
  }
  return NameInRow(name, row + 1);
}

QString Form14::PriceText(int set, int column, int row) const {
  if (set == 0 && column < kShownPriceColumns) return price_cells_[column][row].Text();
  return unshown_prices_[set][column][row].text;
}

void Form14::SetPriceText(int set, int column, int row, const QString& text) {
  if (set == 0 && column < kShownPriceColumns) return price_cells_[column][row].SetText(text);
  unshown_prices_[set][column][row] = {.text = text, .read = {}};
}

}  // namespace lumivar
