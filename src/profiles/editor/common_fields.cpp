#include "profiles/editor/common_fields.h"

namespace lumivar {
namespace {

/// `KopiEidos`.
enum class CutKind { kSingle = 1, kDouble = 2 };

}  // namespace

CommonFields::CommonFields() {
  AddBoxes();
  Frame15.Lay(Row(Option5.Items()));
  Option5[kSingleCut].SetValue(true);
  Frame15.SetVisible(false);
  Check14.SetVisible(false);
  Image5.setFixedSize(Pixels(495), Pixels(495));
  Label4.SetBold(true);
  Label5.SetBold(true);

  Lay(Table({
      {"~kodikos", Row({Text1[kCode], Gap(12), "~apothiki", Text1[kStoreCode], Image5})},
      {"~perigrafi", Row({Text1[kDescription], Check2, Check14})},
      {"~Mikos", Row({Width(Text2[kBarLength], 60), Gap(6), "gr / m", Width(Text2[kWeight], 60),
                      Gap(6), Frame15, Stretch(), "ID", Label5, Gap(6), "~Etairia", Label4})},
  }));
  dimensions_.Lay(Table({{"a", Text2[kA]},
                         {"b", Text2[kB]},
                         {"c", Text2[kC]},
                         {"d", Text2[kD]},
                         {"e", Text2[kE]},
                         {"f", Text2[kF]}}));

  Label4.Click += [this] { ShowCutChoice(); };
  Image5.DblClick += [this] { Check14.SetVisible(true); };
}

void CommonFields::AddBoxes() {
  Add(Text1, kCode, "{ New Entry }", 20);
  Add(Text1, kDescription, "", 50);
  Add(Text1, kStoreCode, "", 20);
  for (const BoxColumn& box : kNumbers) {
    Add(Text2, box.index, box.index == kBarLength ? "6000" : "0").setAlignment(Qt::AlignRight);
  }
}

void CommonFields::Load(const Record& profile) {
  Label5.SetCaption(Format(profile.Id(), "00000"));
  for (const auto& [index, column] : kTexts) Text1[index].SetText(profile.Text(column));
  for (const auto& [index, column] : kNumbers) {
    Text2[index].SetText(NumberText(SafeSingle(profile[column])));
  }
  const bool double_cut = profile.Integer("KopiEidos") == static_cast<int>(CutKind::kDouble);
  Option5[double_cut ? kDoubleCut : kSingleCut].SetValue(true);
  Check2.SetValue(profile.Flag("Proepilogi"));
  Check14.SetValue(0);
}

void CommonFields::Save(Record& profile) const {
  for (const auto& [index, column] : kTexts) Store(profile[column], Text1[index]);
  for (const auto& [index, column] : kNumbers) StoreUnlessEmpty(profile[column], Text2[index]);
  profile["KopiEidos"] = Option5[kDoubleCut].Value() ? CutKind::kDouble : CutKind::kSingle;
  profile["Proepilogi"] = Check2.Ticked();
}

}  // namespace lumivar
