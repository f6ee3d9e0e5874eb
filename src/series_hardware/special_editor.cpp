/*
 * Edits one special mechanism, for hinged or sliding hardware as the variant in the context tells.
 * The constructor adds the controls, connects them and lays them out; OnLoad then fills the lists
 * and captions, and either prepares a new mechanism or loads the stored one. From there the chosen
 * kind, the ticks and the piece counts decide which panels are visible. The context also supplies
 * the neighbouring records to step to.
 */
#include "series_hardware/special_editor.h"

#include "companies/series_record.h"
#include "core/rates.h"
#include "mechanisms/editor/pieces_boxes.h"

namespace lumivar {
// The base class is initialised first, so the name is read from `context` before that is moved
// away. The body must use `context_`.
Form23::Form23(SpecialEditorContext context)
    : Form(context.variant->editor_name, "~Eidikos mixanismos"), context_(std::move(context)) {
  AddPiecesBoxes(*this, Image1, Text3, context_.variant->categories);
  for (int index = 0; const char* caption : kGapAxisClassCaptions) {
    Add(Check5, index++, caption, true);
  }
  for (auto& [index, box] : Check7) box.SetValue(1);
  if (!Hinged()) {
    Add(Check9, 0, "15mm", true);
    Add(Check9, 1, "7,5mm", true);
  }
  Add(Picture1, 0, "", "tick-all").SetToolTipText("Tick all");
  Add(Picture1, 1, "", "tick-none").SetToolTipText("Untick all");
  Add(Command3, 0, "~Prin", icons::kPrevious);
  Add(Command3, 1, "~Meta", icons::kNext);
  SetUpBasicsBoxes(Text1);
  Text1[kName].SetMaxLength(50);
  for (auto& [index, box] : Text8) {
    box.SetMaxLength(255);
    box.SetFieldName(NameInPlace("~Entoles", QString::number(index + 1)));
  }
  for (auto& [index, box] : Text4) box.setAlignment(Qt::AlignRight);
  Text8[0].SetForeColor(0x008000);
  Text8[1].SetForeColor(0x0000FF);
  // Entry 0 of each array follows the code, store and price boxes through the Change handlers
  // below.
  colour_codes_.fill({});
  colour_stores_.fill({});
  colour_prices_.fill("0");
  LayOut();

  // The rule is applied only for a button that is chosen once the click is done.
  Option3.On(&OptionButton::Click, [this](int kind) {
    if (Option3[kind].Value()) ApplyKindRule(kind);
  });
  if (!Hinged()) {
    // On sliding ones a press of any mouse button names the mechanism after its kind.
    Option3.On(&OptionButton::MouseDown,
               [this](int kind, Mouse&) { Text1[kName].SetText(Option3[kind].Caption()); });
  }
  Check1.Click += [this] { Frame2.SetVisible(Check1.Ticked()); };
  Check3[1].Click += [this] { Frame6.SetVisible(Check3[1].Ticked()); };
  Text1[kCode].Change += [this] { colour_codes_[0] = Text1[kCode].Text(); };
  Text1[kStore].Change += [this] { colour_stores_[0] = Text1[kStore].Text(); };
  Text1[kPrice].Change += [this] { colour_prices_[0] = Text1[kPrice].Text(); };
  Text3.On(&TextBox::Change, [this](int category) {
    ColourPiecesBox(category);
    // On hinged ones a change in categories 11 and 12 decides anew between opening modes and
    // weights.
    if (Hinged() && (category == 11 || category == 12)) ApplyWeightsRule();
  });
  Picture1.On(&CommandButton::Click, [this](int index) {
    for (int entry = 0; entry < List2.ListCount(); ++entry) List2.SetTicked(entry, index == 0);
    List2.SetListIndex(0);
  });
  // Runs once: the first tick after loading shows the series list, which LayOut hid, and stops the
  // timer.
  Timer1.Tick += [this] {
    List2.SetListIndex(0);
    Frame12[1].SetVisible(true);
    Timer1.SetEnabled(false);
  };
  Command3[0].Click += [this] { Step(-1); };
  Command3[1].Click += [this] { Step(1); };
  Command2.Click += [this] { SaveSpecialMechanism(); };
  // An error thrown by the save skips Leave, so the editor is not closed over it.
  Command1.Click += [this] {
    SaveSpecialMechanism();
    Leave();
  };
  ReturnB.Click += [this] { Leave(); };
}

Item Form23::BasicsArea() {
  const auto number = [this](int box) { return Width(Text1[box], 56); };
  return Column({
      Table({{"~Onoma", Span(Text1[kName], 3)},
             {"~Kodikos", Text1[kCode], "~Aristera", Text1[kLeftCode]},
             {"~Apothiki", Text1[kStore], "", Text1[kLeftStore]}}),
      Row({"~Axia", Width(Text1[kPrice], 90), Gap(8), "~Nomisma", Width(Combo4[0], 70), "~Ekptosi",
           Width(Combo4[1], 70), Stretch(), Label2}),
      Row({"~Antikrismata",
           Column({Row({number(kSimplePlates), number(kSecurityPlates)}),
                   Remark("(απλά - ασφαλείας)")}),
           Gap(8), "~Vides", number(kScrews), Gap(8), "~Afaireseis", number(kFirstDeduction),
           number(kSecondDeduction), Grow(Text1[kFreeText])}),
  });
}

Item Form23::SashArea() {
  // Beside a name that the company may not have given.
  for (auto& [mode, box] : Text4) {
    box.SetFieldName(NameInPlace("~Temaxia", Translate("opening mode %1").arg(mode + 1)));
  }
  Frame13.SetBorder(false);
  LayOutModes(Frame6, Frame13, Label3, Text4);
  Frame12[4].Lay(Row({Stretch()}));
  const Item header = Row({Label1[24], Check3[0], Check3[1], Stretch()});
  // On hinged ones the blank frame shares the header's place; ApplyWeightsRule shows it while the
  // boxes stand for weights.
  return Column({Hinged() ? Stack({header, Frame12[4]}) : header, Frame6, Stretch()});
}

Item Form23::AdditionsArea() {
  std::vector<Items> rows = {
      {"~Profil", Row(Check5.Items())},
      {"~Typos", Row({Check7[0], Check7[1], Stretch()})},
      {"~Entoles", Row({Grow(Text8[0]), Grow(Text8[1])})},
  };
  // The constructor adds the Check9 boxes for sliding ones only.
  if (!Hinged()) rows.push_back({"~Vathos", Row({Check9[0], Check9[1], Stretch()})});
  return Table(rows);
}

void Form23::LayOut() {
  Frame9.Lay(BasicsArea());
  Frame12[0].Lay(Table(3, Option3.Items()));
  Items pieces;
  for (auto& [category, box] : Text3) {
    pieces.push_back(PiecesColumn(Image1[category], box));
  }
  pieces.push_back(Stretch());
  Frame4.Lay(Tight(Row(pieces)));
  Frame5.Lay(SashArea());
  LayOutRanges(Frame2, Check2, Frame3, Text2);
  Frame8[1].Lay(Column({Check1, Frame2}));
  Frame10.Lay(AdditionsArea());
  Label1[28].SetShrinkable();
  Frame12[1].Lay(Column({Grow(List2), Label1[28], Row({Picture1[0], Picture1[1], Stretch()})}));

  const Item lower = Row({Column({Frame8[1], Frame10, Stretch()}), Frame5});
  const Item buttons = Row({Command1, Command2, Command3[0], Command3[1], Gap(12), Label6, Label5,
                            Label8, Stretch(), ReturnB});
  // Hinged editors have the pieces below the kinds, beside the series list; sliding ones have them
  // on top, across the full width.
  if (Hinged()) {
    Lay(Column({Grow(Row({Grow(Column({Frame9, Frame12[0], Frame4, lower, Stretch()})),
                          Width(Frame12[1], 220)})),
                buttons}));
  } else {
    Lay(Column(
        {Frame4,
         Grow(Row({Grow(Column({Frame12[0], Frame9, lower, Stretch()})), Width(Frame12[1], 220)})),
         buttons}));
  }
  // These start hidden and are shown as they come to apply: Frame4 and Frame5 by the kind, Frame2
  // and Frame6 by their ticks, Frame12[4] and Frame13 by the weights rule.
  for (Control* hidden : std::initializer_list<Control*>{
           &Frame4, &Frame5, &Frame6, &Frame2, &Frame3[0], &Frame3[1], &Frame12[1], &Frame12[4],
           &Frame13, &Label5, &Label6, &Label8}) {
    hidden->SetVisible(false);
  }
}

void Form23::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  for (auto& [category, box] : Image1) {
    ShowCategoryPicture(box, CategoryPictureOf(context_.variant->family, category));
  }
  FillRateCombo(Combo4[0], RateKind::kCurrencies);
  FillRateCombo(Combo4[1], RateKind::kDiscounts);
  // The series must be listed before a mechanism is set up or loaded, because a new one ticks
  // every entry.
  InitSpecialEditor();
  LoadSpecialGroups();
  // Added after TranslateForm, so that the caption is translated without the company's name in it.
  Label1[28].SetCaption(Label1[28].Caption() + " [" + context_.profile_company_name + "]");
  Timer1.SetEnabled(true);
  if (context_.record_id == 0) {
    SetUpNew();
  } else {
    SetCaption(Translate("Metavoli"));
    LoadSpecialMechanism();
  }
}

