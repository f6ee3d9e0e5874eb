/*
 * Runs the screen on which a company's mechanism groups are listed and shown as a table of
 * members, each covering one stretch of a width or a height. The constructor names the boxes and
 * connects the events; OnLoad then fills the mode names and the list. A selected group is shown
 * from its own row and from the mechanisms stored under its ID, with the settings that members
 * share read from the first one alone. The start of a later member is not typed but follows the
 * end above it, and saving relies on those captions.
 */
#include "mechanisms/groups/groups_screen.h"

#include "companies/series_record.h"
#include "mechanisms/category_pictures.h"

namespace lumivar {
namespace {

// These are the indexes of Option2 and also the numbers stored in `thesi`, so another order would
// change the meaning of stored rows.
enum { kBottom, kLeft, kTop, kRight };
constexpr int kSmallBox = 46;

}  // namespace

// Reads nothing from the database: it prepares the controls, lays them out and connects the
// handlers, and leaves the loading to OnLoad. The callback is called after a save or a deletion,
// which change mechanisms that the caller's list may show.
Form21::Form21(int company, const QString& company_name, std::function<void()> reload_list)
    : Form("Form21", "~Omades"),
      company_(company),
      company_name_(company_name),
      reload_list_(std::move(reload_list)) {
  for (int category = 0; category < 14; ++category) {
    Add(Image1, category).setFixedSize(CategoryPicture::kWidth, CategoryPicture::kWidth);
    Text8[category].setAlignment(Qt::AlignCenter);
    Text8[category].SetFieldName(NameInPlace("~Temaxia", Translate("category %1").arg(category)));
  }
  for (int index = 0; const char* caption : kGapAxisClassCaptions) {
    Add(Check5, index++, caption, true);
  }
  for (auto* boxes : {&Check7, &Check1}) {
    for (auto& [index, box] : *boxes) box.SetValue(1);
  }
  Text7.SetMaxLength(50);
  for (int row = 0; row < kRows; ++row) {
    Text2[row].SetMaxLength(20);
    Text3[row].SetMaxLength(20);
    // Each caption heads a column of the members: a message names the member's row too.
    Text1[row + 1].SetFieldName(NameInRow("~Eos", row + 1));
    Text2[row].SetFieldName(NameInRow("~Kodikos", row + 1));
    Text3[row].SetFieldName(NameInRow("~Aristera", row + 1));
    Text4[row].SetFieldName(NameInRow("~Axia", row + 1));
    Text5[row].SetFieldName(NameInRow("~Antikrismata", row + 1));
    // Text5 and Text6 each hold two columns in one array. Index `row` is the first column and `row
    // + kRows` the second, and loading and saving count the same way.
    Text5[row + kRows].SetFieldName(NameInRow(NameInPlace("~Antikrismata", "~Asfaleias"), row + 1));
    Text6[row].SetFieldName(NameInRow("~Vida", row + 1));
    Text6[row + kRows].SetFieldName(NameInRow("+TEM", row + 1));
    for (TextBox* number :
         {&Text4[row], &Text5[row], &Text5[row + kRows], &Text6[row], &Text6[row + kRows]}) {
      number->setAlignment(Qt::AlignRight);
    }
    Text1[row + 1].setAlignment(Qt::AlignCenter);
    Label2[row].setAlignment(Qt::AlignCenter);
  }
  Text1[0].SetFieldName("~Apo");
  Text1[0].setAlignment(Qt::AlignCenter);
  for (auto& [mode, box] : Text9) {
    box.setAlignment(Qt::AlignRight);
    box.SetFieldName(NameInPlace("~Temaxia", Translate("opening mode %1").arg(mode + 1)));
  }
  LayOut();

  // The test is needed because loading takes the ID of the selected entry, and the list can be
  // without one.
  List1.Click += [this] {
    if (List1.HasSelection()) LoadMechanismGroup();
  };
  // Starts at 1 because only an end moves the start of the next row; box 0 is a start itself.
  for (int row = 1; row <= kRows; ++row) {
    Text1[row].Change += [this, row] { FollowRange(row); };
    Text1[row].GotFocus += [this, row] { Text1[row].setSelection(0, 4); };
  }
  Text1.On(&TextBox::KeyPress, [this](int row, QChar key) {
    // Enter goes down the column of ends, from the first start to the first end and so on, and
    // stays put in the last row.
    if (key == u'\r' && row < kRows) Text1[row + 1].SetFocus();
  });
  // Hiding the frame does not clear it: the numbers for the modes are saved whether sash 2 is
  // ticked or not.
  Check3[1].Click += [this] { Frame6.SetVisible(Check3[1].Ticked()); };
  Command2.Click += [this] { NewMechanismGroup(); };
  Command1.Click += [this] { SaveMechanismGroup(); };
  Command3.Click += [this] { DeleteMechanismGroup(); };
  ReturnB.Click += [this] { Unload(); };
}

Item Form21::MemberTable() {
  std::vector<Items> rows = {
      {Heading("~Apo"), Heading("~Eos"), Heading("~Kodikos"), Heading("~Aristera"),
       Heading("~Axia"), Span(Heading("~Antikrismata"), 2), Heading("~Vida"), Heading("+TEM")}};
  for (int row = 0; row < kRows; ++row) {
    // The first row starts with a box to type in. A later row shows the caption with index row -
    // 1, the one that the end of the row above sets.
    const Item from = row == 0 ? Item(Text1[0]) : Item(Label2[row - 1]);
    rows.push_back({Width(from, 56), Width(Text1[row + 1], 56), Text2[row], Text3[row],
                    Width(Text4[row], 70), Width(Text5[row], 40), Width(Text5[row + kRows], 40),
                    Width(Text6[row], 50), Width(Text6[row + kRows], 50)});
  }
  return Tight(Table(rows));
}

void Form21::LayOut() {
  Frame1.Lay(Row({Option1[0], Option1[1]}));
  Items modes;
  for (int mode = 0; mode < 6; ++mode) modes.push_back(Row({Label3[mode], Width(Text9[mode], 50)}));
  Frame6.Lay(Tight(Column(modes)));
  Frame2.Lay(Column({Row({Check3[0], Check3[1], Stretch()}), Frame6, Stretch()}));
  Items pieces;
  for (int category = 0; category < 14; ++category) {
    pieces.push_back(
        Width(Column({Image1[category], Aligned(Width(Text8[category], 32), Qt::AlignHCenter)}),
              kSmallBox));
  }
  pieces.push_back(Stretch());
  Frame3.Lay(Tight(Row(pieces)));
  Compass.Lay(Tight(Table({{{}, Option2[kTop], {}},
                           {Option2[kLeft], {}, Option2[kRight]},
                           {{}, Option2[kBottom], {}}})));
  Frame4.Lay(Row({"~Profil", Table(3, Check5.Items()), Gap(12), "~Typos",
                  Column({Check7[0], Check7[1]}), Gap(12), "~Thesi", Compass, Gap(12), "~Vathos",
                  Column({Check1[0], Check1[1]}), Stretch()}));
  // This caption would be the start of a row after the last one. It has no place in the table, but
  // FollowRange still sets it for the last end, so it is hidden and not left out.
  Label2[kRows - 1].SetVisible(false);
  // Matches sash 2, which starts unticked; its Click handler shows the frame from then on.
  Frame6.SetVisible(false);

  Lay(Column({
      Grow(Row({Width(Column({Grow(List1), Frame2}), 230),
                Grow(Column({Row({"~Onoma", Grow(Text7), Gap(12), "~Ypologismos", Frame1}),
                             MemberTable(), Frame3, Frame4}))})),
      Row({Command2, Command1, Command3, Stretch(), ReturnB}),
  }));
}

void Form21::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  // The company's name is added after the translation, so that only the form's own title is looked
  // up.
  SetCaption(Caption() + " : " + company_name_);
  for (auto& [category, box] : Image1) {
    ShowCategoryPicture(box, CategoryPictureOf(MechanismFamily::kHinged, category));
  }
  Option1[0].SetValue(true);
  LoadOpeningModeNames();
  // Comes last because it can lead to a group being shown, which needs the rest of the screen
  // ready.
  FillGroupList();
}

