/*
 * Builds and drives the window that enters a new mechanism or edits a stored one, with one form
 * serving the hinged and the sliding kinds. The constructor creates the controls that differ
 * between them, lays everything out and connects the events; OnLoad then fills in the company's
 * names and groups and, when the context carries an id, loads that mechanism. Change handlers keep
 * colours, repeated codes and panels in step with the boxes. Step moves the same window to another
 * mechanism, and CopyMechanism sends the shown one through SaveMechanism with the editing state
 * switched off.
 */
#include "mechanisms/editor/mechanism_editor.h"

#include <QScopeGuard>

#include "companies/series_record.h"
#include "core/rates.h"
#include "mechanisms/editor/pieces_boxes.h"
#include "platform/forms/pictures.h"

namespace lumivar {
namespace {

constexpr Colour32 kServed = 0x008000;     // green
constexpr Colour32 kNotServed = 0x0000FF;  // red
constexpr Colour32 kPlainName = 0x800000;
constexpr Colour32 kGroupedName = 0x0000FF;
constexpr Colour32 kLockedText = 0x808080;
constexpr Colour32 kCompanyBox = 0x404000;
constexpr int kHingedRowCategories = 14;  // 14 itself has no box on hinged ones
constexpr int kNameWidth = 69;

}  // namespace

// The base class is initialised before `context_`, so `context` is still whole when its variant is
// read. After the move only `context_` may be used.
Form20::Form20(MechanismEditorContext context)
    : Form(context.variant->editor_name, "~Eisagogi neou"), context_(std::move(context)) {
  AddPiecesBoxes(*this, Image1, Text3, kMechanismCategories);
  for (int index = 0; const char* caption : kGapAxisClassCaptions) {
    Add(Check5, index++, caption, true);
  }
  // These arrays take their members here because number and captions depend on the kind. It must
  // happen before LayOut and the handlers below, which index into them. Option3 gets members only
  // on hinged ones, so code for sliding ones must not index it.
  if (Hinged()) {
    Add(Check3, 0, "1");
    Add(Check3, 1, "2");
    Add(Option3, 0, "~Anexartita");
    Add(Option3, 1, "~Dexia");
    Add(Option3, 2, "~Aristera");
  } else {
    Add(Check3, 0, "~Tzamiliki");
    Add(Check3, 1, "~Kounoupiera");
    Check8[0].SetCaption("Pantzouri OXI");
    Check8[1].SetCaption("Oxi");
    Check6[0].SetCaption("Mesa");
    Check6[1].SetCaption("Exo");
    ReturnB.SetCaption("~Epistrofi");
    ReturnB.SetPicture(NamedPicture(icons::kReturn, 16));
  }
  Check3[1].SetForeColor(0x0000FF);
  Check3[0].SetForeColor(0x0000FF);
  Add(Command3, 0, "~Prin", icons::kPrevious);
  Add(Command3, 1, "~Meta", icons::kNext);

  SetUpBasicsBoxes(Text1);
  Text1[kName].SetMaxLength(kNameWidth);
  for (auto& [index, box] : Text8) box.SetMaxLength(100);
  for (auto* boxes : {&Text5, &Text6}) {
    for (auto& [index, box] : *boxes) box.SetMaxLength(kVariantCodeWidth);
  }
  for (int v = 0; v < kColourVariants; ++v) {
    // Variants count from 0 in the arrays and from 1 for the user, so a message about Text5[2]
    // names row 3.
    Text5[v].SetFieldName(NameInRow("~Kodikos", v + 1));
    Text6[v].SetFieldName(NameInRow("~Apothiki", v + 1));
    Text7[v].SetFieldName(NameInRow("~Axia", v + 1));
    Text7[v].setAlignment(Qt::AlignRight);
  }
  // The first variant repeats the mechanism's own code, store code and price.
  for (TextBox* first : {&Text5[0], &Text6[0], &Text7[0]}) {
    first->SetLocked(true);
    first->SetForeColor(kLockedText);
  }
  for (auto& [index, box] : Text1) box.SetForeColor(kPlainName);
  // On hinged ones these boxes are right-aligned for typing. On sliding ones each holds a "v" or
  // "x" mark, locked against typing and changed only by the handlers below.
  for (auto& [index, box] : Text4) {
    box.setAlignment(Hinged() ? Qt::AlignRight : Qt::AlignCenter);
    box.SetFieldName(NameInPlace("~Temaxia", Translate("opening mode %1").arg(index + 1)));
    if (!Hinged()) {
      box.SetLocked(true);
      box.SetBold(true);
      box.setCursor(Qt::PointingHandCursor);
    }
  }
  // LayOut also connects the clicks of Check2, through LayOutRanges, which is why they are absent
  // from the handlers below.
  LayOut();

  Check1.Click += [this] { Frame2.SetVisible(Check1.Ticked()); };
  // Only hinged ones hide Frame6 behind this tick; on sliding ones LayOut leaves the frame
  // visible, and the tick has another meaning.
  if (Hinged()) Check3[1].Click += [this] { Frame6.SetVisible(Check3[1].Ticked()); };
  Check4.Click += [this] { Frame7.SetVisible(Check4.Ticked()); };
  // The copying runs one way, from the mechanism's own boxes to the locked first variant. These
  // handlers are the link that keeps the two alike, whether the text was typed or set by
  // ShowBasics.
  Text1[kCode].Change += [this] { Text5[0].SetText(Text1[kCode].Text()); };
  Text1[kStore].Change += [this] { Text6[0].SetText(Text1[kStore].Text()); };
  Text1[kPrice].Change += [this] { Text7[0].SetText(Text1[kPrice].Text()); };
  // Every category recolours its own box, but only 11 and 12 can switch the sash panel to weights,
  // and only on hinged ones.
  Text3.On(&TextBox::Change, [this](int category) {
    ColourPiecesBox(category);
    if (Hinged() && (category == 11 || category == 12)) ApplyWeightsRule();
  });
  if (!Hinged()) {
    Text4.On(&TextBox::Change, [this](int mode) { ShowMark(mode); });
    // The marks are locked: a click, or the space bar, turns one over.
    const auto turn = [this](int mode) {
      // Whatever is not "v" turns into "v", so an empty mark becomes "v" on the first click and
      // "x" on the second. The Change handler above then sets the colour.
      Text4[mode].SetText(Text4[mode].Text() == "v" ? "x" : "v");
    };
    Text4.On(&TextBox::MouseUp, [turn](int mode, Mouse& mouse) {
      if (mouse.button == 1) turn(mode);
    });
    Text4.On(&TextBox::KeyDown, [turn](int mode, Key& key) {
      if (key.code == Qt::Key_Space) turn(mode);
    });
  }
  // Saving comes first: if SaveMechanism throws, Unload is not reached and the entry is not
  // closed. Command2 below saves in the same way but stays on the mechanism.
  Command1.Click += [this] {
    SaveMechanism();
    Unload();
  };
  Command2.Click += [this] { SaveMechanism(); };
  Command3[0].Click += [this] { Step(-1); };
  Command3[1].Click += [this] { Step(1); };
  Command4.Click += [this] { CopyMechanism(); };
  ReturnB.Click += [this] { Unload(); };
}

Item Form20::BasicsArea() {
  const auto number = [this](int box) { return Width(Text1[box], 56); };
  return Column({
      Table(
          {{"~Onoma", Span(Text1[kName], 3), "~Axia", Width(Text1[kPrice], 90)},
           {"~Kodikos", Text1[kCode], "~Aristera", Text1[kLeftCode], "~Nomisma",
            Width(Combo4[0], 80)},
           {"~Apothiki", Text1[kStore], "", Text1[kLeftStore], "~Ekptosi", Width(Combo4[1], 80)}}),
      Row({"~Antikrismata",
           Column({Row({number(kSimplePlates), number(kSecurityPlates)}),
                   Remark("(απλά - ασφαλείας)")}),
           Gap(8), "~Vides", number(kScrews), Gap(8), "~Afaireseis", number(kFirstDeduction),
           number(kSecondDeduction), Grow(Text1[kFreeText]), Label2}),
  });
}

Item Form20::RangesArea() {
  LayOutRanges(Frame2, Check2, Frame3, Text2);
  return Column({Check1, Frame2, Stretch()});
}

// Sliding ones get a single row with all categories. Hinged ones get two frames in the same place,
// one for categories 0 to 13 and one for 15 and 16; OnLoad decides which of them is seen.
Item Form20::PiecesArea() {
  const auto pieces = [this](int first, int last) {
    Items boxes;
    for (int category = first; category <= last; ++category) {
      if (Hinged() && category == kAllCategories) continue;
      boxes.push_back(PiecesColumn(Image1[category], Text3[category]));
    }
    boxes.push_back(Stretch());
    return Tight(Row(boxes));
  };
  if (!Hinged()) {
    Frame4.Lay(pieces(0, kMechanismCategories - 1));
    return Frame4;
  }
  Frame4.Lay(pieces(0, kHingedRowCategories - 1));
  Frame14.Lay(pieces(15, 16));
  // This picture and box exist in the arrays but belong to neither frame, so they are hidden
  // explicitly.
  Text3[kAllCategories].SetVisible(false);
  Image1[kAllCategories].SetVisible(false);
  return Stack({Frame4, Frame14});
}

Item Form20::ColoursArea() {
  std::vector<Items> rows = {
      {"", Heading("~Xroma"), Heading("~Kodikos"), Heading("~Apothiki"), Heading("~Axia")}};
  for (int v = 0; v < kColourVariants; ++v) {
    Label4[v].SetShrinkable();
    rows.push_back({NumberText(v + 1), Label4[v], Text5[v], Text6[v], Width(Text7[v], 90)});
  }
  // Stays empty on sliding ones, where Option3 has no members to lay out.
  Items lower;
  if (Hinged()) lower = {"~Fora", Option3[0], Option3[1], Option3[2], Stretch()};
  Frame7.Lay(Column({Tight(Table(rows)), Row(lower)}));
  Frame8[0].Lay(Column({Check4, Grow(Frame7)}));
  return Frame8[0];
}

// Label3 holds two sets of captions: 0 to 5 name the modes and 6 to 11 the weights, which get a
// colour of their own here.
Item Form20::SashArea() {
  for (int weight = 6; weight < 12; ++weight) Label3[weight].SetForeColor(0x800080);
  LayOutModes(Frame6, Frame13, Label3, Text4);
  Frame12.Lay(Row({Stretch()}));
  const Item header = Row({Label1_24, Check3[0], Check3[1], Stretch()});
  if (!Hinged()) {
    Check8[0].SetVisible(false);
    Frame5.Lay(Column({Frame6, header, Stretch()}));
    return Frame5;
  }
  // Frame12 is empty and shares the place of the header with the two ticks; ApplyWeightsRule shows
  // it when the panel is used for weights.
  Frame5.Lay(Column({Stack({header, Frame12}), Frame6, Stretch()}));
  return Frame5;
}

Item Form20::AdditionsArea() {
  Compass.Lay(Tight(Table({{{}, Option2[kTop], {}},
                           {Option2[kLeft], {}, Option2[kRight]},
                           {{}, Option2[kBottom], {}}})));
  std::vector<Items> rows = {{"~Profil", Table(3, Check5.Items())}};
  if (Hinged()) {
    rows.push_back({"~Fora", Row({Check6[0], Check6[1], Stretch()})});
    rows.push_back({"~Typos", Row({Check7[0], Check7[1], Stretch()})});
    rows.push_back({"~Katokasi", Row({Check8[0], Check8[1], Stretch()})});
  } else {
    // The directions, types and sill of sliding ones are kept as they are, and not shown.
    for (CheckBox* hidden : {&Check6[0], &Check6[1], &Check7[0], &Check7[1], &Check8[1]}) {
      // Check8[0] is not in this list because SashArea already hides it on sliding ones.
      hidden->SetVisible(false);
    }
  }
  rows.push_back({"~Vathos", Row({Check9[0], Check9[1], Stretch()})});
  rows.push_back({"~Entoles", Column({Text8[0], Text8[1]})});
  rows.push_back({"~Thesi", Row({Compass, Stretch()})});
  Frame10.Lay(Table(rows));
  return Frame10;
}

void Form20::LayOut() {
  Frame9.Lay(BasicsArea());
  Frame8[1].Lay(RangesArea());
  const Item pieces = PiecesArea();
  const Item colours = ColoursArea();
  const Item sashes = SashArea();
  const Item additions = AdditionsArea();

  Label7Box.SetBackColor(kCompanyBox);
  Label7.SetForeColor(0xFFFFFF);
  Label7.setAlignment(Qt::AlignCenter);
  Label7.SetShrinkable();
  for (Label* group : {&Label5, &Label6}) group->SetForeColor(0x80FF80);
  Label8.SetForeColor(0x00FFFF);
  Label8.SetShrinkable();
  Label7Box.Lay(Column({Stretch(), Label7, Row({Column({Label5, Label6}), Label8}), Stretch()}));

  Lay(Column({
      Row({Grow(Frame9), Width(Frame8[1], 260)}),
      pieces,
      Grow(Row({Grow(colours), sashes, additions})),
      Row({Command1, Command2, Command3[0], Command3[1], Command4, Grow(Width(Label7Box, 160)),
           ReturnB}),
  }));
  // Each of these appears later for its own reason: Frame2, Frame3 and Frame7 by their ticks,
  // Frame12 and Frame13 by ApplyWeightsRule, Frame14 and Command4 by OnLoad, and the group labels
  // by ShowGroup. A control added here needs such a counterpart, or it stays hidden.
  for (Control* hidden :
       std::initializer_list<Control*>{&Frame2, &Frame3[0], &Frame3[1], &Frame7, &Frame13, &Frame12,
                                       &Frame14, &Command4, &Label5, &Label6, &Label8}) {
    hidden->SetVisible(false);
  }
  if (Hinged()) Frame6.SetVisible(false);
}

void Form20::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  for (auto& [category, box] : Image1) {
    ShowCategoryPicture(box, CategoryPictureOf(FoldingDoor() && category < kSashGroupings
                                                   ? MechanismFamily::kFoldingDoor
                                               : Hinged() ? MechanismFamily::kHinged
                                                          : MechanismFamily::kSliding,
                                               category));
    // From kSashGroupings on, the choice above falls through to the hinged or sliding picture, so
    // a folding door replaces it with an empty one. This has to follow that call.
    if (FoldingDoor() && category >= kSashGroupings) ShowCategoryPicture(box, {});
  }
  // These captions are set after TranslateForm has run, so they are translated one by one here.
  if (FoldingDoor()) {
    Check3[0].SetCaption(Translate("Mesa"));
    Check3[1].SetCaption(Translate("Exo"));
  }
  FillRateCombo(Combo4[0], RateKind::kCurrencies);
  FillRateCombo(Combo4[1], RateKind::kDiscounts);
  ShowCompanyNames();
  // The groups have to be read before a mechanism is shown, since ShowGroup finds the group's name
  // in this list.
  FillEditorGroupList();
  if (Hinged() && context_.category > kAllCategories) {
    Frame4.SetVisible(false);  // the boxes of categories 15 and 16 take the place of the row
    Frame14.SetVisible(true);
  }
  ShowStartingValues();
  // An id of 0 in the context means a new entry.
  editing_ = context_.mechanism_id != 0;
  if (editing_) {
    SetCaption(Translate("Metavoli"));
    Label2.SetCaption(Format(context_.mechanism_id, "00000"));
    LoadMechanism();
    // Copying is offered only for a mechanism in no group, opened from the unfiltered list of all
    // categories. The test stands after LoadMechanism because it needs the group of the loaded
    // mechanism.
    Command4.SetVisible(group_ == 0 && context_.category == kAllCategories && !context_.filtered);
  } else {
    // A new entry has nothing stored to step from or to copy, so only Command1 and ReturnB remain.
    for (CommandButton* button : {&Command2, &Command3[0], &Command3[1], &Command4}) {
      button->SetVisible(false);
    }
  }
}

