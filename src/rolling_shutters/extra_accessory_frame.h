#pragma once

#include "core/screen.h"

namespace lumivar {

/// The extra accessories of a box, drive or axle: picked from the company's accessories of one
/// category, each with its pieces. The lines live only here until the item is saved.
///
/// An entry that cannot be looked up (its accessory deleted, its digits damaged) shows as it is
/// stored and is stored again unchanged, unless the user removes it.
class ExtraAccessoryFrame : public Frame {
 public:
  ExtraAccessoryFrame();

  /// The company's accessories of that category (`DIAFORA`.`Eidos`), by description.
  void FillPicker(int category, int company);
  /// Replaces the lines by the stored list.
  void Load(const QString& stored);
  QString Packed() const;

 private:
  struct Line {
    std::optional<int> accessory;  // none where the entry could not be looked up
    int pieces = 0;
    QString item;    // the accessory's description and code, as the picker shows them
    QString stored;  // the entry as it was read
    QString Text() const;
  };
  void AddPicked();
  void RemoveSelected();
  void ClearLines();
  void Recall();
  void AppendLine(Line line);

  ComboBox& PopUpExart = Add<ComboBox>("PopUpExart");  // the accessories, by description
  ComboBox& PopTem1 = Add<ComboBox>("PopTem1");        // pieces, 1 to 9
  ControlArray<Label> Label1 = AddArray<Label>("Label1", {{12, "~Temaxia"}});
  CommandButton& Command4 = Add<CommandButton>("Command4", "+");
  CommandButton& Command5 = Add<CommandButton>("Command5", "---");
  CommandButton& Command6 = Add<CommandButton>("Command6", "clr");
  ListBox& PopList3 = Add<ListBox>("PopList3");  // one line for each entry

  std::vector<Line> lines_;  // as PopList3 shows them
};

}  // namespace lumivar
