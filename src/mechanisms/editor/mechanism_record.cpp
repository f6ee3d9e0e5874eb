// How a mechanism's row and the editor's controls meet.

#include "mechanisms/editor/mechanism_editor.h"
#include "mechanisms/editor/pieces_boxes.h"

namespace lumivar {
namespace {

// Joined to the end of the typed name while a copy is stored: "Alpha" goes into the row as
// "Alpha{COPY}", and the name box shows that same text once the save is done.
constexpr char kCopyMark[] = "{COPY}";

/// A yes/no that a Null leaves at the box's starting value.
void ShowFlag(CheckBox& box, const Record& row, const char* column, bool starting) {
  box.SetValue(row[column].IsNull() ? starting : row.Flag(column));
}

}  // namespace

void Form20::ShowStartingValues() {
  for (auto& [index, box] : Text1) box.SetText("");
  for (const int box :
       {kPrice, kSimplePlates, kSecurityPlates, kScrews, kFirstDeduction, kSecondDeduction}) {
    Text1[box].SetText("0");
  }
  // CurrencyToStore and DiscountToStore take a hinged mechanism's values from these two objects
  // and not from the lists, so what they hold of the mechanism shown before has to go as well.
  if (Hinged()) {
    currency_.Forget();
    discount_.Forget();
  }
  Combo4[0].SetListIndex(0);
  Combo4[1].SetListIndex(0);
  // A position left here would be stored for the next sliding mechanism whenever its list has
  // nothing selected.
  unlisted_currency_.reset();
  unlisted_discount_.reset();
  for (auto& [index, box] : Text2) box.SetText("0");
  Check1.SetValue(0);
  for (auto& [index, box] : Check2) box.SetValue(0);
  Check4.SetValue(0);
  for (int v = 0; v < kColourVariants; ++v) {
    Text5[v].SetText("");
    Text6[v].SetText("");
    Text7[v].SetText("0");
  }
  if (Hinged()) Option3[0].SetValue(true);
  // A sliding mechanism starts out serving sash 1, a hinged one neither sash. LoadMechanism falls
  // back on the same values when `Fyllo1` is Null.
  Check3[0].SetValue(Hinged() ? 0 : 1);
  Check3[1].SetValue(0);
  // A new mechanism starts as suiting all of these classes. The one exception follows below, for
  // the sliding ones, and LoadMechanism passes the same starting values to ShowFlag, so the two
  // places have to change together.
  for (auto* boxes : {&Check5, &Check6, &Check7, &Check8, &Check9}) {
    for (auto& [index, box] : *boxes) box.SetValue(1);
  }
  if (!Hinged()) Check8[0].SetValue(0);
  for (auto& [index, box] : Text3) box.SetText("0");
  // These six boxes hold numbers of pieces for a hinged mechanism and the marks "v" or "x" for the
  // others. SaveMechanism compares with exactly "v".
  for (auto& [index, box] : Text4) box.SetText(Hinged() ? "0" : "v");
  for (auto& [index, box] : Text8) box.SetText("");
  // With no position chosen, SaveMechanism leaves the column `thesi` unassigned.
  for (auto& [index, option] : Option2) option.SetValue(false);
  group_ = place_ = 0;
  ShowGroup();
}

// Fetches the row first, clears the controls, then fills them from the row, and keeps the row in
// edited_ at the end, where SaveMechanism finds it when it changes an existing mechanism.
void Form20::LoadMechanism() {
  const Record row = MainConnection().Get(context_.variant->table, context_.mechanism_id);
  // Nothing of the mechanism shown before may stay where this one has a Null or a short text.
  ShowStartingValues();
  ShowBasics(Text1, row);
  if (Hinged()) {
    currency_.ShowRate(row.Integer("NomID"));
    discount_.ShowRate(row.Integer("EkpID"));
  } else {
    // The sliding ones store the positions in the selectors, which may not reach that far.
    const auto show = [](ComboBox& combo, int position, std::optional<int>& unlisted) {
      // In a list of three, position 2 is selected and nothing is kept aside. Position 5 selects
      // nothing and is remembered, so that a save without a new choice writes 5 again instead of
      // losing it.
      const bool listed = position >= 0 && position < combo.ListCount();
      combo.SetListIndex(listed ? position : -1);
      unlisted = listed ? std::nullopt : std::optional(position);
    };
    show(Combo4[0], row.Integer("NomID"), unlisted_currency_);
    show(Combo4[1], row.Integer("EkpID"), unlisted_discount_);
  }
  ShowRanges(Text2, row);
  Check1.SetValue(row.Flag("ExartateDiast"));
  // Ends of 0 and 900 tick the box, while 0 and 0 leave it unticked. Without the flag both boxes
  // keep the unticked state from ShowStartingValues.
  if (row.Flag("ExartateDiast")) {
    // A range from 0 is still a range: up to its end.
    Check2[0].SetValue(row.Integer("PlatosAPO") > 0 || row.Integer("PlatosEOS") > 0);
    Check2[1].SetValue(row.Integer("YpsosAPO") > 0 || row.Integer("YpsosEOS") > 0);
  }
  Check4.SetValue(row.Flag("ExeiAllaXromata"));
  Check3[0].SetValue(row["Fyllo1"].IsNull() ? !Hinged() : row.Flag("Fyllo1"));
  Check3[1].SetValue(row.Flag("Fyllo2"));

  const CategoryPieces pieces = UnpackCategoryPieces(row.RawText("Temaxia"));
  for (int category = 0; category < kMechanismCategories; ++category) {
    Text3[category].SetText(NumberText(pieces[category]));
  }
  if (Hinged()) {
    const ModePieces modes = UnpackModePieces(row.RawText("TemaxiaGiaF2"));
    for (int mode = 0; mode < 6; ++mode) Text4[mode].SetText(NumberText(modes[mode]));
  } else {
    // The same column has another format here: whether a mode is served, not how many pieces it
    // takes.
    const ClosingModes served = UnpackClosingModes(row.RawText("TemaxiaGiaF2"));
    for (int mode = 0; mode < 6; ++mode) Text4[mode].SetText(served[mode] ? "v" : "x");
  }
  ShowFlag(Check7[1], row, "Variable", true);
  ShowFlag(Check7[0], row, "Constant", true);
  ShowFlag(Check6[0], row, "ProsTaMesa", true);
  ShowFlag(Check6[1], row, "ProsTaExo", true);
  ShowFlag(Check8[0], row, "KatokasiNai", Hinged());
  ShowFlag(Check8[1], row, "KatokasiOxi", true);
  ShowFlag(Check9[0], row, "Vathos15", true);
  ShowFlag(Check9[1], row, "Vathos75", true);

  const VariantCodes codes = UnpackVariantCodes(row.RawText("XRKodikos"));
  const VariantCodes stores = UnpackVariantCodes(row.RawText("XRStore"));
  const VariantPrices prices = UnpackVariantPrices(row.RawText("XRAxia"));
  for (int v = 0; v < kColourVariants; ++v) {
    Text5[v].SetText(codes[v]);
    Text6[v].SetText(stores[v]);
    Text7[v].SetText(NumberText(prices[v]));
  }
  if (Hinged()) {
    // A number outside 0 to 2 shows the first hand. That includes the 3 that SaveMechanism writes
    // when no hand is chosen.
    const int hand = row.Integer("XRfora");
    Option3[hand >= 0 && hand <= 2 ? hand : 0].SetValue(true);
  }
  // Null is tested apart from the number because 0 is itself a position, the bottom one.
  if (const int position = row.Integer("thesi"); !row["thesi"].IsNull() && Option2.Has(position)) {
    Option2[position].SetValue(true);
  }
  Text8[0].SetText(row.Text("Entoles1"));
  Text8[1].SetText(row.Text("Entoles2"));
  const GapAxisClasses classes = UnpackGapAxisClasses(row.RawText("ProfilKatig"));
  for (int i = 0; i < std::ssize(classes); ++i) Check5[i].SetValue(classes[i]);
  // Both are kept as members because no box holds them for the save, which writes them back from
  // here. ShowGroup comes after them so that it works with this row's values.
  group_ = row.Integer("Omada");
  place_ = row.Integer("SeOmadaAA");
  ShowGroup();
  edited_ = row;
}

// A selected entry goes first, then the position that the list could not show, then 0. With
// nothing selected and 5 kept aside the result is 5; once the user selects entry 1 it is 1.
int Form20::CurrencyToStore() const {
  if (Hinged()) return currency_.Id();
  return Combo4[0].HasSelection() ? Combo4[0].ListIndex() : unlisted_currency_.value_or(0);
}

// Follows the same order as CurrencyToStore, on the second list.
int Form20::DiscountToStore() const {
  if (Hinged()) return discount_.Id();
  return Combo4[1].HasSelection() ? Combo4[1].ListIndex() : unlisted_discount_.value_or(0);
}

// Fills the row in memory from the boxes, writes it with one Update, then brings the boxes into
// line and has the list reloaded. An empty name ends it before any row is asked for.
bool Form20::SaveMechanism() {
  const QString name = Trim(Text1[kName].Text());
  if (name.isEmpty()) return false;
  // A copy becomes a row of its own only when editing_ is false here; otherwise the row in edited_
  // is the one written. When editing_ is true, edited_ must already hold a row.
  const bool adding = !editing_;
  Record row = adding ? MainConnection().AddNew(context_.variant->table) : *edited_;

  // Every box is taken before anything changes, so that a refusal leaves the editor as it was.
  const bool ranges = Check1.Ticked();
  // A pair of ends counts only when both its own box and the one above it are ticked. With Check1
  // unticked, a typed 400 to 900 is stored as 0 to 0.
  const bool widths = ranges && Check2[0].Ticked();
  const bool heights = ranges && Check2[1].Ticked();
  const QString stored_name = copy_in_progress_ ? name + kCopyMark : name;
  row["onoma"].Assign(stored_name, Text1[kName].FieldName());
  Store(row["Kodikos"], Text1[kCode]);
  Store(row["KodikosAR"], Text1[kLeftCode]);
  Store(row["Store"], Text1[kStore]);
  Store(row["StoreAR"], Text1[kLeftStore]);
  Store(row["KenoPedio"], Text1[kFreeText]);
  Store(row["Entoles1"], Text8[0]);
  Store(row["Entoles2"], Text8[1]);
  row["Etairia"] = context_.company_key;
  row["NomID"] = CurrencyToStore();
  row["EkpID"] = DiscountToStore();
  // On the mechanism editors an empty number box counts 0.
  StoreEmptyAsZero(row["Axia"], Text1[kPrice]);
  StoreEmptyAsZero(row["Afairesi1"], Text1[kFirstDeduction]);
  StoreEmptyAsZero(row["Afairesi2"], Text1[kSecondDeduction]);
  StoreEmptyAsZero(row["Antikrismata"], Text1[kSimplePlates]);
  StoreEmptyAsZero(row["Vides"], Text1[kScrews]);
  StoreEmptyAsZero(row["AntikrismataAsf"], Text1[kSecurityPlates]);
  // Indexes 0 and 1 are the width's ends, 2 and 3 the height's. The boxes of a pair that does not
  // count are not read at all, so their text cannot stop the save.
  for (int i = 0; i < 4; ++i) {
    if (i < 2 ? widths : heights) {
      StoreEmptyAsZero(row[kRangeColumns[i]], Text2[i]);
    } else {
      row[kRangeColumns[i]] = 0;
    }
  }
  row["ExartateDiast"] = ranges;
  row["ExeiAllaXromata"] = Check4.Ticked();
  row["Fyllo1"] = Check3[0].Ticked();
  row["Fyllo2"] = Check3[1].Ticked();
  row["Constant"] = Check7[0].Ticked();
  row["Variable"] = Check7[1].Ticked();
  row["ProsTaMesa"] = Check6[0].Ticked();
  row["ProsTaExo"] = Check6[1].Ticked();
  row["KatokasiNai"] = Check8[0].Ticked();
  row["KatokasiOxi"] = Check8[1].Ticked();
  row["Vathos15"] = Check9[0].Ticked();
  row["Vathos75"] = Check9[1].Ticked();
  // 3 stands for no hand chosen, since 0 to 2 are the options themselves.
  if (Hinged()) row["XRfora"] = Option3.Chosen() < 0 ? 3 : Option3.Chosen();
  // With none chosen the column is not assigned, so an existing row keeps the position it has,
  // even one that the four options cannot show.
  if (Option2.Chosen() >= 0) row["thesi"] = Option2.Chosen();

  CategoryPieces pieces;
  // An empty box counts 0. The box names go along to the packing so that a refusal can say which
  // category it means.
  for (int category = 0; category < kMechanismCategories; ++category) {
    pieces[category] = Text3[category].IntegerUnlessEmpty().value_or(0);
  }
  row["Temaxia"] = PackCategoryPieces(pieces, PiecesBoxNames(Text3));
  if (Hinged()) {
    ModePieces modes;
    for (int mode = 0; mode < 6; ++mode) modes[mode] = Text4[mode].IntegerUnlessEmpty().value_or(0);
    row["TemaxiaGiaF2"] = PackModePieces(modes, PiecesBoxNames(Text4));
  } else {
    ClosingModes served;
    for (int mode = 0; mode < 6; ++mode) served[mode] = Text4[mode].Text() == "v";
    row["TemaxiaGiaF2"] = PackClosingModes(served);
  }
  GapAxisClasses classes;
  for (int i = 0; i < std::ssize(classes); ++i) classes[i] = Check5[i].Ticked();
  row["ProfilKatig"] = PackGapAxisClasses(classes);
  VariantCodes codes, stores;
  VariantPrices prices;
  for (int v = 0; v < kColourVariants; ++v) {
    codes[v] = Text5[v].Text();
    stores[v] = Text6[v].Text();
    prices[v] = Text7[v].NumberUnlessEmpty().value_or(0);
  }
  row["XRKodikos"] = PackVariantCodes(codes, "~Kodikos");
  row["XRStore"] = PackVariantCodes(stores, "~Apothiki");
  row["XRAxia"] = PackVariantPrices(prices, "~Axia");
  row["Omada"] = group_;
  row["SeOmadaAA"] = place_;
  // The first write to the table: the lines above only fill the row in memory.
  row.Update();

  // Stored: the boxes now show what the row holds.
  if (!ranges) {
    Check2[0].SetValue(0);
    Check2[1].SetValue(0);
  }
  if (!widths) Text2[0].SetText("0"), Text2[1].SetText("0");
  if (!heights) Text2[2].SetText("0"), Text2[3].SetText("0");
  for (auto& [category, box] : Text3) {
    if (Trim(box.Text()).isEmpty()) box.SetText("0");
  }
  // The next save of an existing mechanism starts from this row.
  edited_ = row;
  // After a copy the editor stands for the new row, so the name, the key and the shown ID move
  // over to it. The box takes the marked name because a later save stores what it reads there.
  if (copy_in_progress_) {
    Text1[kName].SetText(stored_name);
    context_.mechanism_id = row.Id();
    Label2.SetCaption(NumberText(row.Id()));
  }
  // The argument tells the three kinds of save apart: the new row's ID after a copy, -1 after a
  // new mechanism and 0 after a change to an existing one.
  context_.reload_list(copy_in_progress_ ? row.Id() : adding ? -1 : 0);
  return true;
}

}  // namespace lumivar
