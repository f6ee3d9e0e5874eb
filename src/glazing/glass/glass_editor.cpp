/*
 * Shows a glass record in the boxes and lists of the editor and writes them back. Opening reads
 * the record of the grid's current row into `edited_`, while a new glass has only `new_glass_` set
 * until its first save. The column tables below drive both loading and saving, so a box and its
 * column are paired in one place. After a save the stored record replaces `edited_` and its row in
 * the grid is redrawn. Numbers that are shown rounded are also remembered in `rounded_`, so that
 * saving an untouched box does not cut off their digits.
 */
#include "glazing/glass/glass_editor.h"

#include "accessories/accessory_category.h"
#include "core/rates.h"
#include "glazing/glass_record.h"
#include "platform/forms/waiting.h"

namespace lumivar {
namespace {

/// The `Timi1` by which a glass accessory is a spacer or a corner piece.
constexpr int kSpacerKind = 4;
constexpr int kCornerKind = 5;

constexpr const char* kOpticalCaptions[] = {"Συνολικός  βαθμός διαπερατότητας ενέργειας",
                                            "Βαθμός μετάδοσης φωτός", "Ηχοπροστασία"};

// Pairs a text box with its column. The width limits what can be typed and plays no part in
// loading or saving.
struct TextColumn {
  int box;
  const char* column;
  int width;
};

struct NumberColumn {
  int box;
  const char* column;
  const char* mask;  ///< of a box that is shown rounded; else the number's own digits
};

struct PartColumn {
  int part;
  const char* column;
};

using enum GlassEditor::Box;
using enum GlassEditor::Part;

constexpr TextColumn kTextColumns[] = {
    {kCode, "Kodikos", 20}, {kStoreCode, "Store", 50}, {kDescription, "Perirafi", 50}};
// The two columns with a mask are the ones that pass through `rounded_`. Giving another column a
// mask here is enough to have it treated the same way at load and save.
constexpr NumberColumn kNumberColumns[] = {{kThickness, "Paxos", "0.0"},
                                           {kMinimum, "Elaxisto", "0.00"},
                                           {kPrice, "Axia", ""},
                                           {kSurcharge, "Epivarynsi", ""},
                                           {kUg, "Ug", ""}};
// Kept apart from the numbers above because these, like the parts below, are read and written only
// for a built-up glass.
constexpr NumberColumn kCompositionNumbers[] = {{kSealant, "Kolla1", ""},
                                                {kDesiccant, "Pyritio", ""}};
constexpr PartColumn kPartColumns[] = {{kFirstPane, "TzPlaka1"},
                                       {kSecondPane, "TzPlaka2"},
                                       {kSpacer, "Alouminaki"},
                                       {kCorner, "Gonia"}};

}  // namespace

GlassEditor::GlassEditor(GlassGrid& list) : list_(list) {
  // `Text1` is declared empty and filled here because its indexes have a gap: there is no box 7. A
  // box must be added before the layout functions further down refer to it.
  for (const auto& [box, column, width] : kTextColumns) Add(Text1, box).SetMaxLength(width);
  for (const int box :
       {kThickness, kMinimum, kPrice, kSurcharge, kSealant, kDesiccant, kUg, kEdgeCoefficient}) {
    Add(Text1, box, "0", 10);
  }
  for (int i = 0; i < GlassOpticalValues::kCount; ++i) {
    Add(Text1, kOpticalValues + i, "", GlassOpticalValues::kWidth)
        .SetFieldName(kOpticalCaptions[i]);
  }
  Add(ve, kPrevious, "~Prin", icons::kPrevious);
  Add(ve, kNext, "~Meta", icons::kNext);
  Image2.SetToolTipText("Katigories");
  Image3.SetToolTipText("Kleisimo");
  for (ImageBox* image : {&Image2, &Image3}) image->setCursor(Qt::PointingHandCursor);
  Label2.SetForeColor(colours::kMuted);

  Frame2.Lay(LayComposition());
  Frame2.SetVisible(false);
  // In columns, so that all 50 types are in view at once.
  List1.setWrapping(true);
  List1.setResizeMode(QListView::Adjust);
  Frame4.Lay(Column({Row({Stretch(), Image3}), Grow(List1)}));
  Frame4.SetVisible(false);
  Lay(Column({
      Row({Stretch(), Label2}),
      LayGeneralData(),
      Gap(8),
      Grow(Stack({Column({Check1, Frame2, Stretch()}), Frame4})),
      Row({Command6, Command3, Gap(12), ve[kPrevious], ve[kNext], Stretch(), Command2}),
  }));
  SetVisible(false);

  Check1.Click += [this] { Frame2.SetVisible(Check1.Ticked()); };
  Image2.Click += [this] { Frame4.SetVisible(true); };
  Image3.Click += [this] { Frame4.SetVisible(false); };
  Command6.Click += [this] {
    // OK with a blank code saves nothing and stays open with the cursor in the code box. If the
    // save throws, `Close` is not reached and the input stays on the screen.
    if (Trim(Text1[kCode].Text()).isEmpty()) return Text1[kCode].SetFocus();
    ApplyGlassEdit();
    Close();
  };
  Command3.Click += [this] { ApplyGlassEdit(); };
  Command2.Click += [this] { Close(); };
  ve.On(&XPButton::Click, [this](int index) { Step(index == kPrevious ? -1 : 1); });
}

Item GlassEditor::LayGeneralData() {
  const auto number = [this](int box) { return Width(Text1[box], 90); };
  Items optical;
  for (int i = 0; i < GlassOpticalValues::kCount; ++i) {
    optical.push_back(Column({kOpticalCaptions[i], number(kOpticalValues + i)}));
  }
  return Column({
      Table({
          {"~Kodikos", Grow(Text1[kCode]), "~Axia",
           Row({number(kPrice), Width(Combo1, 80), "~Ekptosi", Width(Combo2, 80), Stretch()})},
          {"~Apothiki", Text1[kStoreCode], "~Epivarinsi", Row({number(kSurcharge), Stretch()})},
          {"~Perigrafi", Text1[kDescription], "~Elaxisto", Row({number(kMinimum), Stretch()})},
          {"~Katigoria", Row({Grow(Combo4), Image2})},
          {"~Paxos", Row({number(kThickness), Stretch()}), "Ug",
           Row({number(kUg), "Ualu", number(kEdgeCoefficient), Stretch()})},
      }),
      Gap(8),
      // Their captions are long and their boxes short: a gap keeps one caption from running on
      // into the next.
      Row({optical[0], Gap(24), optical[1], Gap(24), optical[2], Stretch()}),
  });
}

Item GlassEditor::LayComposition() {
  return Row(
      {Table({
           {"~1h plaka", Width(Combo3[kFirstPane], 200), "~Kolla", Width(Text1[kSealant], 90)},
           {"~2h plaka", Combo3[kSecondPane], "~Pyritio", Width(Text1[kDesiccant], 90)},
           {"~Alouminaki", Combo3[kSpacer]},
           {"~Gonia", Combo3[kCorner]},
       }),
       Stretch()});
}

// Types are numbered from 1 and their number is the item data in both lists. `Combo4` begins with
// "-" as 0, but `List1` has no such entry, so type 3 is at index 2 there; hence the `type - 1`
// wherever `List1` is ticked or read.
void GlassEditor::FillLists(const QStringList& glazing_type_names) {
  FillRateCombo(Combo1, RateKind::kCurrencies);
  FillRateCombo(Combo2, RateKind::kDiscounts);
  Combo4.AddItem("-", 0);
  for (int type = 1; type <= glazing_type_names.size(); ++type) {
    Combo4.AddItem(glazing_type_names[type - 1], type);
    List1.AddItem(glazing_type_names[type - 1], type);
  }
  SelectByItemData(Combo4, 1);
  FillCompositionLists();
}

// The item data of each entry is the ID of its record, which is what the glass columns store; "-"
// stands for 0. One reading of the sheets serves both pane lists.
void GlassEditor::FillCompositionLists() {
  for (auto& [part, combo] : Combo3) combo.AddItem("-", 0);
  for (const Record& sheet : MainConnection().Open(Query(kGlassSheetTable).Columns({"Kodikos"}))) {
    for (const int pane : {kFirstPane, kSecondPane}) {
      Combo3[pane].AddItem(sheet.Text("Kodikos"), sheet.Id());
    }
  }
  const Query accessories = Query("DIAFORA")
                                .Columns({"Kodikos", "Timi1"})
                                .Where("Eidos = ?", AccessoryCategory::kGlazingAccessories);
  for (const Record& accessory : MainConnection().Open(accessories)) {
    // An accessory whose `Timi1` gives no number has an empty `kind`, which equals neither
    // constant, so it is offered in neither list.
    const std::optional<double> kind = accessory["Timi1"].ToNumber();
    if (kind == kSpacerKind) Combo3[kSpacer].AddItem(accessory.Text("Kodikos"), accessory.Id());
    if (kind == kCornerKind) Combo3[kCorner].AddItem(accessory.Text("Kodikos"), accessory.Id());
  }
  for (auto& [part, combo] : Combo3) combo.SetListIndex(0);
}

// Called for a first opening and for each step to a neighbour, so the editor may already be
// showing another glass. `edited_` is replaced only once the whole record has been loaded into the
// boxes.
void GlassEditor::OpenSelected() {
  const int id = list_.SelectedId();
  if (id == 0) return;
  try {
    // Comes before the read, so that the record fetched has the `SeKatig` column if the upgrade
    // adds it.
    UpgradeGlassTable(MainConnection());
    Record glass = MainConnection().Get(kGlassTable, id);
    LoadGlass(glass);
    edited_ = std::move(glass);
    new_glass_ = false;
  } catch (const Error&) {
    Close();  // it may be open on the glass before, which the boxes no longer show
    throw;
  }
  Label2.SetCaption(list_.Text(list_.CurrentRow(), GlassGrid::kIdColumn));
  Command3.SetVisible(true);
  Present(Translate("Metavoli"));
}

// Clears only the code, description and thickness. The other boxes and `rounded_` stay, so a
// minimum of 0.254 that is shown as 0.25 goes into the new glass as 0.254.
void GlassEditor::StartNew() {
  edited_.reset();
  new_glass_ = true;
  Label2.SetCaption("new");
  Command3.SetVisible(false);  // a new glass is added by OK, which closes the editor
  Text1[kCode].SetText({});
  Text1[kDescription].SetText({});
  Text1[kThickness].SetText("0");
  Present(Translate("neo"));
}

void GlassEditor::Present(const QString& caption) {
  SetCaption(caption);
  SetVisible(true);
  Text1[kCode].SetFocus();
}

// Forgets the record and the pending new glass, after which `SaveGlass` has nothing to write. The
// boxes are left alone, since a new glass starts from them.
void GlassEditor::Close() {
  edited_.reset();
  new_glass_ = false;
  SetVisible(false);
}

// At either end of the list nothing is reloaded and the boxes keep what was typed. Otherwise the
// neighbour is opened, which also ends a new glass that was not yet added.
void GlassEditor::Step(int direction) {
  const WaitCursor hourglass;
  if (list_.Step(direction)) OpenSelected();
}

void GlassEditor::LoadGlass(const Record& glass) {
  for (const auto& [box, column, width] : kTextColumns) Text1[box].SetText(glass.Text(column));
  // Must precede the numbers: `ShowNumber` enters the rounded ones again, and an entry of the
  // glass before could match a box of this one.
  rounded_.clear();
  for (const auto& [box, column, mask] : kNumberColumns) ShowNumber(box, glass[column], mask);
  ShowNumber(kEdgeCoefficient, glass["Ualou"]);
  // None at all takes the first entry, which the save stores; one no longer offered is kept.
  currency_.ShowRate(glass.Integer("NomID"));
  discount_.ShowRate(glass.Integer("EkpID"));
  // The primary glazing type is stored in `Kolla2`, whatever the name suggests; the sealant is in
  // `Kolla1`.
  primary_type_.Show(glass.Integer("Kolla2"));

  // The composition of a glass that is not built up stays as it was shown, and is not saved.
  Check1.SetValue(BoolToBit(glass.Flag("Kataskevi")));
  if (Check1.Ticked()) {
    for (const auto& [part, column] : kPartColumns) parts_[part].Show(glass.Integer(column));
    for (const auto& [box, column, mask] : kCompositionNumbers) ShowNumber(box, glass[column]);
  }

  const GlassOpticalValues optical = UnpackGlassOpticalValues(glass.RawText("tmpStriTZM1"));
  for (int i = 0; i < GlassOpticalValues::kCount; ++i) {
    Text1[kOpticalValues + i].SetText(optical.values[i]);
  }
  // A table that still lacks the column serves no type but the primary one.
  const GlazingTypeMask types = UnpackGlazingTypeMask(glass.ValueIfAny("SeKatig").ToText());
  for (int type = 1; type <= List1.ListCount(); ++type) {
    // The list is as long as the names it was given, so the check against `kGlazingTypes` keeps
    // the index inside the mask.
    List1.SetTicked(type - 1, type <= kGlazingTypes && types[type - 1]);
  }
  // So that the next save flags the primary type too.
  if (const int primary = Combo4.SelectedData(); primary >= 1 && primary <= List1.ListCount()) {
    List1.SetTicked(primary - 1, true);
  }
}

// A null is shown as 0. For a masked box the null itself is remembered, so an untouched box does
// not turn it into a stored 0.
void GlassEditor::ShowNumber(int box, const Value& value, std::string_view mask) {
  if (value.IsNull()) {
    Text1[box].SetText("0");
  } else if (mask.empty()) {
    Text1[box].SetText(NumberText(value.ToNumber().value_or(0)));
  } else {
    Text1[box].SetText(FormatField(value, mask));
  }
  // The text is read back from the box, because the save compares it with what the box returns
  // then.
  if (!mask.empty()) rounded_[box] = {Text1[box].Text(), value};
}

// `SaveGlass` leaves the stored record in `edited_`, also for a new glass, and the grid row is
// drawn from that. If the save throws, the grid is not touched.
void GlassEditor::ApplyGlassEdit() {
  SaveGlass();
  list_.ShowGlass(*edited_);
}

// All changes go into a separate record, and `edited_` takes it over only after the update has
// succeeded. A failed save can therefore be repeated: an opened glass is still the one last read,
// and a new one still counts as new.
void GlassEditor::SaveGlass() {
  if (!edited_ && !new_glass_) return;
  UpgradeGlassTable(MainConnection());
  // Made now, after the upgrade, so that it has every column.
  Record glass = new_glass_ ? MainConnection().AddNew(kGlassTable) : *edited_;

  for (const auto& [box, column, width] : kTextColumns) Store(glass[column], Text1[box]);
  for (const auto& [box, column, mask] : kNumberColumns) StoreNumber(glass, box, column);
  glass["Ualou"] = ClampEdgeCoefficient(Text1[kEdgeCoefficient].Text());
  glass["NomID"] = currency_.Id();
  glass["EkpID"] = discount_.Id();
  glass["Kolla2"] = primary_type_.Id();

  glass["Kataskevi"] = Check1.Ticked();
  // When the box is not ticked, the composition columns are not assigned, so an existing glass
  // keeps the parts it had before.
  if (Check1.Ticked()) {
    for (const auto& [part, column] : kPartColumns) glass[column] = parts_[part].Id();
    for (const auto& [box, column, mask] : kCompositionNumbers) StoreNumber(glass, box, column);
  }

  GlassOpticalValues optical;
  std::array<QString, GlassOpticalValues::kCount> names;
  for (int i = 0; i < GlassOpticalValues::kCount; ++i) {
    optical.values[i] = Text1[kOpticalValues + i].Text();
    names[i] = Text1[kOpticalValues + i].FieldName();
  }
  glass["tmpStriTZM1"] = PackGlassOpticalValues(optical, names);
  // The upgrade alters only a table with the older number of columns, so the column may still be
  // absent here; the ticks are then not stored.
  if (glass.Has("SeKatig")) {
    GlazingTypeMask types;
    for (int type = 1; type <= std::min(List1.ListCount(), kGlazingTypes); ++type) {
      types[type - 1] = List1.Ticked(type - 1);
    }
    glass["SeKatig"] = PackGlazingTypeMask(types);
  }

  glass.Update();
  // A rounded box that was stored now shows what is stored, so that typing back the text shown
  // at the load is a change again.
  for (const auto& [box, column, mask] : kNumberColumns) {
    const auto rounded = rounded_.find(box);
    // A box without a number was not stored, so its entry stays. Take 5.96 loaded as 6.0 and then
    // saved as 5.5: with the old entry left in place, typing 6.0 next would look untouched and 5.5
    // would remain.
    if (rounded != rounded_.end() && ParseNumber(Text1[box].Text())) {
      rounded->second = {Text1[box].Text(), std::as_const(glass)[column]};
    }
  }
  edited_ = std::move(glass);
  // From here on, another Apply or OK updates this record and does not add a second one.
  new_glass_ = false;
}

// A box that holds no number leaves the column as it was.
void GlassEditor::StoreNumber(Record& glass, int box, const char* column) const {
  // The text is still the one that was shown, so the number was not edited. An existing record
  // already holds the exact value: 5.96 shown as 6.0 stays 5.96. A new record does not have it yet
  // and must be given it.
  if (const auto rounded = rounded_.find(box);
      rounded != rounded_.end() && rounded->second.shown == Text1[box].Text()) {
    if (glass.IsNew()) glass[column] = rounded->second.stored;  // a copy of the glass shown last
    return;
  }
  if (const std::optional<double> number = ParseNumber(Text1[box].Text())) {
    glass[column].Assign(*number, Text1[box].FieldName());
  }
}

}  // namespace lumivar
