#include <map>

#include "excel_import/import_screen.h"
#include "mechanisms/list/mechanism_list.h"
#include "platform/forms/waiting.h"

// Writing the prices, names and store codes of the mechanisms that the list shows, whose codes the
// price list has.

namespace lumivar {
namespace {

/// The cells of a listed row as the matching marks them, and back.
ListedMechanism Listed(const Form19::ListedRow& row) {
  return {row.id,
          row.loaded_code,
          {{kListedName, row.name}, {kListedCode, row.code}, {kListedPrice, row.price}}};
}

Form19::ListedRow Marked(const Form19::ListedRow& row, const ListedMechanism& marked) {
  Form19::ListedRow texts = row;
  texts.name = marked.cells.at(kListedName);
  texts.code = marked.cells.at(kListedCode);
  texts.price = marked.cells.at(kListedPrice);
  texts.marked = true;
  return texts;
}

}  // namespace

Form31::MechanismRun Form31::MechanismRunOf(MechanismChange change) {
  switch (change) {
    case MechanismChange::kPrices:
      return {Frame3, Command4, Check2, Label5, Label4};
    case MechanismChange::kDescriptions:
      return {Frame4, Command6, Check3, Label6, Label7};
    case MechanismChange::kStoreCodes:
      break;
  }
  return {Frame5, Command7, Check4, Label9, Label8};
}

void Form31::ChangeMechanisms(MechanismChange change) {
  if (mechanisms_->CompanyId() == 0) return;
  const MechanismRun run = MechanismRunOf(change);
  const WaitCursor hourglass;
  // Members of a group beyond the first have their codes too.
  mechanisms_->ShowEveryMember();
  const std::vector<Form19::ListedRow> rows = mechanisms_->ListedRows();
  std::vector<ListedMechanism> listed;
  for (const Form19::ListedRow& row : rows) listed.push_back(Listed(row));
  const std::vector<MechanismMatch> matches = MatchMechanisms(GridLines(), listed, change);

  if (!run.test_only.Ticked()) {
    // Every row is made ready before the first is written, so that a name or store code too
    // long for its column stores nothing at all and is named by its line.
    // A mechanism that several lines change is one row, written once, with the last of them.
    std::map<int, Record> changed;
    for (const MechanismMatch& match : matches) {
      if (!match.price && !match.store && !match.name) continue;
      auto row = changed.find(match.id);
      if (row == changed.end()) {
        row = changed.emplace(match.id, MainConnection().Get(mechanisms_->Table(), match.id)).first;
      }
      const QString line = QString("%1 %2").arg(Translate("Grammi")).arg(match.line);
      if (match.price) row->second["Axia"].Assign(*match.price, line);
      if (match.store) row->second["Store"].Assign(*match.store, line);
      if (match.name) row->second["onoma"].Assign(*match.name, line);
    }
    Transaction transaction(MainConnection());
    for (auto& [id, row] : changed) row.Update();
    transaction.Commit();
  }

  // Each match makes its row the list's current one, so the last match found ends there.
  std::vector<bool> shown(rows.size() + 1, false);
  const auto show = [&](int row) {
    mechanisms_->ShowInRow(row, Marked(rows[row - 1], listed[row - 1]));
    shown[row] = true;
  };
  for (const MechanismMatch& match : matches) {
    if (!shown[match.row]) show(match.row);
  }
  if (!matches.empty()) show(matches.back().row);
  const int count = static_cast<int>(matches.size());
  run.counter.SetCaption(NumberText(count));
  run.result.SetCaption(QString("Βρέθηκαν %1 αντιστοιχήσεις").arg(count));
  run.button.SetVisible(false);
  run.result.SetVisible(true);
  activateWindow();
}

}  // namespace lumivar