// The six names belong to the company and lie packed in one text column. They do not change with
// the group, so loading them once is enough.
void Form21::LoadOpeningModeNames() {
  const Record company = MainConnection().Get("M_Etairies", company_);
  const CompanyNames modes = UnpackCompanyNames(company.RawText("TropoiOnoma"));
  for (int mode = 0; mode < 6; ++mode) Label3[mode].SetCaption(modes[mode]);
}

// Refills the list from the table and ends on its last entry, or on the empty screen when the
// company has no groups. NewMechanismGroup and DeleteMechanismGroup also call it after their
// writes.
void Form21::FillGroupList() {
  List1.Clear();
  for (const Record& group : MainConnection().Open(
           Query("My_MixOmades").Columns({"onoma"}).Where("Etairia = ?", company_))) {
    List1.AddItem(group.Text("onoma"), group.Id());
  }
  if (List1.ListCount() == 0) return ShowDesignState();  // nothing of a deleted group stays
  // No group is loaded here directly; that is left to the handler of List1.Click.
  List1.SetListIndex(List1.ListCount() - 1);
}

// Leaves the screen without any group's values.
void Form21::ShowDesignState() {
  Text7.SetText("");
  Option1[0].SetValue(true);
  for (auto* boxes : {&Text1, &Text4, &Text5, &Text6, &Text8, &Text9}) {
    for (auto& [index, box] : *boxes) box.SetText("0");
  }
  // FollowRange ignores an end of 0, so clearing the ends does not clear the starts. They have to
  // be reset on their own.
  for (auto& [index, label] : Label2) label.SetCaption("0");
  for (auto* boxes : {&Text2, &Text3}) {
    for (auto& [index, box] : *boxes) box.SetText("");
  }
  for (auto& [index, box] : Check5) box.SetValue(1);
  ShowSharedSettingsUnset();
}

