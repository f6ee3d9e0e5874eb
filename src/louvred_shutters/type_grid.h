#pragma once

#include "louvred_shutters/stepping_editor.h"
#include "louvred_shutters/type_quantities.h"

namespace lumivar {

/// How a screen shows its types: the number of them, the widths in twips, the height of the
/// heading and the pictograms, type 1 first. A missing pictogram leaves its cell empty.
struct TypeGridLayout {
  int types = 5;
  int id_width = 700;
  int description_width = 6000;
  int type_width = 800;
  int heading_height = 800;
  std::vector<QPixmap> pictograms;
};

/// The pictograms of the layout's types, for its heading cells: the files `stem` followed by 1,
/// 2, ... and ".BMP" in the data folder.
std::vector<QPixmap> LoadTypePictograms(const QString& stem, const TypeGridLayout& layout);

/// A list of records with the pieces that each type takes: the `ID` as "0000", the description,
/// then one column of pieces for each type under its pictogram, empty for none. The selected
/// record follows the current row, by mouse, keyboard or code.
///
/// Another screen sets it up once with its TypeGridLayout, fills it with its own records and gives
/// it to its SteppingEditor as the list.
class TypeQuantityGrid : public Grid, public SteppedList {
 public:
  struct Entry {
    int id = 0;
    QString description;
    TypeQuantities quantities;
  };

  explicit TypeQuantityGrid(int types) : Grid(types + kFirstTypeColumn) {}

  void SetUp(const TypeGridLayout& layout);
  /// Replaces the rows, as many as there are, and selects the last.
  void Fill(std::vector<Entry> entries) { Fill(std::move(entries), std::identity()); }
  /// The same for rows kept as they were read, each made into its entry by `entry_of` only when
  /// it is shown or read.
  template <typename Row, typename EntryOf>
  void Fill(std::vector<Row> rows, EntryOf entry_of) {
    SetDataRows(std::move(rows),
                [entry_of](const Row& row) { return TextsOf(std::invoke(entry_of, row)); });
    SelectRow(Rows() - 1);
  }

  int IdAt(int row) const;
  int SelectedId() const override { return IdAt(CurrentRow()); }
  int SelectedPlace() const override { return CurrentRow(); }
  void SelectPlace(int row) override;
  void SelectId(int id) override;
  bool Step(int direction) override;

  enum { kIdColumn, kDescriptionColumn, kFirstTypeColumn };

 private:
  static QStringList TextsOf(const Entry& entry);
};

}  // namespace lumivar
