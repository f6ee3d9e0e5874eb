// What the groups screen writes: a group, and its members as hinged mechanisms.

#include "mechanisms/editor/pieces_boxes.h"
#include "mechanisms/groups/groups_screen.h"

namespace lumivar {
namespace {

/// A typed whole number that a 16-bit column holds; an empty box is 0.
int RangeIn(const QString& text, const QString& field) {
  const int number = IntegerUnlessEmpty(text, field).value_or(0);
  // Refuses a number such as 40000 here, while the save is still collecting values, instead of at
  // the write to the table.
  if (number < -32768 || number > 32767) throw OutOfRange(field, "-32768", "32767");
  return number;
}

}  // namespace

// Works in two stages: it first builds the group's row and a list of member rows from the boxes,
// then writes them all in one transaction. Without a selected group or a name it does nothing.
void Form21::SaveMechanismGroup() {
  if (!List1.HasSelection()) return;
  const QString name = Trim(Text7.Text());
  if (name.isEmpty()) return;
  const int id = List1.SelectedData();
  const bool widths = Option1[0].Value();

  // Every cell that the save writes is taken first, so that a refusal writes nothing at all.
  Record group = MainConnection().Get("My_MixOmades", id);
  group["onoma"].Assign(name, Text7.FieldName());
  group["CalcPlatos"] = widths;
  MemberExtraPieces extra;
  // Text6 holds two columns in one array; the extra pieces are the second, from index kRows on.
  for (int row = 0; row < kRows; ++row) {
    extra[row] = Text6[row + kRows].IntegerUnlessEmpty().value_or(0);
  }
  group["ExtraTem"] =
      PackMemberExtraPieces(extra, [this](int row) { return Text6[row + kRows].FieldName(); });
  // The boxes cover the first 14 categories. Any later ones keep the 0 that they are given here.
  CategoryPieces shared = {};
  for (int category = 0; category < 14; ++category) {
    shared[category] = Text8[category].IntegerUnlessEmpty().value_or(0);
  }
  ModePieces modes;
  for (int mode = 0; mode < 6; ++mode) modes[mode] = Text9[mode].IntegerUnlessEmpty().value_or(0);
  const QString mode_pieces = PackModePieces(modes, PiecesBoxNames(Text9));
  GapAxisClasses classes;
  for (int i = 0; i < std::ssize(classes); ++i) classes[i] = Check5[i].Ticked();
  // With a first price below 0,1 the members are numbered from 0.
  const bool from_zero = ParseNumber(Text4[0].Text()).value_or(0) < 0.1;

  std::vector<Record> members;
  for (int place = 1; place <= kRows; ++place) {
    const int row = place - 1;
    // The members end at the first row that has no code or whose end is 0; the rows below it are
    // not read.
    if (Trim(Text2[row].Text()).isEmpty()) break;
    const int to = RangeIn(Text1[place].Text(), Text1[place].FieldName());
    if (to == 0) break;
    // The first row's start is typed. A later one is the caption that FollowRange set from the end
    // above it: after an end of 600 the next member starts at 601.
    const int from = place == 1 ? RangeIn(Text1[0].Text(), Text1[0].FieldName())
                                : RangeIn(Label2[row - 1].Caption(), Text1[0].FieldName());
    // Looks the member up by group and place, so that saving again changes the same row instead of
    // adding a second one for that place.
    const std::optional<Record> stored = MainConnection().First(
        Query("My_Mixanismoi").Where("Omada = ? and SeOmadaAA = ?", id, place));
    Record member = stored.value_or(MainConnection().AddNew("My_Mixanismoi"));
    member["Etairia"] = company_;
    member["Omada"] = id;
    member["SeOmadaAA"] = place;
    member["onoma"].Assign(
        QString("%1 %2 (%3-%4)").arg(name).arg(from_zero ? place - 1 : place).arg(from).arg(to),
        Text7.FieldName());
    // A group covers one direction, and the ends of the other are stored as 0.
    member["PlatosAPO"] = widths ? from : 0;
    member["PlatosEOS"] = widths ? to : 0;
    member["YpsosAPO"] = widths ? 0 : from;
    member["YpsosEOS"] = widths ? 0 : to;
    Store(member["Kodikos"], Text2[row]);
    Store(member["KodikosAR"], Text3[row]);
    // As on the mechanism editors, an empty number box counts 0.
    StoreEmptyAsZero(member["Axia"], Text4[row]);
    StoreEmptyAsZero(member["Antikrismata"], Text5[row]);
    StoreEmptyAsZero(member["AntikrismataAsf"], Text5[row + kRows]);
    StoreEmptyAsZero(member["Vides"], Text6[row]);
    member["Afairesi1"] = extra[row];
    CategoryPieces pieces = {};
    for (int category = 0; category < 14; ++category) {
      // The extra pieces go only to categories that are in use: with 2 extra, 4 shared pieces
      // become 6 and 0 stays 0. LoadMechanismGroup takes the first member's extra off again to
      // show the shared number.
      pieces[category] = shared[category] > 0 ? shared[category] + extra[row] : shared[category];
    }
    member["Temaxia"] = PackCategoryPieces(pieces, PiecesBoxNames(Text8));
    member["ExartateDiast"] = true;
    member["ExeiAllaXromata"] = false;
    member["Fyllo1"] = Check3[0].Ticked();
    member["Fyllo2"] = Check3[1].Ticked();
    member["TemaxiaGiaF2"] = mode_pieces;
    member["Constant"] = Check7[0].Ticked();
    member["Variable"] = Check7[1].Ticked();
    for (const char* flag : {"ProsTaMesa", "ProsTaExo", "KatokasiNai", "KatokasiOxi"}) {
      member[flag] = true;
    }
    member["Vathos15"] = Check1[0].Ticked();
    member["Vathos75"] = Check1[1].Ticked();
    // With no position chosen, a member that is already stored keeps its own.
    if (Option2.Chosen() >= 0) member["thesi"] = Option2.Chosen();
    member["ProfilKatig"] = PackGapAxisClasses(classes);
    members.push_back(std::move(member));
  }

  Transaction transaction(MainConnection());
  group.Update();
  for (Record& member : members) member.Update();
  transaction.Commit();
  // Renames the entry in place, which spares refilling the list and loading the group again.
  List1.SetList(List1.ListIndex(), name);
  reload_list_();
}

void Form21::NewMechanismGroup() {
  if (!Confirm(Translate("Eisagogi neou"), Translate("Epivevaiosi"))) return;
  Record group = MainConnection().AddNew("My_MixOmades");
  // With four groups in the list the new one is named "NEW ENTRY #5".
  group["onoma"] = "NEW ENTRY #" + NumberText(List1.ListCount() + 1);
  group["Etairia"] = company_;
  group["CalcPlatos"] = true;
  group["ExtraTem"] = PackMemberExtraPieces({}, "+TEM");
  group.Update();
  FillGroupList();
  // These come after FillGroupList because showing a group can reset the same controls. They are
  // settings of the members, not of the group's row, so they reach the table only with a later
  // save.
  for (auto& [index, box] : Check5) box.SetValue(1);
  for (auto& [index, box] : Check3) box.SetValue(0);
  for (auto& [index, box] : Check7) box.SetValue(1);
  Option2[1].SetValue(true);
}

// Removes the group and the mechanisms that carry its ID in one transaction, so that no member is
// left pointing to a group that is gone.
void Form21::DeleteMechanismGroup() {
  if (!List1.HasSelection()) return;
  if (!Confirm(Translate("Diagrafi"), Translate("Epivevaiosi"))) return;
  const int id = List1.SelectedData();
  Transaction transaction(MainConnection());
  MainConnection().Delete(Query("My_MixOmades").Where("ID = ?", id));
  MainConnection().Delete(Query("My_Mixanismoi").Where("Omada = ?", id));
  transaction.Commit();
  FillGroupList();
  reload_list_();
}

}  // namespace lumivar
