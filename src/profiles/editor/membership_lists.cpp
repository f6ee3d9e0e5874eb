/*
 * Shows two ticked lists, the series and the construction kinds of a profile, and turns them into
 * the two masks that the record holds. A series entry carries its number as item data, and that
 * number is its position in the mask; a construction kind goes by its place in the list. SetUp
 * must come before Load and Save, since both walk the entries that it added.
 */
#include "profiles/editor/membership_lists.h"

#include "platform/values/slots.h"
#include "profiles/editor/editor_rules.h"

namespace lumivar {
namespace {

/// The positions of `KATASKEVES`, the ProfileConstructionMask.
constexpr const char* kConstructionKinds[] = {
    "~Parathyra", "~Kyries eisodoi", "~Patzouria", "~Peristrefomena", "~Fysounes",
    "~Paragona",  "~Kyklika",        "~Aithria",   "~Typos1",         "~Typos2"};

/// Any digit but 0 counts; the position is from 1.
bool IsSet(const QString& mask, int position) {
  // For "0100000000", position 2 gives 1 and is set, while position 1 gives 0. A character that
  // does not parse counts as not set.
  return ParseInteger(Mid(mask, position, 1)).value_or(0) != 0;
}

}  // namespace

MembershipLists::MembershipLists() {
  Add(Image7, kTickAll, "tick-all").SetToolTipText("Tick all");
  Add(Image7, kTickNone, "tick-none").SetToolTipText("Untick all");
  for (auto& [index, icon] : Image7) icon.setCursor(Qt::PointingHandCursor);
  List1.SetFieldName("~Seires");
  List2.SetFieldName("~Kataskeves");
  constructions_.Lay(Row({List2, Column(Image7.Items())}));
  Lay(Row({Grow(Group("~Seires", List1)), Grow(constructions_)}));

  Image7.On(&ImageBox::MouseDown,
            [this](int index, Mouse&) { TickAllConstructions(index == kTickAll); });
}

void MembershipLists::SetUp(const ProfileEditorContext& context) {
  for (const ListedSeries& series : OfferedSeries(context)) {
    List1.AddItem(series.name, series.number, series.number == context.current_series);
  }
  if (EditorListType(context) == WindowSystemKind::kHinged) {
    for (const char* kind : kConstructionKinds) List2.AddItem(TranslateCaption(kind), 0, true);
  }
  constructions_.SetEnabled(List2.ListCount() > 0);
  // Folding doors and rolling shutters have no choice, but their mask is stored all the same.
  constructions_.SetVisible(context.list_type != SeriesListType::kFoldingDoor);
}

void MembershipLists::Load(const Record& profile) {
  const QString series = ReadSeriesMask(profile.Text("seires")).Packed();
  for (int entry = 0; entry < List1.ListCount(); ++entry) {
    List1.SetTicked(entry, IsSet(series, List1.ItemData(entry)));
  }
  const QString constructions = profile.Text("KATASKEVES");
  // A mask shorter than the ten kinds is not read in part: every kind is then shown unticked.
  const bool whole = Len(constructions) >= std::ssize(kConstructionKinds);
  for (int entry = 0; entry < List2.ListCount(); ++entry) {
    List2.SetTicked(entry, whole && IsSet(constructions, entry + 1));
  }
}

void MembershipLists::Save(Record& profile) const {
  // Starting from the stored mask keeps the series that have no entry. With 2 and 7 stored, 2 and
  // 3 offered and only 3 ticked, the result is 3 and 7.
  SeriesMask series = ReadSeriesMask(profile.Text("seires"));
  for (int entry = 0; entry < List1.ListCount(); ++entry) {
    series.Set(List1.ItemData(entry), List1.Ticked(entry));
  }
  profile["seires"] = series.Packed();

  // Without entries there is nothing to tell the mask from, so the column keeps the value that it
  // has.
  if (List2.ListCount() == 0) return;
  SlotWriter constructions;
  for (int entry = 0; entry < List2.ListCount(); ++entry) constructions.Flag(List2.Ticked(entry));
  profile["KATASKEVES"] = constructions.Packed();
}

void MembershipLists::TickAllConstructions(bool ticked) {
  for (int entry = 0; entry < List2.ListCount(); ++entry) List2.SetTicked(entry, ticked);
}

}  // namespace lumivar
