/*
 * Runs an editor beside a list: it opens the selected or a new record, saves it, and steps to a
 * neighbour without closing. Derived classes fill the controls in Show and ShowNew and copy them
 * back in StoreIn, while edited_ holds the record between opening and saving.
 */
#include "louvred_shutters/stepping_editor.h"

#include "platform/forms/waiting.h"

namespace lumivar {

SteppingEditor::SteppingEditor(QString table, SteppedList& list, EditorRules rules)
    : table_(std::move(table)), list_(list), rules_(rules) {
  SetVisible(false);
  Command2.Click += [this] {
    if (ReadyForOk()) Save(/*close=*/true);
  };
  Command6.Click += [this] {
    if (!rules_.apply_needs_ready || ReadyForOk()) Save(/*close=*/false);
  };
  ve[kPrevious].Click += [this] { Step(-1); };
  ve[kNext].Click += [this] { Step(1); };
  Command5.Click += [this] { Close(); };
}

ControlArray<CommandButton> SteppingEditor::StepButtons() {
  ControlArray<CommandButton> steps("ve");
  Add(steps, kPrevious, "~prin", icons::kPrevious);
  Add(steps, kNext, "~meta", icons::kNext);
  return steps;
}

Item SteppingEditor::Buttons() {
  return Row({Command2, Command6, ve[kPrevious], ve[kNext], Stretch(), Command5});
}

void SteppingEditor::OpenSelected() {
  new_mode_ = false;
  if (list_.SelectedId() == 0) return;
  try {
    edited_ = MainConnection().Get(table_, list_.SelectedId());
    Show(*edited_);
  } catch (const Error&) {
    Close();  // it may be open on the record before
    throw;
  }
  Present(Translate("Metavoli"), /*steps=*/true);
}

void SteppingEditor::OpenNew(Record record) {
  edited_ = std::move(record);
  new_mode_ = true;
  ShowNew();
  Present(Translate("Nea eisagogi"), rules_.steps_in_new_mode);
}

void SteppingEditor::Present(const QString& caption, bool steps) {
  SetCaption(caption);
  for (CommandButton* button : {&Command6, &ve[kPrevious], &ve[kNext]}) button->SetVisible(steps);
  SetVisible(true);
  const std::vector<QWidget*> stops = TabStops(*this);
  if (!stops.empty()) stops.front()->setFocus();  // the first box of the record
}

void SteppingEditor::Save(bool close) {
  if (!edited_) return;
  // Read before Saved is called, since a reload there may move the selection.
  const int place = list_.SelectedPlace();
  Record record = *edited_;
  StoreIn(record);
  record.Update();
  // After an apply the editor stays open, and its next save starts from this saved record.
  edited_ = record;
  new_mode_ = false;

  // Close empties edited_, so the reselection below uses the local record.
  if (close) Close();
  Saved();
  // The separate rule for OK applies only if one is set; otherwise both buttons follow reselect.
  const Reselect reselect =
      close ? rules_.reselect_after_ok.value_or(rules_.reselect) : rules_.reselect;
  if (reselect == Reselect::kRowBefore) {
    list_.SelectPlace(place);
  } else if (reselect == Reselect::kSavedRecord) {
    list_.SelectId(record.Id());
  }
}

void SteppingEditor::Step(int direction) {
  const WaitCursor hourglass;
  // Nothing is saved here: the neighbour's values replace those in the boxes. If the list does not
  // move, the editor stays as it is.
  if (list_.Step(direction)) OpenSelected();
}

void SteppingEditor::Close() {
  edited_.reset();
  SetVisible(false);
}

void SteppingEditor::StorePrice(Record& record, const QString& column, const TextBox& box) const {
  StoreUnlessEmpty(record[column], box);
}

}  // namespace lumivar
