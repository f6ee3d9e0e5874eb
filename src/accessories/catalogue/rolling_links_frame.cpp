/*
 * Edits which shutter materials an accessory goes with and how many pieces it takes. TurnTo picks
 * two kinds for the category and fills the lists from `R_Ylika`; Show ticks the stored links in
 * them, and StoreIn packs the ticks back. List 0 belongs to the first item line and list 1 to the
 * second, while the piece counts travel in the first line's store code.
 */
#include "accessories/catalogue/rolling_links_frame.h"

namespace lumivar {
namespace {

struct MaterialKind {
  const char* caption;
  std::optional<int> eidos;  // of `R_Ylika`; none offers every row of the company
};
constexpr MaterialKind kBoxes = {"~Koutia", std::nullopt};
constexpr MaterialKind kDrives = {"~Kiniseis", 6};
constexpr MaterialKind kAxles = {"~Axones", 5};

std::array<MaterialKind, 2> LinkedKinds(AccessoryCategory category) {
  if (category == AccessoryCategory::kShutterDrives) return {kBoxes, kAxles};
  if (category == AccessoryCategory::kShutterAxles) return {kBoxes, kDrives};
  return {kDrives, kAxles};
}

void FillMaterialList(ListBox& list, const MaterialKind& kind, int company) {
  Query query = Query("R_Ylika").Columns({"Perigrafi"}).Where("Etairia = ?", company);
  if (kind.eidos) query.Where("Eidos = ?", *kind.eidos);
  list.Clear();
  for (const Record& material : MainConnection().Open(query)) {
    const QString name = material.Text("Perigrafi");
    // The row's ID goes along as item data; links are matched and stored by it, not by the name.
    if (!name.isEmpty()) list.AddItem(name, material.Id());
  }
}

}  // namespace

RollingLinksFrame::RollingLinksFrame() : AccessoryDetails("~Goes with") {
  Lay(Column({
      Remark("~Tick a kind, and then up to 10 of its entries."),
      Table({{Grow(Check5[0]), Grow(Check5[1])}, {List4[0], List4[1]}}),
      Row({Heading("~Temaxia"), Gap(12), Option5[kPerSection], Width(Text8[kEach], 48),
           Option5[kPerDivision], Gap(30), "Ενιαία", Width(Text8[kJoint], 48), Gap(30),
           "Ανεξάρτητη", Width(Text8[kIndependent], 48)}),
  }));
  Text8[kEach].SetFieldName("~Temaxia");
  Option5[kPerSection].SetValue(true);
  for (auto& [index, list] : List4) {
    // Without this, hiding a list would give its space to the rest of the frame, and the layout
    // would shift when a kind is ticked.
    QSizePolicy keeps_its_room = list.sizePolicy();
    keeps_its_room.setRetainSizeWhenHidden(true);
    list.setSizePolicy(keeps_its_room);
    list.SetVisible(false);
  }

  Check5.On(&CheckBox::Click, [this](int i) { List4[i].SetVisible(Check5[i].Ticked()); });
}

void RollingLinksFrame::TurnTo(AccessoryCategory category, int supplier) {
  for (int i = 0; const MaterialKind& kind : LinkedKinds(category)) {
    Check5[i].SetCaption(TranslateCaption(kind.caption));
    // Refilling clears the list and its ticks, so the links have to be shown after this.
    FillMaterialList(List4[i++], kind, supplier);
  }
}

void RollingLinksFrame::Show(const Record& accessory) {
  const Lines lines = LinesOf(accessory);
  for (auto& [line, list] : List4) {
    const RollingAccessoryLinks links = UnpackRollingLinks(lines[line]);
    Check5[line].SetValue(links.in_use);
    for (int i = 0; i < list.ListCount(); ++i) {
      list.SetTicked(i, std::ranges::count(links.ids, list.ItemData(i)) > 0);
    }
  }
  const RollingPieceCounts counts = UnpackRollingPieceCounts(lines[0].store_code);
  Text8[kEach].SetText(NumberText(counts.each));
  Text8[kJoint].SetText(NumberText(counts.joint));
  Text8[kIndependent].SetText(NumberText(counts.independent));
  Option5[counts.per_division ? kPerDivision : kPerSection].SetValue(true);
}

void RollingLinksFrame::StoreIn(Record& accessory) const {
  // Starts from the accessory's present lines, so that slots this frame has no control for are
  // carried over.
  Lines lines = LinesOf(accessory);
  for (auto& [line, list] : List4) {
    PackRollingLinks({.in_use = Check5[line].Ticked(), .ids = list.TickedData()}, lines[line]);
  }
  lines[0].store_code = PackRollingPieceCounts({.each = Count(kEach),
                                                .joint = Count(kJoint),
                                                .independent = Count(kIndependent),
                                                .per_division = Option5[kPerDivision].Value()});
  StoreLines(lines, accessory);
}

int RollingLinksFrame::Count(int index) const {
  // Text that does not parse as an integer goes to RequireCount as 0.
  return RequireCount(ParseInteger(Text8[index].Text()).value_or(0), Text8[index]);
}

}  // namespace lumivar
