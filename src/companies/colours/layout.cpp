// The controls of the colours screen, and what they do without the database.

#include "companies/colours/colours_screen.h"

namespace lumivar {
namespace {

// Indexed by column in SetUpGrids and ShowAllColumns, so a new column of the series grid needs a
// width here.
constexpr int kSeriesColumnWidths[] = {2800, 1900, 1900, 1000, 1000, 1000};
// A width and not a flag: HideUnusedColumns sets it, and ShowAllColumns puts the normal width
// back.
constexpr int kHidden = 1;

// An untranslated "koufomata" becomes "kouf%", short enough for the narrow columns.
QString PercentHeading(const QString& subject) { return Left(subject, 4) + '%'; }

}  // namespace

Form5::Form5(CatalogueKind kind) : Form("Form5", "~Xromata"), kind_(kind) {
  LayOut();
  Connect();
}

void Form5::LayOut() {
  Text1[kName].SetBold(true);
  Text1[kDeduction].setAlignment(Qt::AlignRight);
  Picture1.SetToolTipText("Show all columns");
  Picture1.setCursor(Qt::PointingHandCursor);
  // Every new colour opens with most columns hidden, so the way to them is spelled out.
  Label& show_all = Add<Label>("ShowAllColumns", "~Show all columns");
  show_all.SetForeColor(colours::kMuted);
  show_all.setCursor(Qt::PointingHandCursor);
  show_all.Click += [this] { ShowAllColumns(); };
  Command7.SetEnabled(false);

  Frame3.Lay(Column({
      Table({{"~Perigrafi", "~Kodikos", "~Apothiki", "~Afairesi", "~Omada"},
             {Grow(Text1[kName], 5), Grow(Text1[kCode], 3), Grow(Text1[kStoreCode], 3),
              Width(Text1[kDeduction], 70), Width(Combo3, 150)}}),
      Row({Check1, Stretch(), show_all, Picture1}),
  }));
  Frame1.Lay(MSFlexGrid2);
  Frame1.SetVisible(false);
  // The two share one place, so showing Frame1 covers the series grid without moving anything
  // else.
  Frame2.Lay(Column({Frame3, Grow(Stack({MSFlexGrid1, Frame1}))}));
  Lay(Row({
      Width(Column({"~Etairia", Combo2, "~Katigories xromaton", List1}), 230),
      Grow(Column(
          {Grow(Frame2), Row({Command1, Command6, Command7, Command9, Stretch(), Command8})})),
  }));
}

void Form5::Connect() {
  Combo2.Click += [this] {
    // The editors still lie over cells of the colour shown so far, so they close before other data
    // is loaded.
    CloseEditors();
    LoadColourList();
    LoadSeriesNames();
  };
  List1.Click += [this] {
    CloseEditors();
    LoadColourRecord();
  };
  Text1.On(&TextBox::KeyDown, [this](int, Key&) { CloseEditors(); });
  Text1.On(&TextBox::MouseDown, [this](int, Mouse&) { series_editor_.Close(); });
  Check1.Click += [this] {
    Command7.SetEnabled(Check1.Ticked());
    // The series grid has to come back into view here, because Command7, which toggles the two,
    // has just been disabled.
    if (!Check1.Ticked()) ShowDependentColours(false);
  };
  Picture1.Click += [this] { ShowAllColumns(); };

  Command1.Click += [this] {
    // The series grid already holds what was typed, as its editor copies while typing. Text in the
    // dependent editor that was not confirmed with Enter is dropped and not saved.
    CloseEditors();
    SaveColourRecord();
  };
  Command6.Click +=
      [] { MessageBox("Καταργήθηκε η ανάγκη αναγωγής", "Προσοχή", Sign::kInformation); };
  Command7.Click += [this] {
    CloseEditors();
    ShowDependentColours(!Frame1.Visible());
  };
  Command9.Click += [this] { ZeroSeriesGrid(); };
  Command8.Click += [this] { Unload(); };
}

// The order matters. ShowColour fills as many rows as the grid has, so SetUpGrids comes first. The
// blank colour comes before the companies, so that it cannot replace a colour loaded for one of
// them.
void Form5::OnLoad() {
  TranslateForm(*this);
  SetUpGrids();
  ShowColour(Colour(kind_));
  LoadColourCompanies();
}

void Form5::SetUpGrids() {
  const QString code = Translate("kodikos");
  const QString store_code = Translate("apothiki");
  const QStringList headings = {Translate("seira profil"),
                                code,
                                store_code,
                                Translate("axia/kilo"),
                                PercentHeading(Translate("koufomata")),
                                PercentHeading(Translate("patzouria"))};
  for (int column = 0; column < MSFlexGrid1.Cols(); ++column) {
    MSFlexGrid1.SetColumn(column, headings[column], kSeriesColumnWidths[column],
                          column < kPriceColumn ? Qt::AlignLeft : Qt::AlignRight);
  }
  // Row 0 holds the headings, so series 1 is in row 1 but at index 0 of a Colour's lists.
  MSFlexGrid1.SetRows(1 + SeriesCount(kind_));

  MSFlexGrid2.SetColumn(kNameColumn, Translate("onomasia"), 3500);
  MSFlexGrid2.SetColumn(kCodeColumn, code, 2000);
  MSFlexGrid2.SetColumn(kStoreColumn, store_code, 2000);
  MSFlexGrid2.StretchColumn(kNameColumn);
  // 299 entries and the heading make 300 rows.
  MSFlexGrid2.SetRows(1 + DependentColour::kCount);
}

void Form5::ShowAllColumns() {
  for (int column = 0; column < MSFlexGrid1.Cols(); ++column) {
    MSFlexGrid1.SetColWidth(column, kSeriesColumnWidths[column]);
  }
}

// The columns are judged in pairs: one store code is enough to leave both the code and the store
// column alone, and one louvre percentage does the same for the two percentage columns.
void Form5::HideUnusedColumns(const Colour& colour) {
  const auto blank = [](const SeriesCodeList& codes) { return Trim(codes.join("")).isEmpty(); };
  // std::ranges::max needs at least one value, so a catalogue must have at least one series.
  const auto zero = [](const SeriesValueList& values) { return std::ranges::max(values) <= 0; };
  if (blank(colour.series_codes) && blank(colour.series_store_codes)) {
    for (const int column : {kCodeColumn, kStoreColumn}) MSFlexGrid1.SetColWidth(column, kHidden);
  }
  if (zero(colour.window_percentages) && zero(colour.louvre_percentages)) {
    for (const int column : {kWindowColumn, kLouvreColumn}) {
      MSFlexGrid1.SetColWidth(column, kHidden);
    }
  }
}

void Form5::CloseEditors() {
  series_editor_.Close();
  dependent_editor_.Close();
}

void Form5::ShowDependentColours(bool shown) {
  if (!shown) dependent_editor_.Close();
  Frame1.SetVisible(shown);
}

void Form5::ZeroSeriesGrid() {
  series_editor_.Close();  // it would go on showing the old value, and write it back
  for (int row = 1; row < MSFlexGrid1.Rows(); ++row) {
    // Starts after the name column, since the series names come with the company and are not
    // loaded again with a colour. The zeros reach the database when the colour is saved.
    for (int column = kCodeColumn; column < MSFlexGrid1.Cols(); ++column) {
      MSFlexGrid1.SetText(row, column, column < kPriceColumn ? "" : "0");
    }
  }
}

}  // namespace lumivar
