#pragma once

#include "companies/colour_record.h"
#include "companies/colours/cell_editor.h"
#include "core/screen.h"

namespace lumivar {

/// Edits the colours of the companies of one catalogue, one colour at a time. Choosing another
/// colour or company drops what was not saved.
class Form5 : public Form {
 public:
  /// The columns of the series grid and of the dependent-colour grid.
  enum { kNameColumn, kCodeColumn, kStoreColumn, kPriceColumn, kWindowColumn, kLouvreColumn };

  explicit Form5(CatalogueKind kind);

 private:
  void LayOut();
  void Connect();
  void OnLoad() override;
  void SetUpGrids();
  void ShowAllColumns();
  void HideUnusedColumns(const Colour& colour);
  void CloseEditors();
  void ShowDependentColours(bool shown);
  void ZeroSeriesGrid();

  void LoadColourCompanies();
  void LoadColourList();
  void LoadSeriesNames();
  void LoadColourRecord();
  void SaveColourRecord();
  void ShowColour(const Colour& colour);
  Colour TypedColour();
  QString TypedText(Grid& grid, int row, int column, int width);
  double TypedValue(int row, int column);
  /// A refusal can name only the column, so the cell itself is brought into view and opened.
  void PointAtCell(Grid& grid, int row, int column);

  const CatalogueKind kind_;      // Combo1
  QStringList List2;              // the `OmadesColor` of each entry of Combo2; never shown
  std::optional<Record> edited_;  // the colour that is shown

  ComboBox& Combo2 = Add<ComboBox>("Combo2");  // company
  ListBox& List1 = Add<ListBox>("List1");      // its colours

  Frame& Frame2 = Add<Frame>("Frame2", "~Stoixeia");  // the chosen colour
  Panel& Frame3 = Add<Panel>("Frame3");               // what holds for all series
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", 4);
  enum { kName, kCode, kStoreCode, kDeduction };
  ComboBox& Combo3 = Add<ComboBox>("Combo3");  // colour group
  CheckBox& Check1 = Add<CheckBox>("Check1", "~Xrisi exartimenon xromaton");
  ImageBox& Picture1 = Add<ImageBox>("Picture1", "show_table_column");  // shows all columns again

  Grid& MSFlexGrid1 = Add<Grid>("MSFlexGrid1", kLouvreColumn + 1, 1, 1);  // row n is series n
  TextBox& Text8 = Add<TextBox>("Text8");
  CellEditor series_editor_{MSFlexGrid1, Text8, CellEditor::kWhileTyping};

  Frame& Frame1 = Add<Frame>("Frame1", "~Exartimena xromata");     // covers the series grid
  Grid& MSFlexGrid2 = Add<Grid>("MSFlexGrid2", kStoreColumn + 1);  // the dependent colours
  TextBox& Text2 = Add<TextBox>("Text2");
  CellEditor dependent_editor_{MSFlexGrid2, Text2, CellEditor::kOnEnter};

  XPButton& Command1 = Add<XPButton>("Command1", "~Sosimo", icons::kSave);
  XPButton& Command6 = Add<XPButton>("Command6", "~Anagogi", "help-about");  // only a notice
  XPButton& Command7 = Add<XPButton>("Command7", "~Exartimena xromata", "view-list-tree");
  XPButton& Command9 = Add<XPButton>("Command9", "~Midenismos", "edit-clear-all");
  XPButton& Command8 = Add<XPButton>("Command8", "~Epistrofi", icons::kReturn);
};

}  // namespace lumivar
