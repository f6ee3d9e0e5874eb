/*
 * Shows one series record in text boxes, option buttons and combo boxes, and gathers a record from
 * them again. ShowSeries fills the controls with showing_ set, so that their change events do not
 * reach Edited; TypedSeries reads the same controls back. FillLists has to run before the first
 * ShowSeries, because the combo boxes are matched by the data of their entries. DecimalBoxes ties
 * text boxes to record members for both directions and for the event wiring.
 */
#include "companies/companies_screen/series_editor.h"

#include <QScopedValueRollback>
#include <cmath>

#include "core/packed_text.h"

namespace lumivar {
namespace {

constexpr int kLastLock = 99;
constexpr int kNumberWidth = 50;

/// Rounds as the record's masks do, halves away from zero; the record refuses what is too large.
int WholeNumber(const TextBox& box) {
  // Keeps the value within the range of int, since casting a larger double is undefined. An empty
  // box counts as 0; 2.5 becomes 3 and -2.5 becomes -3.
  constexpr double kLimit = 1e9;
  return static_cast<int>(
      std::round(std::clamp(box.NumberUnlessEmpty().value_or(0), -kLimit, kLimit)));
}

/// Each entry's data is its position, which is the stored code.
void FillWithCodes(ComboBox& combo, const QStringList& captions) {
  // The count is taken before the entry is added, so the first caption gets 0. Inserting a caption
  // in the middle would shift the meaning of the stored codes after it.
  for (const QString& caption : captions) combo.AddItem(caption, combo.ListCount());
}

}  // namespace

SeriesEditor::SeriesEditor() {
  LayOut();
  // Chosen before Connect, so these defaults raise neither Edited nor the handlers that link the
  // option arrays.
  Option1[0].SetValue(true);
  Option4[0].SetValue(true);
  Option5[0].SetValue(true);
  Connect();
}

void SeriesEditor::LayOut() {
  const auto number = [](TextBox& box) { return Width(box, kNumberWidth); };
  Frame4.Lay(Row({Column(Option1.Items(0, 4)), Column(Option1.Items(5, 9))}));
  Frame7.Lay(Row(Option4.Items()));
  Frame6.Lay(Column(Option5.Items()));
  Frame6.SetVisible(false);
  // The first two rows end where Frame6 begins.
  Lay(Column({
      Height(Table({{Width("~Onomasia", 70), Span(Text4, 4)},
                    {"~Seira", number(Text8), "Uf", number(Text13), Stretch()}}),
             58),
      Row({Aligned(Height(Width("~Eidos", 70), 21), Qt::AlignTop), Grow(Frame4)}),
      Stretch(),
      Table({
          // The gap keeps "Windows" from being read as the caption of the box after it.
          {"~patima fyllou", number(Text5),
           Row({"~Parathyra", Gap(30), number(Text6), "~Exoportes"})},
          {"~aeras tzamiou", number(Text7), Frame7},
          {"~kolisi", number(Text9), Grow(Combo9)},
          {"~Keno xoris katokasi", number(Text10), Command4},
          {"~Mixanismos", Span(Row(Option3.Items()), 2)},
          {"~aeras", number(Text12), Row({Combo1, "lock", Combo3})},
          {"~tzami arxiko", Span(Row({Combo2, "~prosayxisi axias %", number(Text11)}), 2)},
      }),
  }));

  // Their captions follow these two.
  Text5.SetFieldName("~Parathyra");
  Text6.SetFieldName("~Exoportes");
  Combo9.SetFieldName("~Gonia");
  Combo1.SetFieldName("~Air gap and axis");
  Combo1.SetToolTipText("Air gap and axis");
  Frame7.SetToolTipText("Groove depth");
  Command4.SetToolTipText("Copy the technical values to every series of this type");
}

void SeriesEditor::Connect() {
  // Passes on the user's changes only; while ShowSeries runs, showing_ holds them back.
  const auto edited = [this] {
    if (!showing_) Edited();
  };
  // These three hold the name and the whole numbers; the other text boxes come from DecimalBoxes.
  for (TextBox* box : {&Text4, &Text8, &Text11}) box->Change += edited;
  for (const auto& [box, field] : DecimalBoxes()) box->Change += edited;
  for (ComboBox* combo : {&Combo1, &Combo2, &Combo3, &Combo9}) combo->Chosen += edited;
  for (const auto* options : {&Option1, &Option3, &Option4, &Option5}) {
    options->On(&OptionButton::Chosen, [edited](int) { edited(); });
  }

  Option1.On(&OptionButton::Click, [this](int type) {
    Command4.SetCaption(Translate("Se ola ta") + ' ' + Option1[type].Caption());
  });
  // Option4 and Option5 are two faces of one code, groove_depth. ShowSeries sets and TypedSeries
  // reads only Option4, so without this pair a choice in Option5 would be neither shown nor
  // stored.
  Option4.On(&OptionButton::Click, [this](int depth) { Option5[depth].SetValue(true); });
  Option5.On(&OptionButton::Click, [this](int depth) { Option4[depth].SetValue(true); });
  Command4.Click += [this] { SpreadRequested(); };
}

void SeriesEditor::FillLists() {
  // Until a type is chosen the spread button names none, but in the screen's language.
  Command4.SetCaption(Translate("Se ola ta") + " --------------");
  // With the words as they stand here, the caption reads "anoigomena+pantz."
  Option1[static_cast<int>(SeriesType::kHingedWithLouvres)].SetCaption(
      Translate("anoigomena") + '+' + Left(Translate("pantzouria"), 5) + '.');

  // The position is the code: "-" is 0, "C01" is 1 and "C99" is 99.
  QStringList locks = {"-"};
  for (int lock = 1; lock <= kLastLock; ++lock) locks << 'C' + Format(lock, "00");
  FillWithCodes(Combo3, locks);
  FillWithCodes(Combo1, {kGapAxisClassCaptions.begin(), kGapAxisClassCaptions.end()});
  FillWithCodes(Combo9, CornerJointCaptions());
  Combo2.AddItem("-");
  // A glass carries its row's ID as data, not its position, so the stored value does not depend on
  // the order of the rows.
  for (const Record& glass : MainConnection().Open(Query("TZAMIA").Columns({"Kodikos"}))) {
    Combo2.AddItem(glass.Text("Kodikos"), glass.Id());
  }
  for (ComboBox* combo : {&Combo1, &Combo2, &Combo3, &Combo9}) combo->SetListIndex(0);
}

// The covered controls keep the values ShowSeries gave them, and TypedSeries still reads them.
void SeriesEditor::CoverWindowCodes() {
  Frame6.Place(120, 1080, 6855, 5430);
  // Frame6 overlaps its siblings and has to lie on top of them to hide them.
  Frame6.raise();
  Frame6.SetVisible(true);
}

// A further decimal field needs only its pair here and a larger array size; showing, reading and
// change events all follow from this table.
std::array<std::pair<TextBox*, double SeriesRecord::*>, 7> SeriesEditor::DecimalBoxes() const {
  return {{{&Text13, &SeriesRecord::uf},
           {&Text5, &SeriesRecord::window_overlap},
           {&Text6, &SeriesRecord::door_overlap},
           {&Text7, &SeriesRecord::glass_gap},
           {&Text9, &SeriesRecord::joint},
           {&Text10, &SeriesRecord::gap_without_sill},
           {&Text12, &SeriesRecord::hardware_gap}}};
}

void SeriesEditor::ShowSeries(const SeriesRecord& series) {
  // The rollback clears the flag even if a control throws, so later edits are not swallowed.
  const QScopedValueRollback showing(showing_, true);
  Text4.SetText(series.name);
  Text8.SetText(NumberText(series.order));
  Text11.SetText(NumberText(series.surcharge));
  for (const auto& [box, field] : DecimalBoxes()) box->SetText(NumberText(series.*field));
  // The codes index the option arrays directly: type must be 0 to 9, mechanism_system and
  // groove_depth 0 or 1.
  Option1[static_cast<int>(series.type)].SetValue(true);
  Option3[series.mechanism_system].SetValue(true);
  Option4[series.groove_depth].SetValue(true);
  SelectByItemData(Combo1, series.gap_axis_class);
  SelectByItemData(Combo2, series.initial_glass);
  SelectByItemData(Combo3, series.lock);
  SelectByItemData(Combo9, series.corner_joint);
}

// Throws on the first text it cannot take, so the caller gets a whole record or none. In the
// two-button arrays button 1 alone gives the code: chosen is 1, otherwise 0. The active flag is
// left for the caller to set.
SeriesRecord SeriesEditor::TypedSeries() const {
  // The name is filled up with "@", and read back without any.
  SeriesRecord series = {.name = RequireNoFillAt(Text4.Text(), Text4.FieldName()),
                         .type = ChosenType(),
                         .surcharge = WholeNumber(Text11),
                         .gap_axis_class = Combo1.SelectedData(),
                         .mechanism_system = Option3[1].Value(),
                         .initial_glass = Combo2.SelectedData(),
                         .order = WholeNumber(Text8),
                         .groove_depth = Option4[1].Value(),
                         .corner_joint = Combo9.SelectedData(),
                         .lock = Combo3.SelectedData()};
  for (const auto& [box, field] : DecimalBoxes()) {
    // An emptied box is stored as 0, not refused.
    series.*field = box->NumberUnlessEmpty().value_or(0);
  }
  return series;
}

}  // namespace lumivar