void Form20::ShowCompanyNames() {
  Label7.SetCaption(context_.company_name);
  const std::optional<Record> company = MainConnection().Find("M_Etairies", context_.company);
  // A company that is not found gives empty texts, which are unpacked like any other, so the
  // window still opens.
  const auto text = [&company](const char* column) {
    return company ? company->RawText(column) : QString();
  };
  const ColourNames colours = UnpackColourNames(text("Xromata"));
  for (int v = 0; v < kColourVariants; ++v) Label4[v].SetCaption(colours[v]);
  // A company has seven names in each list, but Label3 has room for the first six. Weight 2, for
  // example, goes to Label3[8], behind the six modes.
  const CompanyNames modes = UnpackCompanyNames(text(Hinged() ? "TropoiOnoma" : "SyrKleisimo"));
  for (int mode = 0; mode < 6; ++mode) Label3[mode].SetCaption(modes[mode]);
  if (Hinged()) {
    const CompanyNames weights = UnpackCompanyNames(text("VWVari"));
    for (int weight = 0; weight < 6; ++weight) Label3[weight + 6].SetCaption(weights[weight]);
  }
}

void Form20::FillEditorGroupList() { groups_ = LoadGroupNames(context_.company_key); }

// The qualifier is needed: inside the class the plain name finds this member, which takes a
// category and not a box.
void Form20::ColourPiecesBox(int category) { lumivar::ColourPiecesBox(Text3[category]); }

