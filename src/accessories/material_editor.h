#pragma once

#include "accessories/material_grid.h"

namespace lumivar {

/// What the editors of accessories and of offer materials have in common: the record, its code,
/// description and price, and how it is opened, started and saved.
///
/// An editor covers its screen while it is open, and its controls keep their values while it is
/// not: a new record takes much over from the one shown before.
class MaterialEditor : public Frame {
 public:
  Event<> Opened;
  Event<> Closed;
  /// The list is out of date.
  Event<> Saved;

  void OpenSelected();
  /// From the start of a new record until the next OpenSelected; a save does not end it.
  bool NewMode() const { return new_mode_; }

 protected:
  enum { kCode, kDescription, kValue1, kValue2, kStoreCode = 8, kPrice };  // of Text1

  /// `list` is the screen's grid of the rows of `table`.
  MaterialEditor(const QString& table, MaterialGrid& list);

  /// A further box of Text1, which is loaded from its column and saved to it.
  void AddTextBox(int box, const char* column);
  void AddNumberBox(int box, const char* column);
  template <typename Button>
  void ConnectButtons(Button& ok, Button& apply, Button& cancel, ControlArray<Button>& steps);
  void LoadRates();

  /// Opens on a record that the save will add. Resets the code, the description and the
  /// numbers; the other boxes keep their texts.
  void OpenNew(Record record);

  /// The controls that are not this class's.
  virtual void Show(const Record& record) = 0;
  virtual void StoreIn(Record& record) const = 0;
  /// The frame is about to open; `action` is "New" or "Edit" in the user's language.
  virtual void Introduce(const QString& action) = 0;

  enum { kPrevious, kNext };  // of the step buttons
  MaterialGrid& list_;
  std::optional<Record> edited_;  // the row that was loaded or is being added; none while closed
  ControlArray<TextBox> Text1{"Text1"};
  ComboBox& Combo1 = Add<ComboBox>("Combo1");  // currency
  ComboBox& Combo2 = Add<ComboBox>("Combo2");  // discount

 private:
  // A rate that the lists do not offer is kept, not replaced by the first one.
  StoredChoice currency_{Combo1};
  StoredChoice discount_{Combo2};

  void Present(const QString& action);
  void Close();
  void Step(int direction);
  void ShowRecord(const Record& record);
  void Save();
  void WarnOfListedCode();

  struct BoxColumn {
    int box;
    const char* column;
    bool is_number;
  };
  const QString table_;
  std::vector<BoxColumn> boxes_;
  bool new_mode_ = false;   // AccessoryNewMode, OfferNewMode
  bool keep_open_ = false;  // from Apply until the mouse next presses OK
  bool warned_ = false;     // of the code as it stands
};

template <typename Button>
void MaterialEditor::ConnectButtons(Button& ok, Button& apply, Button& cancel,
                                    ControlArray<Button>& steps) {
  ok.MouseDown += [this](Mouse&) { keep_open_ = false; };
  ok.Click += [this] { Save(); };
  apply.Click += [this] {
    keep_open_ = true;
    Save();
  };
  cancel.Click += [this] { Close(); };
  steps[kPrevious].Click += [this] { Step(-1); };
  steps[kNext].Click += [this] { Step(1); };
}

}  // namespace lumivar
