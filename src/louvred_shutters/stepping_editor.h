#pragma once

#include "core/screen.h"

// The edit frame that the louvred-shutter and net screens share: it covers its screen while it is
// open, edits one record of a list, and steps to the previous or the next one.
//
// A screen derives its editor from SteppingEditor, declares the record's controls in it and lays
// them out with Buttons() at the bottom; it gives the rules below, shows and stores the fields in
// Show and StoreIn, and refills its list on Saved. The list is whatever the screen shows its
// records in, seen through SteppedList: TypeQuantityGrid is one.

namespace lumivar {

/// The records that an editor steps through and reselects after a save.
class SteppedList {
 public:
  /// 0 when no record is selected.
  virtual int SelectedId() const = 0;
  /// The selected row or entry, to come back to.
  virtual int SelectedPlace() const = 0;
  /// Leaves the selection alone when there is no such place, or no such record listed.
  virtual void SelectPlace(int place) = 0;
  virtual void SelectId(int id) = 0;
  /// Selects the previous (-1) or the next (1) one; false at either end.
  virtual bool Step(int direction) = 0;

 protected:
  ~SteppedList() = default;
};

/// Which entry a save leaves selected, once the list has been filled again (which selects its
/// last).
enum class Reselect {
  kRowBefore,    ///< the place that was selected before the save, if the list still reaches it
  kSavedRecord,  ///< the record saved, if it is still listed
  kAsRefilled,   ///< whatever the screen's refill selected
};

struct EditorRules {
  /// Apply and the steps are offered for a new record too.
  bool steps_in_new_mode = false;
  Reselect reselect = Reselect::kSavedRecord;
  /// For OK, where it differs from Apply's.
  std::optional<Reselect> reselect_after_ok = {};
  /// Apply needs what OK needs.
  bool apply_needs_ready = false;
};

class SteppingEditor : public Frame {
 public:
  /// On the record selected in the list; nothing when none is.
  void OpenSelected();
  /// On a record that the first save adds; further saves update it.
  void OpenNew(Record record);
  bool NewMode() const { return new_mode_; }

  /// A save has changed the table: the screen refills its list now.
  Event<> Saved;

 protected:
  SteppingEditor(QString table, SteppedList& list, EditorRules rules);

  /// Every control of the record takes a value from it.
  virtual void Show(const Record& record) = 0;
  /// Refuses, before anything is written, what does not fit.
  virtual void StoreIn(Record& record) const = 0;
  /// The controls that a new record starts with; those it does not set keep what they showed.
  virtual void ShowNew() = 0;
  /// What OK needs typed; it gives the focus to what is missing. Apply needs nothing, unless the
  /// rules say so.
  virtual bool ReadyForOk() { return true; }

  /// An empty price box keeps the stored price (a new record's 0); letters are refused.
  void StorePrice(Record& record, const QString& column, const TextBox& box) const;
  /// OK, Apply, the steps and Cancel, for the bottom of the layout.
  Item Buttons();

  CommandButton& Command2 = Add<CommandButton>("Command2", "OK", icons::kOk);
  CommandButton& Command6 = Add<CommandButton>("Command6", "~Efarmogi", icons::kApply);
  enum { kPrevious, kNext };
  ControlArray<CommandButton> ve = StepButtons();
  CommandButton& Command5 = Add<CommandButton>("Command5", "~Akyro", icons::kCancel);

 private:
  ControlArray<CommandButton> StepButtons();
  void Present(const QString& caption, bool steps);
  void Save(bool close);
  void Step(int direction);
  void Close();

  const QString table_;
  SteppedList& list_;
  const EditorRules rules_;
  std::optional<Record> edited_;  // the row that was loaded or is being added; none while closed
  bool new_mode_ = false;         // NewEntryMode
};

}  // namespace lumivar
