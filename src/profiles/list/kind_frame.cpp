/*
 * Offers the kinds of one family as a column of option buttons and reports the choice as an event.
 * The constructor creates an option for each kind that the family's captions list and forwards
 * their clicks, with the index turned back into a kind. Choosing from code ends in the same event
 * as a click, so the owner needs one handler for both.
 */
#include "profiles/list/kind_frame.h"

namespace lumivar {
namespace {

/// By KindFamily.
constexpr const char* kCaptions[] = {"~eidos - anoigomena", "~eidos - syromena", "~eidos - rolla",
                                     "~eidos - kounoupieres", "eidos - vareos"};

const char* HeadingAbove(KindFamily family, ProfileKind kind) {
  if (family != KindFamily::kNets) return nullptr;
  if (kind == net_kind::kBox) return "~Syromenes";
  return kind == net_kind::kFrame ? "~Anoigomenes" : nullptr;
}

/// The order of the two words is translated too: Greek says the place last, English first.
QString GuideCaption(const QString& place) {
  return Translate("%1 %2").arg(Translate("odigos se frasi"), place);
}

}  // namespace

KindFrame::KindFrame(KindFamily family)
    : Frame(kCaptions[static_cast<int>(family)]),
      options_("Option" + QString::number(static_cast<int>(family) + 1)) {
  Items rows;
  for (const auto& [kind, caption, offered] : KindCaptions(family)) {
    if (const char* heading = HeadingAbove(family, kind)) rows.push_back(Heading(heading));
    rows.emplace_back(Add(options_, kind - 1, caption));
    // A kind that is not offered still gets its option, only hidden, so that Choose and Option can
    // find it by index.
    Option(kind).SetVisible(offered);
  }
  Lay(Column(rows));
  SetVisible(false);

  options_.On(&OptionButton::Click, [this](int index) { KindChosen(index + 1); });
  options_.On(&OptionButton::MouseUp, [this](int, Mouse&) { OptionReleased(); });
}

void KindFrame::Choose(ProfileKind kind) {
  if (!options_.Has(kind - 1)) kind = kFirstKind;
  // Setting an option that is already on brings no click, so the event is raised directly;
  // otherwise the click that follows the new value raises it.
  Option(kind).Value() ? KindChosen(kind) : Option(kind).SetValue(true);
}

void KindFrame::CaptionFor(SeriesListType type) {
  const bool folding = type == SeriesListType::kFoldingDoor;
  SetCaption(folding ? Translate("eidos - fysounes") : Translate("eidos - anoigomena"));
  Option(hinged_kind::kSill)
      .SetCaption(folding ? GuideCaption(Translate("pano")) : Translate("katokasia"));
  Option(hinged_kind::kDripProfile)
      .SetCaption(folding ? GuideCaption(Translate("kato")) : Translate("nerostalaktes"));
}

}  // namespace lumivar
