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

struct StoredCode {
  int id;
  QString code;
};

std::vector<StoredCode> StoredCodes(int company, AccessoryCategory category) {
  std::vector<StoredCode> codes;
  MainConnection().ForEach(CompanyAccessories(company, category), [&](Record& row) {
    codes.push_back({row.Id(), row.RawText("Kodikos")});
  });
  return codes;
}

/// The code without separators or blanks and in capitals, by which prices find their accessory.
QString PriceKey(const QString& code) { return StripSeparators(UCase(code)); }

/// Puts the counters back when a run fails, so that they say what is stored.
class KeptCounters {
 public:
  explicit KeptCounters(std::vector<Label*> counters) : counters_(std::move(counters)) {
    for (Label* counter : counters_) captions_ << counter->Caption();
  }
  ~KeptCounters() {
    if (kept_) return;
    for (size_t index = 0; index < counters_.size(); ++index) {
      counters_[index]->SetCaption(captions_[static_cast<qsizetype>(index)]);
    }
  }
  void Keep() { kept_ = true; }

 private:
  std::vector<Label*> counters_;
  QStringList captions_;
  bool kept_ = false;
};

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
  KeptCounters counters({&Label3[2], &Label3[3]});
  Transaction transaction(MainConnection());
  std::vector<StoredCode> stored = StoredCodes(company, category);
  for (const PriceLine& line : lines) {
    const QString code = Left(Trim(line.code), kCodeWidth);
    const auto found =
        Check1.Ticked() ? stored.end() : std::ranges::find_if(stored, [&](const StoredCode& row) {
          return EqualNoCase(row.code, code);
        });
    Record row = found == stored.end() ? MainConnection().AddNew("DIAFORA")
                                       : MainConnection().Get("DIAFORA", found->id);
    Count(found == stored.end() ? Label3[2] : Label3[3]);
    row["Eidos"] = static_cast<int>(category);
    row["Kodikos"] = code;
    row["Perigrafi"] = Left(Trim(line.description), kDescriptionWidth);
    row["Timi1"] = 0;
    row["timi2"] = 0;
    row["Timi3"] = 0;
    row["Store"] = "";
    row["Text1"] = "";
    row["Text2"] = "";
    row["Text3"] = "";
    row["Axia"] = line.price;
    row["NomID"] = 0;
    row["EkpID"] = 0;
    row["IDProm"] = company;
    const bool added = row.IsNew();
    row.Update();
    if (added) stored.push_back({row.Id(), code});
  }
  transaction.Commit();
  counters.Keep();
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
  KeptCounters counters({&Label3[2], &Label3[3]});
  Transaction transaction(MainConnection());
  const std::vector<StoredCode> stored = StoredCodes(company, category);
  for (const PriceLine& line : lines) {
    const QString key = PriceKey(Left(Trim(line.code), kCodeWidth));
    Count(Label3[3]);
    // A code of separators alone has no key, and would otherwise price an accessory without a code.
    if (key.isEmpty()) continue;
    const auto found = std::ranges::find_if(
        stored, [&](const StoredCode& row) { return PriceKey(row.code) == key; });
    if (found == stored.end()) continue;
    Count(Label3[2]);
    Record row = MainConnection().Get("DIAFORA", found->id);
    row["Axia"] = line.price;
    row.Update();
  }
  transaction.Commit();
  counters.Keep();
  accessories_->Reload();
}

}  // namespace lumivar
