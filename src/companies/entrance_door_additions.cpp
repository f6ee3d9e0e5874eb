/*
 * Reads and writes one series' door values, which lie in fixed-width slots side by side in text
 * columns of a row. Reading cuts the slot of the series out of each column; writing rebuilds the
 * column's text around the new slot. The row changes only in memory, so the caller has to store
 * it.
 */
#include "companies/entrance_door_additions.h"

#include "companies/catalogue.h"
#include "platform/values/number.h"
#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

struct SlotColumn {
  int Width() const { return static_cast<int>(mask.size()); }

  const char* name;
  std::string_view mask;
  const char* field;  ///< what a refusal calls it
};

constexpr SlotColumn kGap = {"KenoKato", "00.0", "~Keno xoris katokasi"};
// The position here is the index in profiles for reading and writing alike, so reordering would
// swap stored values.
constexpr SlotColumn kProfiles[EntranceDoorAdditions::kPlaces] = {
    {"PortaPano1", "00000", "~Top without sill"},
    {"PortaKato1", "00000", "~Bottom without sill"},
    {"PortaPano2", "00000", "~Top with sill"},
    {"PortaKato2", "00000", "~Bottom with sill"},
};

SlotReader SlotOf(const Record& row, const SlotColumn& column, int series) {
  SlotReader slots(series >= 1 && row.Has(column.name) ? row.RawText(column.name) : QString());
  // Series count from 1: with a mask five wide, series 3 skips 10 characters.
  slots.Skip((series - 1) * column.Width());
  return slots;
}

void ReplaceSlot(Record& row, const SlotColumn& column, int series, const SlotWriter& slot) {
  const QString stored = row.RawText(column.name);
  // A text too short for all series is replaced by zeros for every one of them before the new slot
  // goes in.
  const bool complete = Len(stored) >= kMostSeries * column.Width();
  SlotReader slots(complete ? stored : Format(0, column.mask).repeated(kMostSeries));
  // Each read moves the reader on. For series 2 and a width of 5 it keeps five characters, skips
  // the old five and keeps the rest.
  const QString before = slots.Raw((series - 1) * column.Width());
  slots.Skip(column.Width());
  row[column.name] = QString(before + slot.Packed() + slots.Raw(slots.Remaining()));
}

}  // namespace

EntranceDoorAdditions ReadDoorAdditions(const Record& row, int series) {
  EntranceDoorAdditions additions = {.gap_without_sill =
                                         SlotOf(row, kGap, series).Number(kGap.mask)};
  for (int place = 0; const SlotColumn& column : kProfiles) {
    additions.profiles[place++] = SlotOf(row, column, series).Integer(column.mask);
  }
  return additions;
}

void AssignDoorAdditions(Record& row, int series, const EntranceDoorAdditions& additions) {
  // The gap is not shown, so a refusal would leave the user no way to save.
  const bool gap_fits = additions.gap_without_sill > -10 && additions.gap_without_sill < 100;
  // 99.5 and -9.5 are kept, while -12 or 100 is stored as 0. The profiles below go to the writer
  // unchecked, with a field name for a refusal.
  const double gap = gap_fits ? additions.gap_without_sill : 0;
  ReplaceSlot(row, kGap, series, SlotWriter().SignedNumber(gap, kGap.mask, kGap.field));
  for (int place = 0; const SlotColumn& column : kProfiles) {
    const int profile = additions.profiles[place++];
    ReplaceSlot(row, column, series, SlotWriter().Number(profile, column.mask, column.field));
  }
}

}  // namespace lumivar
