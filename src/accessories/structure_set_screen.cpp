/*
 * Lets the user choose a company and one of its series, and edit the 34 quantities and the switch
 * stored for that pair. Choosing a company refills the series list; choosing a series sets the
 * visible pictures and loads its record into shown_. Saving packs the boxes, writes them to a copy
 * of shown_ and then keeps that copy. If a load fails, the screen shows zeros and load_failure_
 * blocks saving until another choice is loaded.
 */
#include "accessories/structure_set_screen.h"

#include "companies/company_tables.h"

namespace lumivar {
namespace {

using enum ConstructionFamily;
using enum StructureSetQuantities::Row;

constexpr char kTable[] = "M_GenExa";
constexpr int kColumns = StructureSetQuantities::kColumns;
constexpr int kLeftColumns = 8;  // the sliding pictures and the door row are split after these
constexpr Colour32 kSlidingBackground = 0xFFC0C0;

bool IsSliding(SeriesType type) {
  return type == SeriesType::kSliding || type == SeriesType::kSlidingAndLiftSlide ||
         type == SeriesType::kLiftSlide;
}

PackedStructureSet StoredQuantities(const Record& set) {
  const auto text = [&](const char* column) { return FieldText(set.ValueIfAny(column)); };
  return {text("Eos12LB"), text("Eos12RB"), text("Eos12LC")};
}

}  // namespace

Form47::Form47() : Form("Form47", "~Exartimata") {
  SetSize(14400, 3900);
  Lay(Column({
      Row({Label4[kCompany], Width(Combo4, 260), Gap(12), Label4[kSeries], Width(Combo1, 260),
           Gap(12), Check1}),
      Gap(8),
      LayQuantityTable(),
      Stretch(),
      Row({Command1, Stretch(), ReturnB}),
  }));
  Frame14[0].SetBackColor(kSlidingBackground);

  Combo4.Click += [this] { LoadStructureSetSeries(); };
  Combo1.Click += [this] {
    ShowPictures();
    LoadStructureSet();
  };
  Command1.Click += [this] { SaveStructureSet(); };
  ReturnB.Click += [this] { Unload(); };
}

// The hinged and the sliding pictures share one stacked table cell, so ShowPictures only has to
// switch Frame14[0]. Frame14[1], with columns 9 to 17, lies inside Frame14[0] and is hidden along
// with it.
Item Form47::LayQuantityTable() {
  Frame14[1].Lay(Tight(Row(Pictures(kSliding, kLeftColumns + 1, kColumns))));
  Items sliding = Pictures(kSliding, 1, kLeftColumns);
  sliding.emplace_back(Frame14[1]);
  Frame14[0].Lay(Tight(Row(sliding)));
  const Item hinged = Tight(Row(Pictures(kHinged, 1, ConstructionColumns(kHinged))));

  Frame20[0].Lay(Tight(Row(Boxes(kDoors, 1, kLeftColumns))));
  Frame20[1].Lay(Tight(Row(Boxes(kDoors, kLeftColumns + 1, kColumns))));
  Label3[kDoorHeightLabel].SetForeColor(colours::kMuted);
  return Tight(Table({{{}, Height(Stack({hinged, Frame14[0]}), ConstructionPicture::kWidth)},
                      {Label3[kWindowsLabel], Tight(Row(Boxes(kWindows, 1, kColumns)))},
                      {Label3[kDoorsLabel], Tight(Row(Frame20.Items()))},
                      {Label3[kDoorHeightLabel]}}),
               4);
}

Items Form47::Pictures(ConstructionFamily family, int first_column, int last_column) {
  Items pictures;
  for (int column = first_column; column <= last_column; ++column) {
    pictures.emplace_back(AddConstructionPicture(*this, DomiPic, family, column));
  }
  return pictures;
}

// A box gets the width of a picture, so that each quantity stands under the drawing of its column.
Items Form47::Boxes(SetRow row, int first_column, int last_column) const {
  Items boxes;
  for (int column = first_column; column <= last_column; ++column) {
    Box(row, column).setAlignment(Qt::AlignCenter);
    boxes.push_back(Width(Box(row, column), ConstructionPicture::kWidth));
  }
  return boxes;
}

void Form47::OnLoad() {
  Move(500, 500);
  for (const SetRow row : {kWindows, kDoors}) {
    const QString name = row == kWindows ? Translate("Parathyra") : Translate("Portes");
    for (int column = 1; column <= kColumns; ++column) {
      // SaveStructureSet passes these names to PackStructureSet, which refuses a quantity under
      // them. The third door box gets the translated "Portes" for %1 and 3 for %2.
      Box(row, column).SetFieldName(Translate("%1, column %2").arg(name).arg(column));
    }
  }
  TranslateForm(*this);
  // Added after the translation, so that the suffix is not part of the text to be translated.
  SetCaption(Caption() + " (SET)");
  ShowPictures();
  LoadStructureSetCompanies();
}

void Form47::LoadStructureSetCompanies() {
  FillCompanyList(Combo4, CatalogueKind::kProfiles, Companies::kEnabledAndNamed);
  Combo4.SetListIndex(0);
}

void Form47::LoadStructureSetSeries() {
  Combo1.Clear();
  List1.clear();
  // Nothing of the previous company may stay, should this one have no series.
  ShowPictures();
  // With no series selected this shows zeros and leaves shown_ empty, so there is nothing to save
  // until a series is chosen.
  LoadStructureSet();

  for (const NumberedSeries& series :
       LoadSeries(CatalogueKind::kProfiles, Combo4.SelectedData(), ShortRecords::kAsStored)) {
    // A series without a name is left out of both lists, which keeps their indexes equal. If only
    // series 1 and 3 are named, index 1 stands for series 3 in Combo1 and for its type in List1.
    if (series.name.isEmpty()) continue;
    Combo1.AddItem(series.name, series.number);
    List1.push_back(series.type);
  }
  Combo1.SetListIndex(0);
}

void Form47::ShowPictures() {
  // The selection is tested first, because List1.at throws on an index outside the list.
  Frame14[0].SetVisible(Combo1.HasSelection() && IsSliding(List1.at(Combo1.ListIndex())));
}

void Form47::LoadStructureSet() {
  // Cleared before anything is read, so that a failed load cannot leave the previous series'
  // record ready to be saved under the new choice.
  shown_.reset();
  load_failure_.reset();
  ShowSet(false, {});
  if (!Combo1.HasSelection()) return;
  try {
    Record set = MainConnection().First(ChosenSet()).value_or(MainConnection().AddNew(kTable));
    ShowSet(set.ValueIfAny("Aplos").ToBool(), UnpackStructureSet(StoredQuantities(set)));
    // Kept only after unpacking and showing have succeeded; an error before this leaves shown_
    // empty.
    shown_ = std::move(set);
  } catch (const Error& failure) {
    load_failure_ = failure;
  }
}

void Form47::ShowSet(bool switched_on, const StructureSetQuantities& quantities) {
  Check1.SetValue(BoolToBit(switched_on));
  for (const SetRow row : {kWindows, kDoors}) {
    for (int column = 1; column <= kColumns; ++column) {
      Box(row, column).SetText(NumberText(quantities.At(row, column)));
    }
  }
}

void Form47::SaveStructureSet() {
  if (load_failure_) throw *load_failure_;
  if (!shown_) return;

  StructureSetQuantities quantities;
  for (const SetRow row : {kWindows, kDoors}) {
    for (int column = 1; column <= kColumns; ++column) {
      quantities.At(row, column) = Box(row, column).NumberUnlessEmpty().value_or(0);
    }
  }
  const PackedStructureSet packed = PackStructureSet(
      quantities, [this](SetRow row, int column) { return Box(row, column).FieldName(); });

  // The changes go to a copy, so that a failing Update leaves shown_ as it was loaded.
  Record set = *shown_;
  if (set.IsNew()) {
    // Someone else may have added this pair since it was loaded. A second row for it would leave
    // First in LoadStructureSet with two to choose from.
    if (MainConnection().Count(ChosenSet()) > 0) throw ChangedByAnotherUser();
    set["Etairia"] = Combo4.SelectedData();
    set["KatigoriaM"] = Combo1.SelectedData();
  }
  set["Aplos"] = Check1.Ticked();
  set["Eos12LB"] = packed.windows;
  set["Eos12RB"] = packed.doors;
  set["Eos12LC"] = packed.last_column;
  set.Update();
  shown_ = std::move(set);
}

TextBox& Form47::Box(SetRow row, int column) const {
  // The boxes are numbered in stored order: 16 for windows, 16 for doors, then the last column's.
  constexpr int kRun = kColumns - 1;
  // Windows take 0 to 15 and doors 16 to 31: door column 3 is 1 * 16 + 3 - 1 = 18. Column 17
  // follows at 2 * 16 + row, which is 32 for windows and 33 for doors.
  return DomiTem[column == kColumns ? 2 * kRun + row : row * kRun + column - 1];
}

Query Form47::ChosenSet() const {
  return Query(kTable).Where("Etairia = ? and KatigoriaM = ?", Combo4.SelectedData(),
                             Combo1.SelectedData());
}

}  // namespace lumivar