void Form20::ApplyWeightsRule() {
  // There are three answers: show the weights panel, hide it, or no answer, which leaves the panel
  // as it is.
  const std::optional<bool> shown = WeightsPanelShown(Text3);
  if (!shown) return;
  // The sash panel then reads as a weights panel.
  Frame12.SetVisible(*shown);
  Frame13.SetVisible(*shown);
  // The tick is set along with the panel because it governs Frame6, which holds the boxes. Hiding
  // the panel leaves the tick as it stands.
  if (*shown) Check3[1].SetValue(1);
}

void Form20::ShowMark(int mode) {
  Text4[mode].SetForeColor(Text4[mode].Text() == "v" ? kServed : kNotServed);
}

void Form20::ShowGroup() {
  ShowGroupLabels(Label5, Label6, Label8, groups_, group_, place_);
  // Both states are set each time, so stepping from a grouped mechanism to one without a group
  // enables the range boxes again and restores the name's colour.
  const bool grouped = group_ != 0;
  // A member takes its ranges from its group.
  for (auto& [index, box] : Text2) box.SetEnabled(!grouped);
  Text1[kName].SetForeColor(grouped ? kGroupedName : kPlainName);
}

void Form20::Step(int step) {
  // The callback moves the selection by -1 or 1 and gives the id found there; 0 means there is
  // none, and the shown mechanism stays. LoadMechanism takes no argument, so the new id must be in
  // the context before the call.
  const int id = context_.step_selection(step);
  if (id == 0) return;
  context_.mechanism_id = id;
  Label2.SetCaption(Format(id, "00000"));
  LoadMechanism();
}

void Form20::CopyMechanism() {
  // The button's visibility is settled once, in OnLoad, while Step can move on to a mechanism that
  // has a group, so the group is tested again here.
  if (group_ != 0) return;
  if (!Confirm(Translate("Antigrafi mixanismou"), Translate("Epivevaiosi"))) return;
  copy_in_progress_ = true;
  editing_ = false;
  // The guard resets both flags on every way out, including an exception from SaveMechanism, so a
  // failed copy does not leave the window in the state of a new entry.
  const auto restore = qScopeGuard([this] {
    copy_in_progress_ = false;
    editing_ = true;  // on the copy, or on the mechanism shown if the copy was refused
  });
  SaveMechanism();
}

}  // namespace lumivar
