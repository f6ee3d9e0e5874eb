/*
 * Edits a sliding sash on two tabs, one for its hooks and one for its assembly, with the uses,
 * corners and drawing above them. The hooks and side profiles share one array of pickers, whose
 * indexes 0 to 8 are the slots of SlidingSashData. The second pocket hooks, the drawing and one
 * check box go to `Sxima` through SlidingSashExtras. SetUp fills the pickers and must run before
 * Load, as filling forgets the ids shown.
 */
#include "profiles/editor/kinds/sliding_sash_panel.h"

namespace lumivar {

SlidingSashPanel::SlidingSashPanel(const ProfileEditorContext& context)
    : KindPanel(context, "~Fyllo Syromenou") {
  // Takes the ticks from a default SlidingSashData, which keeps a new profile's values in one
  // place: the first three on, the last off.
  for (auto& [index, box] : Check10) box.SetValue(SlidingSashData().uses[index]);
  SSTab1.AddTab("~Gatzoi", HooksPage());
  SSTab1.AddTab("Synarmologisi", AssemblyPage());
  Frame16.Lay(Row({"~Sxima", OptionGroup(Option13), Check12}));
  Lay(Column({
      Row(Check10.Items()),
      Row({"~Gonies", OptionGroup(Option11)}),
      Frame16,
      SSTab1,
  }));

  // The side profiles are in view for the special role alone, but Save stores them whatever the
  // role.
  Option12.On(&OptionButton::Click, [this](int role) { Frame14.SetVisible(role == kSpecial); });
}

Item SlidingSashPanel::HooksPage() {
  return Tight(
      Table({
          {"~Epallilou stroggylos", Span(Combo6[kRoundHook], 2)},
          {"~Epallilou isios", Span(Combo6[kFlatHook], 2)},
          HookPairRow("~Fyllou xoneftou", Option14, kPocketSashHook, kSecondPocketSashHook),
          HookPairRow("~Toixou xoneftou", Option15, kPocketWallHook, kSecondPocketWallHook),
          {"~Me kounoupiera", Span(Combo6[kNetHook], 2)},
      }),
      4);
}

// Puts two pickers in one cell and lets the options decide which is in view: index 0 shows the
// first, index 1 the second. That choice itself is not saved; both ids are.
Items SlidingSashPanel::HookPairRow(const char* label, const Options& options, int first,
                                    int second) {
  const Items row = {label, Grow(Row({Combo6[first], Combo6[second]})), OptionGroup(options)};
  Combo6[second].SetFieldName(label);
  // Matches the first option, which OptionGroup has just chosen; the handler is connected only
  // afterwards.
  Combo6[second].SetVisible(false);
  options.On(&OptionButton::Click, [this, first, second](int index) {
    Combo6[first].SetVisible(index == 0);
    Combo6[second].SetVisible(index == 1);
  });
  return row;
}

Item SlidingSashPanel::AssemblyPage() {
  Frame14.Lay(Tight(Table({{"~Pano", Combo6[kTop]},
                           {"~Kato", Combo6[kBottom]},
                           {"~Aristera", Combo6[kLeft]},
                           {"~Dexia", Combo6[kRight]}}),
                    4));
  Frame14.SetVisible(false);
  return Tight(
      Column({Row({OptionGroup(Option12), Stretch(), "+ / -", Width(Text8, 50)}), Frame14}), 4);
}

void SlidingSashPanel::SetUp() {
  TranslateTabCaptions(SSTab1);
  // Both lists are read once and shared among the pickers, instead of querying for each.
  const auto hooks = ProfilesOfKind(context_, sliding_kind::kHook);
  const auto sashes = ProfilesOfKind(context_, sliding_kind::kSash);
  for (auto& [index, picker] : Combo6) {
    // Relies on the four sides having consecutive numbers from kTop to kRight; a hook numbered
    // between them would be offered sashes.
    const bool is_side = index >= kTop && index <= kRight;
    picker.FillProfileCombo(is_side ? sashes : hooks, ProfilePicker::kWithNone);
  }
}

void SlidingSashPanel::Load(const Record& profile) {
  const SlidingSashData data = SlidingSashData::Unpack(FieldText(profile.ValueIfAny("AdData50")));
  // Walks slots and pickers together, so renumbering the pickers would move stored ids to other
  // fields.
  for (int index = 0; const int id : data.profiles) Combo6[index++].ShowStored(id);
  for (auto& [index, box] : Check10) box.SetValue(data.uses[index]);
  // Unpack has kept the corners within 0 to 3, so the index needs no check here, unlike the role
  // below, which comes straight from its column.
  Option11[data.corners].SetValue(true);
  Text8.SetText(NumberText(SafeSingle(profile.ValueIfAny("TyposPRO1"))));
  ChooseStored(Option12, profile.ValueIfAny("TyposPRO2"));

  const SlidingSashExtras extras =
      SlidingSashExtras::Unpack(FieldText(profile.ValueIfAny("Sxima")));
  Combo6[kSecondPocketSashHook].ShowStored(extras.second_hooks[0]);
  Combo6[kSecondPocketWallHook].ShowStored(extras.second_hooks[1]);
  Option13[extras.drawing].SetValue(true);
  Check12.SetValue(extras.pi);
}

void SlidingSashPanel::Save(Record& profile) const {
  SlidingSashData data = {.corners = Option11.Chosen()};
  // Reads hidden pickers too, so switching an option or the role discards no id.
  for (int index = 0; int& id : data.profiles) id = Combo6[index++].Id();
  for (auto& [index, box] : Check10) data.uses[index] = box.Ticked();
  profile["AdData50"] = data.Pack();
  StoreUnlessEmpty(profile["TyposPRO1"], Text8);
  profile["TyposPRO2"] = Option12.Chosen();

  const SlidingSashExtras extras = {
      .second_hooks = {Combo6[kSecondPocketSashHook].Id(), Combo6[kSecondPocketWallHook].Id()},
      .drawing = Option13.Chosen(),
      .pi = Check12.Ticked()};
  profile["Sxima"] = extras.Pack();
}

}  // namespace lumivar