// A company without a row is read as empty texts, so the captions are still set. Labels 0 to 5
// name the opening modes and, on hinged ones, 6 to 11 the weight classes.
void Form23::InitSpecialEditor() {
  const std::optional<Record> company =
      MainConnection().Find("M_Etairies", context_.mechanism_company);
  const auto text = [&company](const char* column) {
    return company ? company->Text(column) : QString();
  };
  const CompanyNames modes = UnpackCompanyNames(text("TropoiOnoma"));
  for (int mode = 0; mode < 6; ++mode) Label3[mode].SetCaption(modes[mode]);
  if (Hinged()) {
    const CompanyNames weights = UnpackCompanyNames(text("VWVari"));
    for (int weight = 0; weight < 6; ++weight) Label3[weight + 6].SetCaption(weights[weight]);
  }
  List2.Clear();
  // The number goes with the entry, so a tick can be traced to its series whatever the position in
  // the list.
  for (const OfferedSeries& series : context_.series) List2.AddItem(series.text, series.number);
}

void Form23::LoadSpecialGroups() { groups_ = LoadGroupNames(context_.mechanism_company); }

// A new mechanism has no neighbours to step to, so the step buttons are hidden, and so is
// Command2. Command1, which saves and closes, stays. Group 0 means ungrouped and leaves the range
// boxes open for input.
void Form23::SetUpNew() {
  for (CommandButton* button : {&Command2, &Command3[0], &Command3[1]}) button->SetVisible(false);
  group_ = member_ = 0;
  ShowGroup();
  for (int entry = 0; entry < List2.ListCount(); ++entry) List2.SetTicked(entry, true);
  Option3[0].SetValue(true);
}

