/*
 * Lays out the panel screen and wires its events to the methods that list, edit and save panels.
 * The list and the edit frame share one stack, so showing Frame1 covers the list and hiding it
 * uncovers the list again. LayOut must run before ConnectHandlers, because the `ve` buttons exist
 * only once EditFrame has added them.
 */
#include "panels/panel_screen/panel_screen.h"

namespace lumivar {

Form14::Form14() : Form("Form14", "~Diaxeirisi panel") {
  // One StoredChoice for each Combo4 box, in the same order, so kCurrency and its neighbours index
  // both arrays.
  for (int i = 0; i < std::ssize(rate_choices_); ++i) {
    rate_choices_[i] = std::make_unique<StoredChoice>(Combo4[i]);
  }
  LayOut();
  ConnectHandlers();
}

void Form14::LayOut() {
  // ChooseCompany shows it for a company other than the slat entry that lists no panels. Being
  // visible and being enabled are set separately.
  Command13.SetVisible(false);
  Command13.SetEnabled(false);  // until the price-list import can take panels
  Lay(Stack({
      Column({
          Row({"~Eidos", Width(Combo3, 160), Gap(24), "~Etairia", Width(Combo1, 260), Stretch()}),
          Row({MSFlexGrid1, Aligned(Command13, Qt::AlignTop)}),
          Row({Command4, Command1, Command5, Stretch(), ReturnB}),
      }),
      EditFrame(),
  }));
  Frame1.SetVisible(false);
}

Item Form14::EditFrame() {
  // The indices come from an enum that jumps from kThickness, 2, to kWidth, 4. No element 3 is
  // added here, so a plain count over Text1 would meet a gap.
  const auto number_box = [this](int index, int width = 60) {
    TextBox& box = Add(Text1, index, "0");
    box.SetMaxLength(12);
    return Width(box, width);
  };
  Add(Text1, kCode).SetMaxLength(20);
  Add(Text1, kDescription).SetMaxLength(50);
  Label2.SetForeColor(colours::kMuted);

  // It only hides the rates, and an empty box would ask what belongs in it.
  Frame5.SetBorder(false);
  Frame5.SetVisible(false);
  Frame4.SetVisible(false);
  Frame3.SetVisible(false);
  Frame4.Lay(Column({Row({"~Profil", Width(Combo5, 260), Stretch()}),
                     Row({Option2[kHorizontal], Option2[kVertical], Stretch()}), Stretch()}));
  Option2[kHorizontal].SetValue(true);

  Add(ve, kPrevious, "~prin", icons::kPrevious);
  Add(ve, kNext, "~meta", icons::kNext);
  Frame1.Lay(Tight(
      Column({
          Row({"~Kodikos", Width(Text1[kCode], 150), "~Perigrafi", Text1[kDescription], "~Eidos",
               Width(Combo2, 130), Width(Label2, 40)}),
          Row({
              Table({{"~Paxos", number_box(kThickness)}, {"Upanel", number_box(kUValue)}}),
              Gap(12),
              Table({{"~Oria", "~Platos", "~Ypsos"},
                     {"~Megisto", number_box(kWidth), number_box(kHeight)},
                     {"~Elaxisto", number_box(kLeastWidth), number_box(kLeastHeight)}}),
              Gap(12),
              // A slat panel has neither: its currency field holds the slat profile.
              Stack({Row({Aligned(Row({"~Nomisma", Width(Combo4[kCurrency], 80)}), Qt::AlignTop),
                          Table({{"~Ekptosi", {}},
                                 {"~Egxroma", Width(Combo4[kColouredDiscount], 80)},
                                 {"~Lefka", Width(Combo4[kWhiteDiscount], 80)}})}),
                     Frame5}),
              Stretch(),
          }),
          Grow(Stack({SSTab1, Frame4, Frame3})),
          Row({Command6, Command3, Command7, Command11, Stretch(), ve[kPrevious], ve[kNext],
               Command2}),
      }),
      4));
  SSTab1.AddTab("~Katigories", VariantRows());
  // The button exists only once VariantRows has run, in the step above.
  Option1[0].SetValue(true);
  return Frame1;
}

Item Form14::VariantRows() {
  std::vector<Items> rows = {{{}, "~Perigrafi", "~Kodikos", "~Apothiki"}};
  for (int column = 0; column < kShownPriceColumns; ++column) {
    Label& heading = Add<Label>(QString("Label%1(0)").arg(column + 4), NumberText(column + 1));
    // ShowPriceHeading follows this pointer without a test, and it is null until this loop has
    // run. The number in the caption stands until the company's own column name replaces it.
    price_headings_[column] = &heading;
    rows[0].push_back(Width(heading, kPriceWidth));
  }
  for (int row = 0; row < kVariantRows; ++row) {
    // Text10 serves two columns: the code of a row is at `row`, its store code at kVariantRows +
    // row. PasteRows relies on the same split.
    Items cells = {Add(Option1, row), Add(Text2, row), Width(Add(Text10, row), 110),
                   Width(Add(Text10, kVariantRows + row), 110)};
    for (int column = 0; column < kShownPriceColumns; ++column) {
      TextBox& price = Add(price_cells_[column], row, "0");
      price.SetMaxLength(9);
      cells.push_back(Width(price, kPriceWidth));
    }
    rows.push_back(cells);
  }
  return Tight(Table(rows), 1);
}

void Form14::ConnectHandlers() {
  // Unlike the kind below, this does not test LoadingLists: the first company is chosen while
  // OnLoad still has the flag set, and that choice fills the list.
  Combo1.Click += [this] { ChooseCompany(); };
  // InitPanelLists chooses a kind before Combo1 holds a company to list for.
  Combo3.Click += [this] {
    if (!LoadingLists) ListPanels();
  };
  MSFlexGrid1.DblClick += [this] { LoadPanel(); };
  // A click on the edit button closes the picture frame; other ways of loading a panel do not.
  Command1.MouseUp += [this](Mouse&) { Frame3.SetVisible(false); };
  Command1.Click += [this] { LoadPanel(); };
  Command4.Click += [this] { StartNewPanel(); };
  Command5.Click += [this] { DeleteSelected(); };
  ReturnB.Click += [this] { Unload(); };

  // With a blank code, OK and Apply only move the focus to the code box: nothing is saved and the
  // frame stays open.
  Command6.Click += [this] { ApplyEdit(/*close=*/true); };
  Command3.Click += [this] { ApplyEdit(/*close=*/false); };
  // With the picture frame open, the first click closes just that; the next one leaves the edit
  // frame.
  Command2.Click += [this] { CancelEdit(); };
  Command7.Click += [this] { Frame3.Toggle(); };
  Command11.Click += [this] { PasteRows(); };
  ve[kPrevious].Click += [this] { StepPanel(-1); };
  ve[kNext].Click += [this] { StepPanel(1); };

  Option1.On(&OptionButton::Chosen, [this](int) { default_row_not_offered_.reset(); });
  Option2.On(&OptionButton::Chosen, [this](int) { direction_not_offered_.reset(); });
  // Down in a price cell of columns 2 to 5 copies it down its column.
  for (int column = 1; column <= 4; ++column) {
    // FillDown starts at row 0, so Down in row 3 also changes rows 0 to 2. Rows without a
    // description are passed over, except in column 4, which fills them all.
    price_cells_[column].On(&TextBox::KeyDown, [this, column](int row, Key& key) {
      if (key.code == Qt::Key_Down) FillDown(column, row);
    });
  }
}

}  // namespace lumivar
