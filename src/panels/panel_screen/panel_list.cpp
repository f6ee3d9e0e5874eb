#include "core/rates.h"
#include "panels/panel_screen/panel_screen.h"
#include "platform/values/number.h"
#include "profiles/profile_kind.h"

namespace lumivar {
namespace {

constexpr int kFirstMarkedColumn = 1;  // the base column takes no charge

QString ChargeMark(int charge_kind) {
  switch (static_cast<ChargeKind>(charge_kind)) {
    case ChargeKind::kAmount:
      return "(+) ";
    case ChargeKind::kPercentage:
      return "(%) ";
    default:
      return {};
  }
}

}  // namespace

void Form14::ReloadAfterImport() {
  ListPanels();
  ShowPriceColumns();
}

void Form14::OfferPriceListImport(std::function<void()> open_import) {
  Command13.Click += std::move(open_import);
  Command13.SetEnabled(true);
}

void Form14::OnLoad() {
  InitPanelLists();
  TranslateForm(*this);
  TranslateTabCaptions(SSTab1);
  LoadPanelCompanies();
  FillRateCombo(Combo4[kCurrency], RateKind::kCurrencies);
  FillRateCombo(Combo4[kColouredDiscount], RateKind::kDiscounts);
  FillRateCombo(Combo4[kWhiteDiscount], RateKind::kDiscounts);
  LoadingLists = false;
}

void Form14::InitPanelLists() {
  LoadingLists = true;
  namespace column = panel_column;
  MSFlexGrid1.SetColumn(column::kId, "No", 765);
  MSFlexGrid1.SetColumn(column::kCode, Translate("Kodikos"), 3660);
  MSFlexGrid1.SetColumn(column::kDescription, Translate("Perigrafi"), 3795);
  MSFlexGrid1.SetColumn(column::kThickness, Translate("Paxos"), 1215, Qt::AlignRight);
  MSFlexGrid1.StretchColumn(column::kDescription);
  for (int kind = 0; kind < std::ssize(kPanelKindKeys); ++kind) {
    Combo2.AddItem(Translate(kPanelKindKeys[kind]), kind + 1);
    Combo3.AddItem(Translate(kPanelKindKeys[kind]), kind + 1);
  }
  Combo2.SetListIndex(0);
  Combo3.SetListIndex(0);

  // Every slat-infill profile, whatever its catalogue and company.
  for (const Record& profile :
       MainConnection().Open(Query("PROFIL")
                                 .Columns({"Kodikos"})
                                 .Where("TyposPRO1 = ?", AdditionKind::kSlatInfill))) {
    Combo5.AddItem(profile.Text("Kodikos"), profile.Id());
  }
  if (Combo5.ListCount() == 0) Combo5.AddItem("***ERROR***", 0);
  Combo5.SetListIndex(0);
}

void Form14::LoadPanelCompanies() {
  Combo1.Clear();
  for (const PanelCompanyEntry& company : ReadPanelCompanies(/*active_only=*/true)) {
    Combo1.AddItem(company.name, company.id);
  }
  Combo1.AddItem(Translate("Rampote"), kSlatPanelCompany);
  Combo1.SetListIndex(0);
}

void Form14::ChooseCompany() {
  ListPanels();
  ShowPriceColumns();
  // A company without panels of this kind may take them from a price list.
  Command13.SetVisible(MSFlexGrid1.DataRows() == 0 && !InSlatMode());
}

void Form14::ListPanels() {
  PanelList list;
  try {
    list = ReadPanelList(SelectedCompanyId(), SelectedKind());
  } catch (const Error&) {
    MSFlexGrid1.SetDataRows({});  // rows of another choice must not outlast a failed read
    throw;
  }
  MSFlexGrid1.SetDataRows(std::move(list.rows), [texts = list.texts](const PanelListRow& row) {
    return PanelListTexts(row, *texts);
  });
  MSFlexGrid1.SelectRow(MSFlexGrid1.DataRows());
}

void Form14::ShowPriceColumns() {
  // The slat panels have no company row, and so no named column but the first.
  const std::optional<Record> company =
      InSlatMode() ? std::nullopt : MainConnection().Find(kPanelCompanyTable, SelectedCompanyId());
  const auto field = [&](const QString& column) { return company ? (*company)[column] : Value(); };
  for (int column = 0; column < kShownPriceColumns; ++column) {
    const QString number = NumberText(column + 1);
    const QString name = FieldText(field("Stili" + number));
    const QString mark =
        column >= kFirstMarkedColumn ? ChargeMark(field("EidosXreosis" + number).ToInteger()) : "";
    ShowPriceHeading(column, mark + name);
    const bool shown = column == 0 || !name.isEmpty();
    for (auto& [row, cell] : price_cells_[column]) cell.SetVisible(shown);
  }
}

void Form14::ShowPriceHeading(int column, const QString& heading) {
  // A long name is cut to the width of its column, and shown whole when pointed at.
  Label& label = *price_headings_[column];
  label.SetCaption(label.fontMetrics().elidedText(heading, Qt::ElideRight, kPriceWidth));
  label.SetToolTipText(heading);
}

void Form14::DeleteSelected() {
  const int id = IdInRow(MSFlexGrid1.CurrentRow());
  if (id == 0) return;
  if (!Confirm(Translate("Na diagrafei to epilegmeno antikeimeno"), Translate("Prosoxi"))) return;
  // Its picture stays: nothing but its name ties the file to the panel.
  const int deleted = MainConnection().Delete(Query(kPanelTable).Where("ID = ?", id));
  LoadPanelCompanies();
  // Another user deleted it first: the list no longer shows it, but this delete did nothing.
  if (deleted == 0) throw Error("The record no longer exists.");
}

void Form14::ApplyEdit(bool close) {
  if (Trim(Text1[kCode].Text()).isEmpty()) return Text1[kCode].SetFocus();
  SavePanel();
  const int row = MSFlexGrid1.CurrentRow();
  ListPanels();
  if (row > 0 && row <= MSFlexGrid1.DataRows()) MSFlexGrid1.SelectRow(row);
  if (close) CloseEditFrame();
}

void Form14::CancelEdit() {
  if (Frame3.Visible()) return Frame3.SetVisible(false);
  CloseEditFrame();
}

void Form14::CloseEditFrame() {
  ShowSlatFrames(false);
  Frame1.SetVisible(false);
  edited_.reset();
}

bool Form14::InSlatMode() const {
  // By its place: the slat panels are always the last entry.
  return Combo1.HasSelection() && Combo1.ListIndex() == Combo1.ListCount() - 1;
}

int Form14::IdInRow(int row) const {
  return row > 0 ? ParseInteger(MSFlexGrid1.Text(row, panel_column::kId)).value_or(0) : 0;
}

}  // namespace lumivar
