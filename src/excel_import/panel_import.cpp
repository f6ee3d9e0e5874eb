#include "excel_import/import_screen.h"
#include "panels/panel_record.h"
#include "panels/panel_screen/panel_screen.h"
#include "platform/forms/waiting.h"

// Writing the lines as new panels of the company and kind that the panel screen shows.

namespace lumivar {
namespace {

/// A description that begins with the word for panel is named after the rest of it.
QString PanelDescription(const QString& text) {
  QString description = Trim(text);
  const QString start = UCase(Left(description, 6));
  if (start == "ΠΑΝΕΛ " || start == "ΠΆΝΕΛ ") description = Mid(description, 7);
  return Trim(Left(description, kDescriptionWidth));
}

/// The packed columns of a new panel, with the line as its first variant and its price in the
/// first price column.
PackedVariantRows FirstVariant(const QString& code, const QString& description, float price,
                               int line) {
  PanelVariantRows rows;
  rows[0].description = description;
  rows[0].code = code;
  rows[0].prices[0][0] = Widen(price);
  return PackVariantRows(rows, [line](int, const QString&) {
    return QString("%1 %2").arg(Translate("Grammi")).arg(line);
  });
}

}  // namespace

void Form31::WriteNewPanels() {
  const std::vector<PriceLine> lines = GridLines();
  const int company = panels_->SelectedCompanyId();
  if (lines.empty() || company == 0) return;
  const Answer answer = MessageBox("Να εισαχθούν τα προβαλόμενα πάνελ", Translate("PROSOXI"),
                                   Sign::kExclamation, Buttons::kYesNoCancel);
  if (answer != Answer::kYes) return;

  // Every line is made ready first, so that one that does not fit writes no panel at all.
  struct NewPanel {
    QString code;
    QString description;
    PackedVariantRows packed;
  };
  std::vector<NewPanel> panels;
  for (int line = 1; const PriceLine& price_line : lines) {
    const QString code = Trim(Left(Trim(price_line.code), kCodeWidth));
    const QString description = PanelDescription(price_line.description);
    panels.push_back(
        {code, description, FirstVariant(code, description, price_line.price, line++)});
  }

  const WaitCursor hourglass;
  Transaction transaction(MainConnection());
  NewRows new_rows(MainConnection(), kPanelTable,
                   {"Kodikos", "Perirafi", "Etairia", "Eidos", "Perigrafes", "Kodikoi", "Axies11"});
  for (const NewPanel& panel : panels) {
    const Value values[] = {panel.code,
                            panel.description,
                            company,
                            panels_->SelectedKind(),
                            panel.packed.at("Perigrafes"),
                            panel.packed.at("Kodikoi"),
                            panel.packed.at("Axies11")};
    new_rows.Add(values);
  }
  transaction.Commit();
  Count(panels_added_, static_cast<int>(panels.size()));
  panels_->ReloadAfterImport();
}

}  // namespace lumivar
