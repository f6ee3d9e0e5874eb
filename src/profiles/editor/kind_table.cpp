#include "profiles/editor/kind_table.h"

#include "profiles/editor/kinds/addition_panel.h"
#include "profiles/editor/kinds/bead_panel.h"
#include "profiles/editor/kinds/frame_panel.h"
#include "profiles/editor/kinds/guide_panel.h"
#include "profiles/editor/kinds/hook_panel.h"
#include "profiles/editor/kinds/sash_panel.h"
#include "profiles/editor/kinds/sill_panel.h"
#include "profiles/editor/kinds/sliding_sash_panel.h"
#include "profiles/editor/kinds/stile_panel.h"

namespace lumivar {
namespace {

template <typename PanelClass, int index>
KindPanel& AddAsFrame7(Container& owner, const ProfileEditorContext& context) {
  return owner.Add<PanelClass>(QString("Frame7(%1)").arg(index), context);
}

constexpr auto kAddition = AddAsFrame7<AdditionPanel, 0>;
constexpr auto kGuide = AddAsFrame7<GuidePanel, 1>;
constexpr auto kSill = AddAsFrame7<SillPanel, 2>;
constexpr auto kFrame = AddAsFrame7<FramePanel, 3>;
constexpr auto kSash = AddAsFrame7<SashPanel, 4>;
constexpr auto kBead = AddAsFrame7<BeadPanel, 5>;
constexpr auto kSlidingSash = AddAsFrame7<SlidingSashPanel, 6>;
constexpr auto kStile = AddAsFrame7<StilePanel, 8>;
constexpr auto kHook = AddAsFrame7<HookPanel, 10>;

using enum KindLayout::Cut;

constexpr KindLayout kLayouts[] = {
    // Hinged series
    {101, kFrame, "Kasa.jpg", kCutChoice},
    {102, kSash, "Fyllo.jpg", kCutChoice},
    {103, nullptr, "Taf.jpg", kNoCutChoice,
     "c,d : Αύξηση για ξελούρισμα σε φρέζα (τραβέρσα/κολώνα)"},
    {104, nullptr, "Mpini.jpg", kNoCutChoice,
     "a: Μισό κενό των φύλλων\nb: Αφαίρεση τάπας από το ύψος του φύλλου"},
    {105, kBead, "Pixaki.jpg"},
    {106, nullptr, "Armok.jpg"},
    {107, kAddition},
    {109, kSash, "T_Fyllo.jpg", kCutChoice},
    {111, kSill, "Katokasi.jpg"},
    // Sliding series
    {201, kGuide, "ODIGSYR1a.jpg"},
    {202, kSlidingSash, "FYLSYR.jpg"},
    {203, kBead, "Pixaki.jpg"},
    {204, kHook, "GANTZEPAL.jpg"},
    {205, kStile, "MPINIEPAL.jpg"},
    {206, kStile, "Taf.jpg"},
    {208, kAddition},
    {209, nullptr, "Armok.jpg"},
    // Louvred-shutter series
    {701, kFrame, "", kCutChoice},
    {702, kSash, "", kCutChoice},
    {705, kBead},
    {707, kAddition},
    // A folding door's sash and addition; a rolling shutter's single guide and side plate
    {802, nullptr, "", kCutChoice},
    {807, kAddition},
};

}  // namespace

KindLayout KindLayoutOf(KindCode code) {
  const auto* layout = std::ranges::find(kLayouts, code, &KindLayout::code);
  return layout != std::end(kLayouts) ? *layout : KindLayout{code};
}

}  // namespace lumivar
