/*
 * Converts between a row of a colour table and a Colour. Three tables pair a packed column with
 * the member it holds, and reading and writing both loop over them, so the two directions agree on
 * columns, widths and order. The plain columns are named one by one in both functions.
 * AssignColour changes the row in memory and leaves Record::Update to its caller.
 */
#include "companies/colour_record.h"

#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr char kDeductionColumn[] = "_Κ1";  // with a Greek kappa

/// A packed column, the member that it holds, and what a refusal calls it.
template <typename Member>
struct PackedColumn {
  const char* name;
  Member member;
  const char* field;
  // Not used by the value lists, whose slots follow kSeriesValueMask.
  int width = kColourCodeWidth;  ///< of a text slot
};

constexpr PackedColumn<SeriesCodeList Colour::*> kCodeLists[] = {
    {"KodeAnaSeira", &Colour::series_codes, "~Kodikos"},
    {"StoreAnaSeira", &Colour::series_store_codes, "~Apothiki"},
};
constexpr PackedColumn<SeriesValueList Colour::*> kValueLists[] = {
    {"BarosSeirasProfil", &Colour::prices_per_kilo, "~axia/kilo"},
    {"SynTim", &Colour::window_percentages, "~koufomata"},
    {"SynTimPatz", &Colour::louvre_percentages, "~patzouria"},
};
constexpr PackedColumn<QString DependentColour::*> kDependentLists[] = {
    {"ColorlistPlus", &DependentColour::name, "~Onomasia", DependentColour::kNameWidth},
    {"KodeListPlus", &DependentColour::code, "~Kodikos"},
    {"StoreListPlus", &DependentColour::store_code, "~Apothiki"},
};

}  // namespace

// The lists get their full length here, because ReadColour overwrites existing entries and adds
// none, and the screen indexes them by grid row.
Colour::Colour(CatalogueKind kind)
    : series_codes(SeriesCount(kind), QString()),
      series_store_codes(SeriesCount(kind), QString()),
      prices_per_kilo(SeriesCount(kind)),
      window_percentages(SeriesCount(kind)),
      louvre_percentages(SeriesCount(kind)),
      dependent_colours(DependentColour::kCount) {}

Colour ReadColour(const Record& row, CatalogueKind kind) {
  Colour colour(kind);
  colour.name = row.Text("onoma");
  colour.code = row.Text("Kod_main");
  colour.store_code = row.Text("Store_main");
  colour.deduction = row.Number(kDeductionColumn);
  colour.group = row.Integer("MyCOmada");
  colour.uses_dependent_colours = row.ValueIfAny("On_Plus_Color").ToBool();

  for (const auto& column : kCodeLists) {
    // A call takes the next slot, so the order of the slots is the order of the series.
    SlotReader slots(row.ValueIfAny(column.name).ToText());
    for (QString& code : colour.*column.member) code = slots.Text(column.width);
  }
  for (const auto& column : kValueLists) {
    SlotReader slots(row.ValueIfAny(column.name).ToText());
    // A slot has nine digits, more than a single would bring back unchanged.
    for (double& value : colour.*column.member) value = slots.Number(kSeriesValueMask);
  }
  for (const auto& column : kDependentLists) {
    SlotReader slots(row.ValueIfAny(column.name).ToText());
    // One pass fills one member: entry n gets its name, code and store code from slot n of three
    // separate texts.
    for (DependentColour& entry : colour.dependent_colours) {
      entry.*column.member = slots.Text(column.width);
    }
  }
  return colour;
}

// A refusal can come after some columns have been assigned, so pass a copy if the row must stay as
// it was, as SaveColourRecord does.
void AssignColour(Record& row, const Colour& colour) {
  row["onoma"].Assign(Trim(colour.name), "~Perigrafi");
  row["Kod_main"].Assign(Trim(colour.code), "~Kodikos");
  row["Store_main"].Assign(Trim(colour.store_code), "~Apothiki");
  row[kDeductionColumn].Assign(colour.deduction, "~Afairesi");
  row["MyCOmada"] = colour.group;
  row["On_Plus_Color"] = colour.uses_dependent_colours;

  for (const auto& column : kCodeLists) {
    SlotWriter slots;
    for (const QString& code : colour.*column.member) slots.Text(code, column.width, column.field);
    row[column.name] = slots.Packed();
  }
  for (const auto& column : kValueLists) {
    SlotWriter slots;
    for (double value : colour.*column.member) slots.Number(value, kSeriesValueMask, column.field);
    row[column.name] = slots.Packed();
  }
  // The flag itself is assigned above, so it is cleared even though the three list columns keep
  // their stored text.
  if (!colour.uses_dependent_colours) return;
  for (const auto& column : kDependentLists) {
    SlotWriter slots;
    for (const DependentColour& entry : colour.dependent_colours) {
      slots.Text(entry.*column.member, column.width, column.field);
    }
    row[column.name] = slots.Packed();
  }
}

}  // namespace lumivar
