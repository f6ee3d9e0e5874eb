#pragma once

#include "profiles/editor/kinds/kind_formats.h"
#include "profiles/editor/kinds/kind_panel.h"
#include "profiles/editor/kinds/profile_picker.h"

namespace lumivar {

/// A sliding sash: what it holds, the hooks that go with it and the profiles of its four sides.
class SlidingSashPanel : public KindPanel {
 public:
  explicit SlidingSashPanel(const ProfileEditorContext& context);

  void SetUp() override;
  void Load(const Record& profile) override;
  void Save(Record& profile) const override;

 private:
  Item HooksPage();
  Item AssemblyPage();
  /// One row for two hooks, of which the options choose the one that is shown.
  Items HookPairRow(const char* label, const Options& options, int first, int second);

  ControlArray<CheckBox> Check10 = AddArray<CheckBox>(
      "Check10",
      {{0, "~Me tzami"}, {1, "~Kounoupieras"}, {2, "~Pantzouriou"}, {3, "~Xoris pixaki"}});
  Options Option11 = AddCornerOptions("Option11");
  Panel& Frame16 = Add<Panel>("Frame16");  // how the sash is drawn
  Options Option13 = AddNumberedOptions("Option13", SlidingSashExtras::kDrawings);
  CheckBox& Check12 = Add<CheckBox>("Check12", "Pi");

  TabControl& SSTab1 = Add<TabControl>("SSTab1");
  enum {
    kRoundHook,
    kFlatHook,
    kPocketSashHook,
    kPocketWallHook,
    kNetHook,
    kTop,
    kBottom,
    kLeft,
    kRight,
    kSecondPocketSashHook,
    kSecondPocketWallHook,
    kPickers
  };
  ControlArray<ProfilePicker> Combo6 = AddArray<ProfilePicker>("Combo6", kPickers);
  Options Option14 = AddArray<OptionButton>("Option14", {{0, "a"}, {1, "b"}});  // the sash's hooks
  Options Option15 = AddArray<OptionButton>("Option15", {{0, "a"}, {1, "b"}});  // the wall's hooks

  enum { kOneProfile, kSpecial, kAuxiliary };
  Options Option12 = AddArray<OptionButton>(  // the role
      "Option12", {{kOneProfile, "~Telaro"}, {kSpecial, "~Eidiki"}, {kAuxiliary, "~Voithitiko"}});
  TextBox& Text8 = Add<TextBox>("Text8", "0");  // added to the sash's size, or taken from it
  Panel& Frame14 = Add<Panel>("Frame14");       // the four sides of a special sash
};

}  // namespace lumivar
