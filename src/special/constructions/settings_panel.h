#pragma once

#include "core/screen.h"
#include "special/constructions/special_settings.h"

namespace lumivar {

/// A glazing bead that the chosen series offers, for the glass ranges.
struct BeadEntry {
  QString code;
  int id = 0;
};

/// `Frame6`: the settings of the chosen company and series that do not depend on the design: the
/// deductions and charges of the first eight designs, and, never shown, the glass ranges with their
/// beads and the bead angle. It shows and edits them; the screen reads and writes the row.
class SpecialSettingsPanel : public Frame {
 public:
  SpecialSettingsPanel();

  /// A box that saves on leaving it has been left.
  Event<> LeftSavingBox;
  /// OK has been pressed.
  Event<> SaveRequested;
  /// OK, after the save, or the return button.
  Event<> CloseRequested;

  /// The designs at places 0 to 7, or fewer.
  void NameDesignRows(const QStringList& names);
  /// The headings of the charges, in the current language.
  void NameChargeColumns();
  /// Offers these beads to every glass range, each then without one.
  void OfferBeads(std::vector<BeadEntry> beads);

  void Load(const Record& row);
  /// What the boxes hold before any row is loaded, for a series that has none.
  void ShowOpeningValues();
  /// Refuses what does not fit its slot before it assigns anything.
  void Save(Record& row);

  /// Where glass range i starts: 0, then the end of the range before plus one.
  int GlassRangeStart(int range) const { return range == 0 ? 0 : Text4[range - 1] + 1; }
  int GlassRangeEnd(int range) const { return Text4[range]; }
  int GlassRangeBead(int range) const { return Combo11[range]; }
  int BeadAngle() const { return Option4; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LayOut();
  Items DeductionRow(int row);
  void ShowLoaded();

  // Frame7(0), the deductions: a row for each of the first eight designs.
  Frame& Frame7_0 = Add<Frame>("Frame7(0)", "~Afaireseis");
  ControlArray<Label> Label4{"Label4"};  // 0 to 7 the designs' names, then the headings
  ControlArray<TextBox> Text5 = AddArray<TextBox>("Text5", kDesignRows);    // glazing 1, width
  ControlArray<TextBox> Text7 = AddArray<TextBox>("Text7", kDesignRows);    // glazing 1, height
  ControlArray<TextBox> Text9 = AddArray<TextBox>("Text9", kDesignRows);    // glazing 2, width
  ControlArray<TextBox> Text10 = AddArray<TextBox>("Text10", kDesignRows);  // glazing 2, height
  ControlArray<TextBox> Text11 = AddArray<TextBox>("Text11", kDesignRows);  // X, one digit
  ControlArray<TextBox> Text33 = AddArray<TextBox>("Text33", kDesignRows);  // Y, one digit
  // Frame7(1), the charges.
  Frame& Frame7_1 = Add<Frame>("Frame7(1)", "~Xreoseis");
  ControlArray<Label> Label5{"Label5"};  // the headings of the two columns, and of the names
  ControlArray<TextBox> Text6 = AddArray<TextBox>("Text6", kDesignRows);    // mechanisms
  ControlArray<TextBox> Text22 = AddArray<TextBox>("Text22", kDesignRows);  // accessories
  Frame& Frame7_6 = Add<Frame>("Frame7(6)");
  XPButton& Command7 = Add<XPButton>("Command7", "OK", icons::kOk);
  XPButton& Command6 = Add<XPButton>("Command6", "~Epistrofi", icons::kReturn);

  // Frame5, the glass ranges, and Frame7(3), the bead angle, are never shown: their values are
  // kept as they were read and written back with the row.
  static constexpr std::array<int, kGlassRanges> kOpeningEnds = {0, 0, 0, 0, 0, 0, 99};
  std::array<int, kGlassRanges> Text4 = kOpeningEnds;  // where each range ends
  std::array<int, kGlassRanges> Combo11 = {};          // each range's bead, 0 for none
  std::vector<BeadEntry> beads_;                       // what every Combo11 offers
  int Option4 = 0;                                     // the bead angle: 45, 90, 90 or "|_|"

  // The values of the row last loaded, until the boxes show them. Every choice of a series or a
  // design loads a row into the hidden panel, and laying out the boxes' texts would take longer
  // than reading it, so they are filled when the panel is shown or saved.
  struct Loaded {
    DesignRowValues first_widths, first_heights, second_widths, second_heights;
    DesignRowDigits x, y;
    DesignRowValues mechanism_charges, accessory_charges;
  };
  std::optional<Loaded> unshown_;
};

}  // namespace lumivar
