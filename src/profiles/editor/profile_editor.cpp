/*
 * Puts the parts of the editor on one form and passes a single record through them. On load the
 * context decides between a new record and one read by its id; reading hands the record to each
 * part, and saving has each part write its columns before one update. The record in edited_ links
 * the two: saving needs it, and a load that fails leaves it empty. Stepping asks the profile list
 * for the neighbouring id through the context and loads it in place.
 */
#include "profiles/editor/profile_editor.h"

#include "platform/forms/waiting.h"

namespace lumivar {
namespace {

constexpr int kRightColumnWidth = 330;

}  // namespace

// The argument is moved from here, so the body must use context_. The layout and the kind area are
// initialised from context_, which must therefore stay declared before them.
Form7::Form7(ProfileEditorContext context) : Form("Form7", "Profil"), context_(std::move(context)) {
  Add(ve, kPrevious, "~prin", icons::kPrevious);
  Add(ve, kNext, "~meta", icons::kNext);
  Command6.SetToolTipText("Codes and prices by colour");
  Command17.SetToolTipText("Center tools");
  Command17.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);  // as high as its row
  LayOut();

  // The order matters: if saving throws, neither the reload nor the closing is reached, and the
  // entries stay on the form.
  Command1.Click += [this] {
    SaveProfile();
    context_.reload_list();
    Unload();
  };
  Command3.Click += [this] {
    SaveProfile();
    context_.reload_list();
  };
  ReturnB.Click += [this] { Unload(); };
  ve.On(&XPButton::Click, [this](int index) { Step(index == kNext ? 1 : -1); });
  Command6.Click += [this] { Frame6.OpenColourSlots(common_.Code(), common_.Description()); };
  Command17.Click += [this] { Frame21.Open(); };
  Frame1.LinkEditorOpening += [this] { Frame21.SetVisible(false); };
}

void Form7::LayOut() {
  // A panel gets room to spare, so that it does not move under the pointer when it shows more.
  const int kind_share = kind_layout_.add_panel ? 1 : 0;
  // Whatever opens over the left side leaves the drawing and the links in view.
  const Item left = Stack({
      Column({common_, Grow(memberships_), Grow(kind_, kind_share)}),
      Frame1.LinkEditor(),
      Frame21,
  });
  const Item right = Column({Row({drawing_, Grow(common_.Dimensions())}), Grow(Frame1)});
  const Item buttons = Row({Command1, Command3, Gap(18), ve[kPrevious], ve[kNext], Gap(18),
                            Command6, Command17, Stretch(), ReturnB});
  // The colour slots are stacked over everything, the buttons included, whereas the other panels
  // cover the left side only.
  Lay(Stack({Column({Grow(Row({Grow(left), Width(right, kRightColumnWidth)})), buttons}), Frame6}));
}

void Form7::OnLoad() {
  TranslateForm(*this);
  InitProfileEditor();
  kind_.ShowKindSample();
  kind_.ShowKindFrame();
  if (kind_layout_.cut == KindLayout::kCutChoice) common_.ShowCutChoice();

  if (NewProfileMode()) {
    edited_ = MainConnection().AddNew("PROFIL");
    Frame6.ResetColourSlots();
    common_.SelectCode();
  } else {
    LoadProfile(context_.profile_id);
    // Loading leaves the categories folded, so this has to follow it. Stepping to another profile
    // does not come through here and leaves them folded.
    Frame1.ExpandChosenCategory();
  }
}

void Form7::InitProfileEditor() {
  SetCaption(NewProfileMode() ? Translate("Eisagogi neou profil") : Translate("Metavoli profil"));
  // A new profile is saved by OK alone, which also closes the form, and there is no neighbour to
  // step to.
  for (XPButton* button : {&Command3, &ve[kPrevious], &ve[kNext]}) {
    button->SetVisible(!NewProfileMode());
  }
  Command17.SetEnabled(!NewProfileMode());

  common_.ShowCompany(context_.company);
  memberships_.SetUp(context_);
  Frame1.SetUp(context_);
  Frame6.SetUp(context_);
  Frame6.OfferChargeSeries(OfferedSeries(context_));
}

void Form7::LoadProfile(int id) {
  edited_.reset();  // half of one profile must never be saved over another
  Record profile = MainConnection().Get("PROFIL", id);
  context_.company = profile.Integer("Etairia");

  common_.ShowCompany(context_.company);
  common_.Load(profile);
  drawing_.ShowDrawingOf(id);
  memberships_.Load(profile);
  Frame1.Load(profile);
  Frame6.Load(profile);
  kind_.Load(profile);
  // Kept only once every part has loaded; if one throws before this, SaveProfile refuses to save.
  edited_ = std::move(profile);
}

void Form7::Step(int step) {
  const int id = context_.step_selection(step);
  // At either end of the list the current profile simply stays.
  if (id == 0) return;
  const WaitCursor hourglass;
  LoadProfile(id);
}

void Form7::SaveProfile() {
  if (!edited_) throw Error("The profile could not be read, so it cannot be saved.");
  Record profile = *edited_;
  common_.Save(profile);
  SaveClassification(profile);
  memberships_.Save(profile);
  Frame1.Save(profile);
  Frame6.Save(profile);
  kind_.Save(profile);
  profile.Update();
  edited_ = std::move(profile);
}

void Form7::SaveClassification(Record& profile) const {
  const WindowSystemKind system = EditorListType(context_);
  // A new record gets its whole classification from the list's choice. A stored one keeps its own,
  // except that a hinged sash marked as reversed becomes a T sash.
  if (profile.IsNew()) {
    const bool net = context_.catalogue == CatalogueKind::kNets;
    profile["Katigoria"] = context_.catalogue;
    profile["EidosKoufomatos"] = net ? WindowSystemKind::kNone : system;
    profile["EidosProfil"] = context_.profile_kind;
    profile["Etairia"] = context_.company;
    return;
  }
  const bool hinged_sash = context_.catalogue == CatalogueKind::kProfiles &&
                           system == WindowSystemKind::kHinged &&
                           context_.profile_kind == hinged_kind::kSash;
  if (hinged_sash && common_.ReverseSash()) profile["EidosProfil"] = hinged_kind::kTSash;
}

}  // namespace lumivar
