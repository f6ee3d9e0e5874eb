/*
 * Edits a sliding guide by letting one choice, the guide type, decide which profiles the three
 * pickers offer. The type goes to `TyposPRO1`, while the picked ids, the corner cut and the cover
 * height travel through GuideData into `AdData50`. SetUp has to fill the pickers before Load shows
 * stored ids in them, since filling forgets a stored id. Positions in kGuideTypes, indexes of
 * Option2 and the stored numbers are one numbering, so a new type belongs at the end of the table.
 */
#include "profiles/editor/kinds/guide_panel.h"

#include "profiles/editor/kinds/kind_formats.h"

namespace lumivar {
namespace {

struct GuideType {
  const char* caption;
  const char* sample = "";
  bool takes_beads = false;  ///< is assembled with beads and an addition, not with other guides
};

/// By the number that is stored.
constexpr GuideType kGuideTypes[] = {
    {"~Monos tzamiliki", "ODIGSYR1a.jpg"},
    {"~Monos sita", "ODIGSYR1b.jpg"},
    {"~Diplos tzamiliki X 2", "ODIGSYR2a.jpg"},
    {"~Diplos tzamiliki - sita", "ODIGSYR2b.jpg"},
    {"~Triplos tzamiliki X 3", "ODIGSYR3a.jpg"},
    {"~Triplos tzamiliki X2 - sita", "ODIGSYR3b.jpg"},
    {.caption = "e1", .takes_beads = true},
    {.caption = "e2", .takes_beads = true},
    {"x1"},
    {"~Diplos tzamiliki - pantzouri", "ODIGSYR2a.jpg"},
    {"~Triplos tzamiliki-sita-pantzouri", "ODIGSYR3c.jpg"},
    {"x2"},
    {"x3"},
};

/// The index in Label2 of each picker's label.
constexpr int kPickerLabels[] = {8, 10, 11};

/// None when the database cannot be read, or the pickers would go on offering the previous type's.
std::vector<ProfileChoice> ReadableProfiles(const ProfileEditorContext& context, ProfileKind kind) {
  try {
    return ProfilesOfKind(context, kind);
  } catch (const Error&) {
    return {};
  }
}

}  // namespace

GuidePanel::GuidePanel(const ProfileEditorContext& context)
    : KindPanel(context, "~Odigos syromenou") {
  // Creates the options under their table positions; the layout below looks them up by those
  // numbers, so they have to exist first.
  for (int type = 0; const GuideType& guide : kGuideTypes) Add(Option2, type++, guide.caption);
  const auto types = [this](std::initializer_list<int> numbers) {
    Items options;
    for (const int type : numbers) options.emplace_back(Option2[type]);
    return options;
  };
  // The order on screen is free of the stored numbers: type 9 stands at the head of the second
  // column and is still saved as 9.
  const Item by_tracks = Tight(Column({
      Row({Tight(Column(types({0, 1, 2, 3}))), Tight(Column(types({9, 4, 5, 10})))}),
      Row(types({6, 7, 8, 11, 12})),
  }));

  std::vector<Items> pickers;
  for (auto& [index, picker] : Combo5) {
    pickers.push_back({Add(Label2, kPickerLabels[index]), picker});
  }
  Frame13.Lay(Tight(Table(pickers), 4));
  Lay(Column({
      OptionGroup(Option2, by_tracks),
      Frame13,
      Table({{"~Gonies", OptionGroup(Option10)},
             {"~Ypsos armokalyptrou", Aligned(Width(Text7, 50), Qt::AlignLeft)}}),
  }));

  // Connected after OptionGroup has chosen the first option, so that choice fills no pickers;
  // SetUp does the first fill.
  Option2.On(&OptionButton::Click, [this](int type) { ShowGuideType(type); });
}

void GuidePanel::SetUp() { ShowGuideType(Option2.Chosen()); }

void GuidePanel::Load(const Record& profile) {
  // The type is chosen before the pickers get their ids, because a run of ShowGuideType refills
  // them and forgets what they showed.
  ChooseStored(Option2, profile.ValueIfAny("TyposPRO1"));
  const GuideData data = GuideData::Unpack(FieldText(profile.ValueIfAny("AdData50")));
  for (auto& [index, picker] : Combo5) picker.ShowStored(data.profiles[index]);
  Option10[data.corners].SetValue(true);
  Text7.SetText(NumberText(data.cover_height));
}

void GuidePanel::Save(Record& profile) const {
  // An emptied box is saved as 0, the height of a new profile.
  GuideData data = {.corners = Option10.Chosen(),
                    .cover_height = Text7.NumberUnlessEmpty().value_or(0)};
  for (auto& [index, picker] : Combo5) data.profiles[index] = picker.Id();
  profile["TyposPRO1"] = Option2.Chosen();
  profile["AdData50"] = data.Pack();
}

void GuidePanel::ShowGuideType(int type) {
  SampleChosen(kGuideTypes[type].sample);
  const auto offer = [this](int index, const QString& label, const auto& profiles) {
    Label2[kPickerLabels[index]].SetCaption(label);
    Combo5[index].setAccessibleName(label);
    Combo5[index].FillProfileCombo(profiles, ProfilePicker::kWithNone);
  };
  // Type 6, for example, offers beads in pickers 0 and 1 and additions in picker 2, whereas type 0
  // offers one list of guides in all three under different labels.
  if (kGuideTypes[type].takes_beads) {
    const auto beads = ReadableProfiles(context_, sliding_kind::kGlazingBead);
    const auto additions = ReadableProfiles(context_, sliding_kind::kAddition);
    offer(0, Translate("Pixaki") + " 1", beads);
    offer(1, Translate("Pixaki") + " 2", beads);
    offer(2, Translate("prosthiki"), additions);
  } else {
    const auto guides = ReadableProfiles(context_, sliding_kind::kFrameOrGuide);
    offer(0, Translate("Pano"), guides);
    offer(1, Translate("Katheta"), guides);
    offer(2, Translate("Kounoupieras"), guides);
  }
}

}  // namespace lumivar
