/*
 * Carries a special mechanism from its table row into the editor's controls and back. Loading
 * unpacks the packed columns into boxes and ticks, and parks values without a control in members,
 * so that saving can write them back as they were. It also keeps the record itself, which a later
 * save updates instead of adding a row. Saving builds the packed columns anew from the controls
 * and then has the list read its rows again.
 */
#include "companies/series_mask.h"
#include "mechanisms/editor/pieces_boxes.h"
#include "series_hardware/special_editor.h"

namespace lumivar {
namespace {

// Both the number of kind options, 0 to 5, and the value 6 that stands for no kind when a record
// is loaded or saved.
constexpr int kKinds = 6;
constexpr int kPositions = 4;

}  // namespace

void Form23::LoadSpecialMechanism() {
  const Record special = MainConnection().Get(context_.variant->table, context_.record_id);
  Label2.SetCaption(Format(context_.record_id, "00000"));

  // In this order, since some of the controls react: the code, store code and price reach colour
  // slot 1, which the stored slot then replaces, and the pieces of categories 11 and 12 may tick
  // sash 2 after its own flag.
  ShowBasics(Text1, special);
  currency_.ShowRate(special.Integer("NomID"));
  discount_.ShowRate(special.Integer("EkpID"));
  ShowRanges(Text2, special);
  const bool by_size = special.Flag("ExartateDiast");
  Check1.SetValue(BoolToBit(by_size));
  // The two ticks are not stored but derived: a lower width limit of 600 ticks the first while the
  // size flag is set, and leaves it clear without the flag, although the range boxes still show
  // the numbers.
  Check2[0].SetValue(BoolToBit(by_size && special.Integer("PlatosAPO") > 0));
  Check2[1].SetValue(BoolToBit(by_size && special.Integer("YpsosAPO") > 0));
  has_colours_ = special.Flag("ExeiAllaXromata");
  Check3[0].SetValue(BoolToBit(special.Flag("Fyllo1")));
  Check3[1].SetValue(BoolToBit(special.Flag("Fyllo2")));

  const SeriesMask series(special.RawText("SeiraProf"));
  for (int entry = 0; entry < List2.ListCount(); ++entry) {
    // The mask is asked by the series number kept with the entry, not by its place in the list, so
    // List2 must be filled before this runs.
    List2.SetTicked(entry, series.Has(List2.ItemData(entry)));
  }
  List2.SetListIndex(0);

  const int kind = special.Integer("EidosSpe");
  if (kind >= 0 && kind < kKinds) {
    Option3[kind].SetValue(true);
    ApplyKindRule(kind);  // also when the kind is the one shown before
  } else {
    // Shown as no kind, and stored as it is unless another is chosen.
    for (auto& [index, option] : Option3) option.SetValue(false);
    ApplyKindRule(kKinds);
    // Read on saving only if no option is chosen. A stored kind of 9 thus shows no option and is
    // written back as 9, while choosing an option overrides it.
    unlisted_kind_ = kind;
  }

  const CategoryPieces pieces = UnpackCategoryPieces(special.Text("Temaxia"));
  for (auto& [category, box] : Text3) box.SetText(NumberText(pieces[category]));
  const ModePieces modes = UnpackModePieces(special.Text("TemaxiaGiaF2"));
  for (auto& [mode, box] : Text4) box.SetText(NumberText(modes[mode]));

  Check7[1].SetValue(BoolToBit(special.Flag("Variable")));
  Check7[0].SetValue(BoolToBit(special.Flag("Constant")));
  inward_ = special.Flag("ProsTaMesa");
  outward_ = special.Flag("ProsTaExo");
  with_sill_ = special.Flag("KatokasiNai");
  without_sill_ = special.Flag("KatokasiOxi");
  // A hinged mechanism has no boxes for the groove depths, so they wait in members;
  // SaveSpecialMechanism() makes the same distinction.
  if (Hinged()) {
    depth_15_ = special.Flag("Vathos15");
    depth_75_ = special.Flag("Vathos75");
  } else {
    Check9[0].SetValue(BoolToBit(special.Flag("Vathos15")));
    Check9[1].SetValue(BoolToBit(special.Flag("Vathos75")));
  }

  colour_codes_ = UnpackVariantCodes(special.RawText("XRKodikos"));
  colour_stores_ = UnpackVariantCodes(special.RawText("XRStore"));
  const VariantPrices prices = UnpackVariantPrices(special.RawText("XRAxia"));
  // Kept as text, because the prices are turned into numbers only on saving, where an empty one
  // counts 0.
  for (int slot = 0; slot < kColourVariants; ++slot)
    colour_prices_[slot] = NumberText(prices[slot]);

  const int position = special.Integer("thesi");
  // Positions 0 to 3 are kept. Anything else leaves this empty, and saving then does not touch the
  // column, so the record retains its value.
  position_ = position >= 0 && position < kPositions ? std::optional(position) : std::nullopt;
  Text8[0].SetText(special.Text("Entoles1"));
  Text8[1].SetText(special.Text("Entoles2"));
  const GapAxisClasses classes = UnpackGapAxisClasses(special.RawText("ProfilKatig"));
  for (auto& [index, box] : Check5) box.SetValue(BoolToBit(classes[index]));

  group_ = special.Integer("Omada");
  member_ = special.Integer("SeOmadaAA");
  ShowGroup();
  edited_ = special;
}

bool Form23::SaveSpecialMechanism() {
  // Checked before a record is fetched or added, so that a refusal leaves the table untouched.
  if (Trim(Text1[kName].Text()).isEmpty()) return false;
  const bool editing = context_.record_id != 0;
  // With an ID and a loaded record, that record is changed; otherwise a row is added.
  Record special = editing && edited_ ? *edited_ : MainConnection().AddNew(context_.variant->table);

  Store(special["onoma"], Text1[kName]);
  special["EtairiaMix"] = context_.mechanism_company;
  special["EtairiaPRO"] = context_.profile_company;
  Store(special["Kodikos"], Text1[kCode]);
  Store(special["Store"], Text1[kStore]);
  Store(special["KodikosAR"], Text1[kLeftCode]);
  Store(special["StoreAR"], Text1[kLeftStore]);
  Store(special["Axia"], Text1[kPrice]);
  special["NomID"] = currency_.Id();
  special["EkpID"] = discount_.Id();
  for (int box = 0; box < 4; ++box) Store(special[kRangeColumns[box]], Text2[box]);
  special["ExartateDiast"] = BitToBool(Check1.Value());
  special["ExeiAllaXromata"] = has_colours_;

  // Colour slot 1 repeats the code, the store code and the price.
  VariantPrices prices{};
  // Comes after the price box has been stored, because slot 0 relies on an empty price having been
  // refused there.
  for (int slot = 0; slot < kColourVariants; ++slot) {
    const QString field = slot == 0 ? Text1[kPrice].FieldName() : "~Xromata";
    // An empty colour price counts 0; slot 1 is the price box, refused above when empty.
    prices[slot] = NumberUnlessEmpty(colour_prices_[slot], field).value_or(0);
  }
  special["XRKodikos"] = PackVariantCodes(colour_codes_, Text1[kCode].FieldName());
  special["XRStore"] = PackVariantCodes(colour_stores_, Text1[kStore].FieldName());
  special["XRAxia"] = PackVariantPrices(prices, Text1[kPrice].FieldName());
  special["Fyllo1"] = BitToBool(Check3[0].Value());
  special["Fyllo2"] = BitToBool(Check3[1].Value());
  Store(special["Antikrismata"], Text1[kSimplePlates]);
  Store(special["AntikrismataAsf"], Text1[kSecurityPlates]);
  Store(special["Vides"], Text1[kScrews]);
  Store(special["Afairesi1"], Text1[kFirstDeduction]);
  Store(special["Afairesi2"], Text1[kSecondDeduction]);
  Store(special["KenoPedio"], Text1[kFreeText]);

  CategoryPieces pieces{};
  for (auto& [category, box] : Text3) {
    // Writes the 0 into the box as well, so the screen shows what is stored. The boxes for the
    // opening modes below count as 0 when empty but stay empty.
    if (Trim(box.Text()).isEmpty()) box.SetText("0");
    pieces[category] = box.Integer();
  }
  special["Temaxia"] = PackCategoryPieces(pieces, PiecesBoxNames(Text3));
  // Built from the entries of List2 alone; the mask stored before is not merged in.
  SeriesMask series;
  for (int entry = 0; entry < List2.ListCount(); ++entry) {
    series.Set(List2.ItemData(entry), List2.Ticked(entry));
  }
  special["SeiraProf"] = series.Packed();
  const int kind = Option3.Chosen();
  // An option chosen now wins, then the unlisted kind that was loaded, then 6. A new record saved
  // without a kind gets 6, which loads as no kind again.
  special["EidosSpe"] = kind >= 0 ? kind : unlisted_kind_.value_or(kKinds);
  ModePieces modes{};
  for (auto& [mode, box] : Text4) modes[mode] = box.IntegerUnlessEmpty().value_or(0);
  special["TemaxiaGiaF2"] = PackModePieces(modes, PiecesBoxNames(Text4));
  special["Variable"] = BitToBool(Check7[1].Value());
  special["Constant"] = BitToBool(Check7[0].Value());
  special["ProsTaMesa"] = inward_;
  special["ProsTaExo"] = outward_;
  special["KatokasiNai"] = with_sill_;
  special["KatokasiOxi"] = without_sill_;
  special["Vathos15"] = Hinged() ? depth_15_ : BitToBool(Check9[0].Value());
  special["Vathos75"] = Hinged() ? depth_75_ : BitToBool(Check9[1].Value());
  Store(special["Entoles1"], Text8[0]);
  Store(special["Entoles2"], Text8[1]);
  GapAxisClasses classes{};
  for (auto& [index, box] : Check5) classes[index] = box.Ticked();
  special["ProfilKatig"] = PackGapAxisClasses(classes);
  if (position_) special["thesi"] = *position_;
  special["Omada"] = group_;
  special["SeOmadaAA"] = member_;

  special.Update();
  edited_ = std::move(special);
  // From here on the form edits the row it has just added, so a second save does not add another.
  if (!editing) context_.record_id = edited_->Id();
  // `editing` still tells how the save began, although the ID is set by now: the list keeps its
  // row after a change, but not after an addition.
  context_.reload_list(editing);
  return true;
}

}  // namespace lumivar
