/*
 * Edits the deductions and charges of eight designs in columns of text boxes, and moves them, with
 * the glass ranges and the bead angle, between a record and the panel. Load only unpacks the
 * record into unshown_; ShowLoaded puts those values into the boxes once, when the panel is shown
 * or about to be saved. Save reads the boxes back, packs every text and only then assigns the
 * fields. OfferBeads has to come before Load, which drops beads that are not on offer, and
 * NameChargeColumns before NameDesignRows, which builds names for messages from those captions.
 */
#include "special/constructions/settings_panel.h"

namespace lumivar {
namespace {

// Label4 beyond the names of the designs.
enum {
  // Starts right after the design names at 0 to 7, so a larger kDesignRows needs this start moved
  // too; otherwise a name and a heading would share one label.
  kFirstWidth = 8,
  kFirstHeight,
  kSecondWidth,
  kSecondHeight,
  kFirstGlazing,
  kSecondGlazing,
  kDigits,
  kX,
  kY,
};
enum { kMechanismsHeading = 0, kAccessoriesHeading = 1, kNamesHeading = 7 };

constexpr int kValueWidth = 58;
constexpr int kDigitWidth = 30;

// Fills the array by each box's own index, so a value keeps its row. An empty box is stored as 0
// rather than refused.
template <typename Boxes>
DesignRowValues TypedValues(const Boxes& boxes) {
  DesignRowValues values = {};
  for (auto& [row, box] : boxes) values[row] = box.NumberUnlessEmpty().value_or(0);
  return values;
}

// The packers look a name up by row number, so the list has to run in row order from 0 for a
// refusal to name the right box.
template <typename Boxes>
QStringList NamesOf(const Boxes& boxes) {
  QStringList names;
  for (auto& [row, box] : boxes) names << box.FieldName();
  return names;
}

/// An empty box is 1; anything but a digit from 0 to 9 is refused.
template <typename Boxes>
DesignRowDigits TypedDigits(const Boxes& boxes) {
  DesignRowDigits digits = {};
  for (auto& [row, box] : boxes) {
    const QString text = Trim(box.Text());
    const std::optional<double> digit = text.isEmpty() ? 1 : ParseNumber(text);
    // Comparing with the whole part refuses fractions: 2.5 differs from 2, while 3 equals 3. A 0
    // passes here, but the unpacking reads it back as 1.
    if (!digit || *digit != static_cast<int>(*digit) || *digit < 0 || *digit > 9) {
      throw OutOfRange(box.FieldName(), "0", "9");
    }
    digits[row] = static_cast<int>(*digit);
  }
  return digits;
}

/// Values or digits.
template <typename Boxes, typename Values>
void ShowValues(const Boxes& boxes, const Values& values) {
  for (auto& [row, box] : boxes) box.SetText(NumberText(values[row]));
}

}  // namespace

SpecialSettingsPanel::SpecialSettingsPanel() : Frame("~Rythmiseis") {
  for (int row = 0; row < kDesignRows; ++row) {
    Label& name = Add(Label4, row);
    name.SetShrinkable();
    for (auto* boxes : {&Text5, &Text7, &Text9, &Text10, &Text6, &Text22})
      (*boxes)[row].SetText("0");
    for (auto* boxes : {&Text11, &Text33}) {
      (*boxes)[row].SetText("1");
      (*boxes)[row].setAlignment(Qt::AlignCenter);
      (*boxes)[row].SetMaxLength(1);
    }
  }
  const std::pair<int, const char*> headings[] = {{kFirstWidth, "~Platos"},
                                                  {kFirstHeight, "~Ypsos"},
                                                  {kSecondWidth, "~Platos"},
                                                  {kSecondHeight, "~Ypsos"},
                                                  {kFirstGlazing, "1"},
                                                  {kSecondGlazing, "2"},
                                                  {kDigits, "/"},
                                                  {kX, "X"},
                                                  {kY, "Y"}};
  for (const auto& [index, caption] : headings)
    Add(Label4, index, caption).setAlignment(Qt::AlignCenter);
  Add(Label5, kMechanismsHeading);
  Add(Label5, kAccessoriesHeading);
  Add(Label5, kNamesHeading, "~Yaloseis");
  // The tables pick labels by index, so every label has to be added before this call.
  LayOut();

  // Three of the eight columns report being left. What is typed in the other five reaches the
  // record only with the next Save, such as the one OK asks for.
  for (auto* boxes : {&Text5, &Text6, &Text7}) {
    // Left for OK, whose own save follows and says what it refuses, once.
    boxes->On(&TextBox::LostFocus, [this](int) {
      if (!Command7.hasFocus()) LeftSavingBox();
    });
  }
  // The save is requested before the close, so that a listener can still take the boxes' texts
  // through Save before it puts the panel away.
  Command7.Click += [this] {
    SaveRequested();
    CloseRequested();
  };
  Command6.Click += [this] { CloseRequested(); };
}

void SpecialSettingsPanel::LayOut() {
  // The table has seven columns: an empty cell and three spans of two in the top row (1 + 3 * 2),
  // then seven headings. DeductionRow returns its seven cells in this same order, which keeps each
  // box under its heading.
  std::vector<Items> deductions = {
      {{},
       Span(Label4[kFirstGlazing], 2),
       Span(Label4[kSecondGlazing], 2),
       Span(Label4[kDigits], 2)},
      {Label5[kNamesHeading], Label4[kFirstWidth], Label4[kFirstHeight], Label4[kSecondWidth],
       Label4[kSecondHeight], Label4[kX], Label4[kY]},
  };
  std::vector<Items> charges = {{Label5[kMechanismsHeading], Label5[kAccessoriesHeading]}};
  for (int row = 0; row < kDesignRows; ++row) {
    deductions.push_back(DeductionRow(row));
    charges.push_back({Width(Text6[row], 110), Width(Text22[row], 110)});
  }
  Frame7_0.Lay(Table(deductions));
  Frame7_1.Lay(Table(charges));
  Frame7_6.SetBorder(false);
  Frame7_6.Lay(Row({Command7, Stretch(), Command6}));
  Lay(Column({Row({Frame7_0, Frame7_1, Stretch()}), Stretch(), Frame7_6}));
}

Items SpecialSettingsPanel::DeductionRow(int row) {
  return {Width(Label4[row], 220),         Width(Text5[row], kValueWidth),
          Width(Text7[row], kValueWidth),  Width(Text9[row], kValueWidth),
          Width(Text10[row], kValueWidth), Width(Text11[row], kDigitWidth),
          Width(Text33[row], kDigitWidth)};
}

// Takes the column names from the captions as they stand at the call, so it has to run again after
// the captions change, or messages keep the old wording.
void SpecialSettingsPanel::NameDesignRows(const QStringList& names) {
  const QString first = Label4[kFirstGlazing].Caption() + ' ';
  const QString second = Label4[kSecondGlazing].Caption() + ' ';
  const std::pair<const ControlArray<TextBox>*, QString> columns[] = {
      {&Text5, first + Label4[kFirstWidth].Caption()},
      {&Text7, first + Label4[kFirstHeight].Caption()},
      {&Text9, second + Label4[kSecondWidth].Caption()},
      {&Text10, second + Label4[kSecondHeight].Caption()},
      {&Text11, Label4[kX].Caption()},
      {&Text33, Label4[kY].Caption()},
      {&Text6, Label5[kMechanismsHeading].Caption()},
      {&Text22, Label5[kAccessoriesHeading].Caption()}};
  for (int row = 0; row < kDesignRows; ++row) {
    // Past the end of the list value() gives an empty text: with five names, rows 5 to 7 get blank
    // labels and their boxes are named by the row numbers 6 to 8.
    Label4[row].SetCaption(names.value(row));
    // A message names the box by its column and its design, or the row's number.
    for (const auto& [boxes, column] : columns) {
      (*boxes)[row].SetFieldName(row < names.size() ? NameInPlace(column, names[row])
                                                    : NameInRow(column, row + 1));
    }
  }
}

void SpecialSettingsPanel::NameChargeColumns() {
  const QString value = ' ' + Translate("Axia") + " (SET)";
  Label5[kMechanismsHeading].SetCaption(Translate("Mixanismoi") + value);
  Label5[kAccessoriesHeading].SetCaption(Translate("Exartimata") + value);
}

void SpecialSettingsPanel::OfferBeads(std::vector<BeadEntry> beads) {
  beads_ = std::move(beads);
  Combo11.fill(0);
}

// Replaces whatever was typed and not yet saved. While the panel is hidden the boxes still hold
// the texts of an earlier row, so nothing may read them before ShowLoaded has run.
void SpecialSettingsPanel::Load(const Record& row) {
  Text4 = UnpackGlassRangeEnds(row.Text("TzamiaEos"));
  const std::array<int, kGlassRanges> beads = UnpackGlassRangeBeads(row.Text("PareToPix"));
  for (int range = 0; range < kGlassRanges; ++range) {
    // A bead that the series no longer offers is none.
    const bool offered =
        std::ranges::any_of(beads_, [&](const BeadEntry& bead) { return bead.id == beads[range]; });
    Combo11[range] = offered ? beads[range] : 0;
  }
  Loaded loaded;
  loaded.first_widths = UnpackDesignRows(row.Text("AfairYalosis1"));
  loaded.first_heights = UnpackDesignRows(row.Text("AfairYalosis2"));
  loaded.second_widths = UnpackDesignRows(row.Text("AfairPatouras"));
  // The X digits travel with the second heights and the Y digits with the mechanism charges. Save
  // has to keep the same pairs, or digits would come back in the other column.
  std::tie(loaded.second_heights, loaded.x) = UnpackDesignRowsAndDigits(row.Text("Ptext1"));
  std::tie(loaded.mechanism_charges, loaded.y) = UnpackDesignRowsAndDigits(row.Text("Ptext2"));
  loaded.accessory_charges = UnpackDesignCharges(row.Text("Ptext3"));
  unshown_ = loaded;
  if (isVisible()) ShowLoaded();
  // Never shown, so an angle that is none of the four is written back as it was read: keeping
  // the one before would give this series the angle of the series shown before.
  Option4 = row.Integer("num1");
}

// With these ends the last range starts at 0 + 1 and so covers 1 to 99. The digits open at 1, the
// value that an unreadable digit also gets.
void SpecialSettingsPanel::ShowOpeningValues() {
  Text4 = kOpeningEnds;
  Combo11.fill(0);
  Option4 = 0;
  Loaded opening = {};
  opening.x.fill(1);
  opening.y.fill(1);
  unshown_ = opening;
  if (isVisible()) ShowLoaded();
}

void SpecialSettingsPanel::showEvent(QShowEvent* event) {
  ShowLoaded();
  Frame::showEvent(event);
}

// Does its work once for each load. Without the reset at the end, hiding and showing the panel
// again, or saving it, would overwrite what the user has typed since.
void SpecialSettingsPanel::ShowLoaded() {
  if (!unshown_) return;
  ShowValues(Text5, unshown_->first_widths);
  ShowValues(Text7, unshown_->first_heights);
  ShowValues(Text9, unshown_->second_widths);
  ShowValues(Text10, unshown_->second_heights);
  ShowValues(Text11, unshown_->x);
  ShowValues(Text6, unshown_->mechanism_charges);
  ShowValues(Text33, unshown_->y);
  ShowValues(Text22, unshown_->accessory_charges);
  unshown_.reset();
}

void SpecialSettingsPanel::Save(Record& row) {
  ShowLoaded();  // what is saved is what the boxes show
  // Every value is packed first, so that a refusal leaves the row as it was.
  const QString ends = PackGlassRangeEnds(Text4, "~Eos");
  const QString beads = PackGlassRangeBeads(Combo11, "~Pixaki");
  // Only this column is packed as signed, so a deduction below 0 is possible in Text5 alone.
  const QString first_widths = PackDesignRows(TypedValues(Text5), true, NamesOf(Text5));
  const QString first_heights = PackDesignRows(TypedValues(Text7), false, NamesOf(Text7));
  const QString second_widths = PackDesignRows(TypedValues(Text9), false, NamesOf(Text9));
  const QString second_heights = PackDesignRowsAndDigits(TypedValues(Text10), TypedDigits(Text11),
                                                         NamesOf(Text10), NamesOf(Text11));
  const QString mechanisms = PackDesignRowsAndDigits(TypedValues(Text6), TypedDigits(Text33),
                                                     NamesOf(Text6), NamesOf(Text33));
  const QString accessories = PackDesignCharges(TypedValues(Text22), NamesOf(Text22));
  row["TzamiaEos"] = ends;
  row["PareToPix"] = beads;
  row["AfairYalosis1"] = first_widths;
  row["AfairYalosis2"] = first_heights;
  row["AfairPatouras"] = second_widths;
  row["Ptext1"] = second_heights;
  row["Ptext2"] = mechanisms;
  row["Ptext3"] = accessories;
  row["num1"] = Option4;
}

}  // namespace lumivar
