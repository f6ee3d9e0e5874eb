/*
 * Offers categories in a combo box and the items of the chosen one in a list, and hands a picked
 * item on as a packed link. ShowCategory drives the list: it clears it, reloads it from DIAFORA or
 * PROFIL and then raises CategoryChanged. A double click, the button and a newly stored accessory
 * all end in AddAccessoryLink, which raises LinkChosen. SetUp has to come first, because the
 * queries take company, catalogue and series from the context.
 */
#include "profiles/editor/links/link_chooser.h"

#include "accessories/accessory_category.h"
#include "companies/series_mask.h"
#include "core/text_helpers.h"
#include "profiles/editor/links/new_accessory_screen.h"

namespace lumivar {
namespace {

using enum AccessoryCategory;

/// In the order in which they are offered.
constexpr AccessoryCategory kProfileCategories[] = {
    kProfileGaskets,    kGlazingGaskets,      kMeetingStileCaps,      kDripProfileCaps,
    kSillCaps,          kGlazingBlocks,       kGlazingBeadConnectors, kSillConnectors,
    kSealingBrushes,    kCornerJoints,        kCoverProfiles,         kThermalBreaks,
    kPvcReinforcements, kReinforcementScrews, kMullionConnectors,     kMiscellaneous};

/// These run along the profile and are cut shorter than it; the rest come one per so much length.
constexpr AccessoryCategory kCutToLength[] = {kProfileGaskets, kGlazingGaskets, kPvcReinforcements,
                                              kThermalBreaks, kCoverProfiles};

constexpr Colour32 kAccessoryText = 0x800000;
constexpr Colour32 kAdditionText = 0x0000FF;
constexpr int kListHeight = Pixels(7170);
constexpr int kListHeightAboveDetails = Pixels(6120);
constexpr int kLongestDescription = 45;
constexpr int kShortestSeriesMask = 20;  // a shorter one names no series

void OfferCategories(ComboBox& combo, CatalogueKind catalogue) {
  const auto offer = [&](const QString& text, auto category) {
    // Category() adds the 1 back, so the two have to change together: code 5 is held as 4.
    combo.AddItem(text, static_cast<int>(category) - 1);
  };
  combo.Clear();
  // Nets get this one category and no profile additions, hence the early return.
  if (catalogue == CatalogueKind::kNets) return offer(Translate("Exartimata sitas"), kNets);
  if (catalogue == CatalogueKind::kRollingShutters) {
    offer(Translate("Exartimata rollou"), kShutterProfiles);
  } else {
    for (const AccessoryCategory category : kProfileCategories) {
      offer(TranslateCaption(CategoryCaption(category)), category);
    }
  }
  offer("[ " + Translate("Prosthikes profil") + " ]", AccessoryLink::kProfileAddition);
}

// Selects the addition profiles of one company and catalogue. Rolling shutters are narrowed by
// EidosProfil alone, the others by window system and kind together; a family that is neither
// shutters nor sliding is queried as hinged.
Query AdditionsOf(const ProfileEditorContext& context) {
  constexpr char kOfSystem[] = "EidosKoufomatos = ? and EidosProfil = ?";
  Query query("PROFIL");
  query.Where("Etairia = ? and Katigoria = ?", context.company, context.catalogue);
  switch (KindFamilyOf(context.catalogue, context.list_type)) {
    case KindFamily::kRollingShutters:
      return query.Where("EidosProfil = ?", shutter_kind::kAddition);
    case KindFamily::kSliding:
      return query.Where(kOfSystem, WindowSystemKind::kSliding, sliding_kind::kAddition);
    default:
      return query.Where(kOfSystem, WindowSystemKind::kHinged, hinged_kind::kAddition);
  }
}

bool IsInSeries(const Record& profile, int series) {
  const QString mask = profile.Text("seires");
  // The length is tested first, so a mask of 19 characters or fewer puts its profile in no series
  // and is never handed to SeriesMask.
  return Len(mask) >= kShortestSeriesMask && SeriesMask(mask).Has(series);
}

}  // namespace

LinkChooser::LinkChooser(Form& editor) : editor_(editor) {
  Command12.SetToolTipText("Eisagogi neou");
  fields_.Lay();
  Lay(Column({
      Row({"~Eidos", Combo1, Command12}),
      "~Lista",
      Grow(List3),
      Row({fields_.Frame4, Gap(6), Check1, Stretch(), Command2}),
      fields_.Frame5,
  }));
  // No click has come yet, so the panel's visibility and the list's height are set once from the
  // box as it stands.
  ShowDetails();

  Combo1.Click += [this] { ShowCategory(); };
  List3.DblClick += [this] { AddAccessoryLink(); };
  Command2.Click += [this] { AddAccessoryLink(); };
  Check1.Click += [this] { ShowDetails(); };
  Command12.Click += [this] { OpenNewAccessory(); };
}

void LinkChooser::SetUp(const ProfileEditorContext& context) {
  // Stored before a category is selected, because loading the choices reads it.
  context_ = context;
  OfferCategories(Combo1, context.catalogue);
  Combo1.SetListIndex(0);
}

void LinkChooser::SetCompany(int company) {
  // The exchange stores the new company and yields the old one, so the list is reloaded only when
  // the company really changes.
  if (std::exchange(context_.company, company) != company) ShowCategory();
}

bool LinkChooser::SelectSimilar(const QString& code) {
  const QString wanted = CodeFromText(code);
  for (int index = 0; index < List3.ListCount(); ++index) {
    // Both codes go through CodeFromText, and the wanted one may stand anywhere in the listed one.
    // If nothing is left of the wanted code, the first item matches.
    if (CodeFromText(List3.List(index)).contains(wanted)) {
      List3.SetListIndex(index);
      return true;
    }
  }
  return false;
}

// Takes the new item to be the last in the list and then follows the same path as a click. The
// link gets the category chosen in the combo box, not one read from the record.
void LinkChooser::LinkNewAccessory(const Record& accessory) {
  List3.AddItem(accessory.Text("Kodikos") + ' ' + accessory.Text("Perigrafi"), accessory.Id());
  List3.SetListIndex(List3.ListCount() - 1);
  AddAccessoryLink();
}

void LinkChooser::ShowCategory() {
  List3.Clear();  // first: after a failure, no item may be left to link under the wrong category
  const bool additions = Category() == AccessoryLink::kProfileAddition;
  Command12.SetEnabled(!additions);
  const bool cut = std::ranges::count(kCutToLength, static_cast<AccessoryCategory>(Category())) > 0;
  // One input serves two meanings, so its caption follows the category: a deduction for what is
  // cut to length, a spacing for the rest.
  fields_.SetDeductionCaption(cut ? Translate("Afairesi") : Translate("Ana"));
  List3.SetForeColor(additions ? kAdditionText : kAccessoryText);
  additions ? LoadProfileAdditions() : LoadAccessoryChoices();
  // Raised last, when the list is complete; a query that throws leaves the list without this
  // notice.
  CategoryChanged();
}

void LinkChooser::LoadAccessoryChoices() {
  const Query query = Query("DIAFORA")
                          .Columns({"Kodikos", "Perigrafi"})
                          .Where("Eidos = ? and IDProm = ?", Category(), Company())
                          .OrderBy("Kodikos");
  for (const Record& accessory : MainConnection().Open(query)) {
    const QString code = accessory.Text("Kodikos");
    // The shortened text also becomes the link's name when the item is added. At the next load the
    // name is looked up afresh, so it may then be longer.
    const QString description = Left(accessory.Text("Perigrafi"), kLongestDescription);
    if (!code.isEmpty()) List3.AddItem(code + ' ' + description, accessory.Id());
  }
}

void LinkChooser::LoadProfileAdditions() {
  const Query query =
      AdditionsOf(context_).Columns({"Kodikos", "Perigrafi", "seires"}).OrderBy("Kodikos");
  const int series = context_.current_series;
  for (const Record& profile : MainConnection().Open(query)) {
    const QString code = profile.Text("Kodikos");
    // Series 0 switches the filter off and shows the additions of every series. Profiles without a
    // code are skipped either way.
    if (code.isEmpty() || (series != 0 && !IsInSeries(profile, series))) continue;
    List3.AddItem(code + ' ' + profile.Text("Perigrafi"), profile.Id());
  }
}

void LinkChooser::ShowDetails() {
  fields_.Frame5.SetVisible(Check1.Ticked());
  List3.setMinimumHeight(Check1.Ticked() ? kListHeightAboveDetails : kListHeight);
}

void LinkChooser::AddAccessoryLink() {
  if (!List3.HasSelection()) return;
  LinkChosen({fields_.Entry(Category(), List3.SelectedData()), List3.Text()});
  // Comes after the event, since the entry is packed from these inputs. If packing refuses a
  // value, neither the event nor the reset happens and the input stays.
  fields_.ResetAmounts();
}

// Item 0 holds the place of the accessory that has no ID yet. The values are packed and unpacked
// again, so the screen receives them as a stored link would give them.
void LinkChooser::OpenNewAccessory() {
  // Packing refuses a bad deduction now, and not after the accessory has been stored.
  editor_.Open<Form18>(*this, UnpackAccessoryLink(fields_.Entry(Category(), 0)));
}

}  // namespace lumivar
