/*
 * Edits the glazing-bead increments of one profile company at a time. Choosing a company reads its
 * row into `shown_` and fills the end and increment boxes; a change of an end recomputes the start
 * in the row below. Saving writes the boxes into that same row, so a company without one can be
 * looked at but not saved.
 */
#include "glazing/bead_increments_screen.h"

#include "companies/company_tables.h"

namespace lumivar {
namespace {

constexpr char kTable[] = "PixakiPlus";
constexpr Colour32 kLightYellow = 0xE1FFFF;
constexpr Colour32 kRed = 0x0000C0;
constexpr Colour32 kBlue = 0xC00000;
constexpr Colour32 kDarkRed = 0x000080;
constexpr Colour32 kGrey = 0x808080;

// Ranges count from 0 here: the first is stored in `Diaa00` and `Syn0_1`, the eighth in `Diaa07`
// and `Syn7_8`.
QString EndColumn(int range) { return "Diaa" + Format(range, "00"); }
QString IncrementColumn(int range) {
  return "Syn" + Format(range, "0") + '_' + Format(range + 1, "0");
}

}  // namespace

Form38::Form38() : Form("Form38", "~Prosayxisi pixaki") {
  SetSize(5055, 5985);
  SetBackColor(kLightYellow);
  Combo3.SetForeColor(kRed);
  std::vector<Items> rows = {{Label1[kFromLabel], Label1[kToLabel], Label1[kIncrementLabel]}};
  for (int range = 0; range <= kRanges; ++range) {
    Text1[range].SetLocked(true);
    Text1[range].SetForeColor(kGrey);
    Text2[range].SetForeColor(kBlue);
    Text3[range].SetForeColor(kDarkRed);
    Text3[range].setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rows.push_back({Text1[range], Text2[range], Text3[range]});
  }
  Text2[kRanges].SetLocked(true);  // the ninth row has no end

  Lay(Column({
      Row({Label1[kCompanyLabel], Grow(Combo3)}),
      Gap(8),
      Tight(Table(rows), 4),
      Stretch(),
      Row({Command3, Stretch(), ReturnB}),
  }));

  Combo3.Click += [this] { LoadBeadIncrements(); };
  Text2.On(&TextBox::Change, [this](int range) { ShowNextStart(range); });
  Command3.Click += [this] { SaveBeadIncrements(); };
  ReturnB.Click += [this] { Leave(); };
}

void Form38::OnLoad() {
  Move(600, 600);
  // Only the eight stored rows get field names, counted from 1 as on the screen; the save passes
  // them along with each value.
  for (int range = 0; range < kRanges; ++range) {
    Text2[range].SetFieldName(NameInRow("~Eos", range + 1));
    Text3[range].SetFieldName(NameInRow("~Ayxisi", range + 1));
  }
  TranslateForm(*this);
  LoadBeadIncrementCompanies();
}

void Form38::LoadBeadIncrementCompanies() {
  FillCompanyList(Combo3, CatalogueKind::kProfiles, Companies::kEnabledAndNamed);
  Combo3.SetListIndex(0);
}

void Form38::LoadBeadIncrements() {
  // Emptied before the search, so that a search that fails cannot leave the row of the company
  // before to be saved under the new choice.
  shown_.reset();
  if (Combo3.HasSelection()) shown_ = MainConnection().Find(kTable, Combo3.SelectedData());
  // A company without a row, or with empty values, shows 0 and nothing of the company before.
  for (int range = 0; range < kRanges; ++range) {
    const Value end = shown_ ? (*shown_)[EndColumn(range)] : Value();
    const Value increment = shown_ ? (*shown_)[IncrementColumn(range)] : Value();
    Text2[range].SetText(NumberText(end.ToInteger()));
    Text3[range].SetText(NumberText(SafeSingle(increment)));
  }
}

// An end of 1200 in one row makes the next row start at 1201. An end of 0, or one that is no whole
// number, starts it at 0. The ninth row returns early because no row follows it.
void Form38::ShowNextStart(int range) {
  if (range >= kRanges) return;
  const int end = ParseInteger(Text2[range].Text()).value_or(0);
  Text1[range + 1].SetText(end == 0 ? QString("0") : NumberText(end + 1));
}

void Form38::SaveBeadIncrements() {
  if (!Combo3.HasSelection()) return;
  if (!shown_) {
    throw Error("%1 has no table of glazing-bead increments, so nothing can be saved for it.",
                {Combo3.Text()});
  }
  // The boxes go into a copy. If an assignment or the update throws, `shown_` still holds the row
  // as it was last read or saved.
  Record row = *shown_;
  // A box that holds no number is 0, as the costing programs have always read it.
  for (int range = 0; range < kRanges; ++range) {
    row[EndColumn(range)].Assign(ParseInteger(Text2[range].Text()).value_or(0),
                                 Text2[range].FieldName());
    row[IncrementColumn(range)].Assign(ParseNumber(Text3[range].Text()).value_or(0),
                                       Text3[range].FieldName());
  }
  row.Update();
  shown_ = std::move(row);
}

void Form38::Leave() { Unload(); }

}  // namespace lumivar