// Kinds 0 to 3 have no pieces and no sash panel; from 4 on both are shown. On hinged ones,
// choosing kind 2 with a blank name writes that kind's caption as the name, while a name already
// there is kept.
void Form23::ApplyKindRule(int kind) {
  unlisted_kind_.reset();
  const bool mechanism = kind > 3;
  Frame4.SetVisible(mechanism);
  Frame5.SetVisible(mechanism);
  if (Hinged() && !mechanism && Trim(Text1[kName].Text()).isEmpty()) {
    Text1[kName].SetText(Option3[kind].Caption());
  }
}

void Form23::ColourPiecesBox(int category) { lumivar::ColourPiecesBox(Text3[category]); }

// There are three outcomes: no answer leaves the panel as it is, true turns it to weights, false
// turns it back to opening modes.
void Form23::ApplyWeightsRule() {
  const std::optional<bool> shown = WeightsPanelShown(Text3);
  if (!shown) return;
  // The sash panel then reads as a weights panel, and its boxes stand beside weight classes, not
  // opening modes.
  Frame12[4].SetVisible(*shown);
  Frame13.SetVisible(*shown);
  Frame6.SetCaption(*shown ? QString() : Translate("Tropoi"));
  // Check3[1] governs Frame6, so weights need it ticked. Turning back to opening modes leaves the
  // tick.
  if (*shown) Check3[1].SetValue(1);
}

void Form23::ShowGroup() {
  ShowGroupLabels(Label5, Label6, Label8, groups_, group_, member_);
  // A grouped record's ranges belong to its group.
  for (auto& [index, box] : Text2) box.SetEnabled(group_ == 0);
}

// A result of 0 means there is no record to go to, and the present one stays. The new ID is set
// before loading, which takes no argument. Nothing is saved on the way.
void Form23::Step(int step) {
  const int id = context_.step_selection(step);
  if (id == 0) return;
  context_.record_id = id;
  LoadSpecialMechanism();
}

void Form23::Leave() { Unload(); }

}  // namespace lumivar
