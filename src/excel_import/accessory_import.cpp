#include <QHash>
#include <algorithm>

#include "accessories/catalogue/accessory_screen.h"
#include "core/text_helpers.h"
#include "excel_import/import_screen.h"
#include "platform/forms/waiting.h"

// Writing the lines into the accessories of the company and category that the accessory screen
// shows.

namespace lumivar {
namespace {

using enum AccessoryCategory;

constexpr int kCodeWidth = 20;
constexpr int kDescriptionWidth = 50;

/// The company's accessories of the catalogue that the category belongs to: a rolling-shutter or
/// net company has the number of a profile company, and its accessories are another company's.
Query CompanyAccessories(int company, AccessoryCategory category) {
  Query query = Query("DIAFORA").Columns({"Kodikos"}).Where("IDProm = ?", company);
  if (category >= kShutterProfiles && category <= kShutterAxles) {
    return query.Where("Eidos between ? and ?", kShutterProfiles, kShutterAxles);
  }
  if (category == kNets) return query.Where("Eidos = ?", kNets);
  return query.Where("Eidos not between ? and ? and Eidos <> ?", kShutterProfiles, kShutterAxles,
                     kNets);
}

/// The company's accessories by a key of their codes, each key naming the first in `ID` order.
using CodeIndex = QHash<QString, int>;

CodeIndex StoredCodes(int company, AccessoryCategory category,
                      const std::function<QString(const QString&)>& key) {
  CodeIndex index;
  MainConnection().ForEach(CompanyAccessories(company, category), [&](Record& row) {
    const QString code = key(row.RawText("Kodikos"));
    if (!index.contains(code)) index.insert(code, row.Id());
  });
  return index;
}

QString SameCode(const QString& code) { return NoCaseKey(code); }

/// The code without separators or blanks and in capitals, by which prices find their accessory.
QString PriceKey(const QString& code) { return StripSeparators(UCase(code)); }

}  // namespace

void Form31::OfferCategories() {
  // The list makes the choice for the accessory screen, which files the rows by it; it is offered
  // only where the choice is one of the screen's own, so as never to move the screen elsewhere.
  const std::vector<AccessoryCategory> offered = Form15::ImportCategories();
  const auto current = std::ranges::find(offered, accessories_->Category());
  Combo1.Clear();
  if (accessories_->Catalogue() != AccessoryCatalogue::kProfiles || current == offered.end()) {
    Combo1.SetVisible(false);
    return;
  }
  for (const AccessoryCategory category : offered) {
    Combo1.AddItem(accessories_->OptionCaption(category), static_cast<int>(category));
  }
  Combo1.SetListIndex(static_cast<int>(current - offered.begin()));
}

void Form31::ChooseCategory() {
  if (!Combo1.HasSelection()) return;
  accessories_->ChooseCategory(static_cast<AccessoryCategory>(Combo1.SelectedData()));
}

void Form31::WriteNewAccessories() {
  const AccessoryCategory category = accessories_->Category();
  const int company = accessories_->SelectedCompanyId();
  if (category == kShowAll || company == 0) return;
  const Answer answer = MessageBox("Να εισαχθούν/μεταβληθούν τα προβαλόμενα στοιχεία",
                                   Translate("PROSOXI"), Sign::kExclamation, Buttons::kYesNoCancel);
  if (answer != Answer::kYes) return;
  const std::vector<PriceLine> lines = GridLines();
  if (lines.empty()) return;

  const WaitCursor hourglass;
  // Counted aside and shown once committed, so that a run that fails leaves them as they were.
  int added_rows = 0;
  int overwritten = 0;
  Transaction transaction(MainConnection());
  CodeIndex stored = StoredCodes(company, category, SameCode);
  // Most lines of a list are new accessories, stored through one statement.
  const QStringList columns = {"Eidos", "Kodikos", "Perigrafi", "Timi1", "timi2",
                               "Timi3", "Store",   "Text1",     "Text2", "Text3",
                               "Axia",  "NomID",   "EkpID",     "IDProm"};
  NewRows new_rows(MainConnection(), "DIAFORA", columns);
  for (const PriceLine& line : lines) {
    const QString code = Left(Trim(line.code), kCodeWidth);
    const QString description = Left(Trim(line.description), kDescriptionWidth);
    // In the order of the columns: the free values and texts are cleared.
    const Value values[] = {category, code, description, 0,          0, 0, "",
                            "",       "",   "",          line.price, 0, 0, company};
    const QString key = SameCode(code);
    const int found = Check1.Ticked() ? 0 : stored.value(key);
    if (found == 0) {
      ++added_rows;
      const int id = new_rows.Add(values);
      if (!stored.contains(key)) stored.insert(key, id);
    } else {
      ++overwritten;
      Record row = MainConnection().Get("DIAFORA", found);
      for (int i = 0; i < columns.size(); ++i) row[columns[i]] = values[i];
      row.Update();
    }
  }
  transaction.Commit();
  Count(Label3[2], added_rows);
  Count(Label3[3], overwritten);
  accessories_->Reload();
}

void Form31::WriteAccessoryPrices() {
  const AccessoryCategory category = accessories_->Category();
  const int company = accessories_->SelectedCompanyId();
  if (company == 0) return;
  const Answer answer = MessageBox("Να προχωρήσει η αλλαγή αξίας;", Translate("PROSOXI"),
                                   Sign::kExclamation, Buttons::kYesNoCancel);
  if (answer != Answer::kYes) return;
  const std::vector<PriceLine> lines = GridLines();
  if (lines.empty()) return;

  const WaitCursor hourglass;
  int changed = 0;
  Transaction transaction(MainConnection());
  const CodeIndex stored = StoredCodes(company, category, PriceKey);
  for (const PriceLine& line : lines) {
    const QString key = PriceKey(Left(Trim(line.code), kCodeWidth));
    // A code of separators alone has no key, and would otherwise price an accessory without a code.
    const int found = key.isEmpty() ? 0 : stored.value(key);
    if (found == 0) continue;
    ++changed;
    Record row = MainConnection().Get("DIAFORA", found);
    row["Axia"] = line.price;
    row.Update();
  }
  transaction.Commit();
  Count(Label3[2], changed);
  Count(Label3[3], static_cast<int>(lines.size()));
  accessories_->Reload();
}

}  // namespace lumivar
