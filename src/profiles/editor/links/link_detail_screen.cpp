/*
 * Edits the values of one link in a dialog. OnLoad fills the inputs from the packed line; OK packs
 * them again, raises Confirmed and closes, while cancelling closes without raising it.
 */
#include "profiles/editor/links/link_detail_screen.h"

namespace lumivar {
namespace {

constexpr Colour32 kPaleCyan = 0xFAFAE6;
constexpr Colour32 kLightBlue = 0xFFE6D2;
constexpr Colour32 kBlue = 0xC00000;

}  // namespace

Form17::Form17(AccessoryLinkLine line, bool may_lift)
    : Form("Form17", "~Leptomereies"), line_(std::move(line)), may_lift_(may_lift) {
  SetClientSize(6975, 4680);
  Move(3200, 3000);
  SetBackColor(kPaleCyan);

  Label1.Place(0, 0, 6975, 495);
  Label1.setAlignment(Qt::AlignCenter);
  Label1.setFrameShape(QFrame::StyledPanel);
  Label1.setWordWrap(true);
  Label1.SetBold(true);
  Label1.SetBackColor(kLightBlue);
  Label1.SetForeColor(kBlue);
  Shape1.Place(120, 840, 6735, 2295);
  fields_.Frame4.Place(1080, 1200, 3735, 495);
  fields_.Frame5.Place(1080, 1800, 5655, 975);
  fields_.Place();
  Command1.Place(120, 3480, 1935, 1095);
  ReturnB.Place(4920, 3480, 1935, 1095);

  Command1.Click += [this] { StoreAccessoryLink(); };
  ReturnB.Click += [this] { Unload(); };
}

void Form17::OnLoad() {
  TranslateForm(*this);
  Label1.SetCaption(line_.name);
  // Moves labels that the constructor has already placed, so it cannot come before
  // fields_.Place().
  if (may_lift_) fields_.NameQuantities(Translate("Aplos"), Translate("Anasikomeno"));
  fields_.Show(line_.Link());
}

void Form17::StoreAccessoryLink() {
  const AccessoryLink link = line_.Link();
  // Category and item come from the original line, as the dialog has no inputs for them. If Entry
  // refuses a value, Unload is not reached and the dialog stays open.
  Confirmed(fields_.Entry(link.category, link.item_id));
  Unload();
}

}  // namespace lumivar