// Leaves out the classes in Check5, which both callers set themselves.
void Form21::ShowSharedSettingsUnset() {
  for (auto& [index, box] : Check3) box.SetValue(0);
  for (auto* boxes : {&Check7, &Check1}) {
    for (auto& [index, box] : *boxes) box.SetValue(1);
  }
  for (auto& [index, option] : Option2) option.SetValue(false);
}

// Shows the group's row first, clears the member table, then fills it place by place. The group's
// row must come first because its choice of width or height decides which member columns are read,
// and its extra pieces are needed to work out the shared ones.
void Form21::LoadMechanismGroup() {
  const int id = List1.SelectedData();
  const Record group = MainConnection().Get("My_MixOmades", id);
  Text7.SetText(group.Text("onoma"));
  // An unstored choice shows the widths, as a new group has them, never the group before's.
  Option1[group["CalcPlatos"].IsNull() || group.Flag("CalcPlatos") ? 0 : 1].SetValue(true);
  const MemberExtraPieces extra = UnpackMemberExtraPieces(group.RawText("ExtraTem"));
  for (int row = 0; row < kRows; ++row) Text6[row + kRows].SetText(NumberText(extra[row]));

  // Cleared before the loop because a place without a stored member fills nothing in, and its row
  // would otherwise show the group before.
  for (int row = 0; row <= kRows; ++row) Text1[row].SetText("0");
  for (auto& [index, label] : Label2) label.SetCaption("0");
  for (int row = 0; row < kRows; ++row) {
    Text2[row].SetText("");
    Text3[row].SetText("");
    for (TextBox* number : {&Text4[row], &Text5[row], &Text5[row + kRows], &Text6[row]}) {
      number->SetText("0");
    }
  }

  const bool widths = Option1[0].Value();
  // Goes through all the places and does not stop at a gap, so a member after a missing one is
  // still shown in its own row.
  for (int place = 1; place <= kRows; ++place) {
    const std::optional<Record> member = MainConnection().First(
        Query("My_Mixanismoi").Where("Omada = ? and SeOmadaAA = ?", id, place));
    const int row = place - 1;
    if (member) {
      // Only the end is read for a later place. Its start is not taken from the member but comes
      // from FollowRange, when the end above it changes.
      Text1[place].SetText(NumberText(member->Integer(widths ? "PlatosEOS" : "YpsosEOS")));
      if (place == 1) {
        Text1[0].SetText(NumberText(member->Integer(widths ? "PlatosAPO" : "YpsosAPO")));
      }
      Text2[row].SetText(member->Text("Kodikos"));
      Text3[row].SetText(member->Text("KodikosAR"));
      Text4[row].SetText(NumberText(SafeSingle((*member)["Axia"])));
      Text5[row].SetText(NumberText(SafeSingle((*member)["Antikrismata"])));
      Text5[row + kRows].SetText(NumberText(SafeSingle((*member)["AntikrismataAsf"])));
      Text6[row].SetText(NumberText(SafeSingle((*member)["Vides"])));
    }
    // What follows is shared by the members, so it is read once, from the first.
    if (place != 1) continue;

    // The members store the group's pieces with their own extra ones added, where there are any.
    const CategoryPieces pieces =
        UnpackCategoryPieces(member ? member->RawText("Temaxia") : QString());
    for (int category = 0; category < 14; ++category) {
      const int count = pieces[category];
      // With 2 extra pieces a stored 6 is shown as 4, which a save turns back into 6. A stored 0
      // is not above the extra and stays 0.
      Text8[category].SetText(NumberText(count > extra[0] ? count - extra[0] : count));
    }
    const ModePieces modes = UnpackModePieces(member ? member->RawText("TemaxiaGiaF2") : QString());
    for (int mode = 0; mode < 6; ++mode) Text9[mode].SetText(NumberText(modes[mode]));
    const GapAxisClasses classes =
        UnpackGapAxisClasses(member ? member->RawText("ProfilKatig") : QString());
    for (int i = 0; i < std::ssize(classes); ++i) Check5[i].SetValue(classes[i]);
    // Nothing of the group shown before may stay, where this one has no first member or one
    // that leaves a setting unstored: a position left shown would be written to every member.
    ShowSharedSettingsUnset();
    if (!member) continue;
    const auto flag = [&member](CheckBox& box, const char* column) {
      // A Null keeps the value that ShowSharedSettingsUnset has just given the box.
      if (!(*member)[column].IsNull()) box.SetValue(member->Flag(column));
    };
    flag(Check3[0], "Fyllo1");
    flag(Check3[1], "Fyllo2");
    flag(Check7[1], "Variable");
    flag(Check7[0], "Constant");
    flag(Check1[0], "Vathos15");
    flag(Check1[1], "Vathos75");
    // A position that is not stored, or not one of the four, leaves none chosen.
    if (const int position = member->Integer("thesi");
        !(*member)["thesi"].IsNull() && Option2.Has(position)) {
      Option2[position].SetValue(true);
    }
  }
}

// Runs at each change of an end and sets the start of the row below to one more, so that the
// ranges join without gap or overlap: an end of 600 gives 601.
void Form21::FollowRange(int row) {
  const std::optional<int> to = ParseInteger(Text1[row].Text());
  // Text that is no number, or a 0, leaves the caption as it was. 32767 is left out as well,
  // because one more would no longer fit the 16-bit range that RangeIn accepts when the caption is
  // read for the save.
  if (!to || *to == 0 || *to < -32768 || *to >= 32767) return;
  Label2[row - 1].SetCaption(NumberText(*to + 1));
}

}  // namespace lumivar
