/*
 * Moves values between database fields and controls: one way as trimmed or formatted text, the
 * other through Field::Assign under the box's name. StoredChoice does the same for an `ID` behind
 * a combo box.
 */
#include "core/form_helpers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cmath>
#include <limits>

#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/lists.h"
#include "platform/forms/text_box.h"
#include "platform/values/number.h"
#include "platform/values/text.h"

namespace lumivar {

QString FieldText(const Value& value) { return Trim(value.ToText()); }

float SafeSingle(const Value& value) {
  const double number = value.ToNumber().value_or(0);
  // Converting a double beyond the range of float is undefined, so 1e39 gives 0. NaN fails the
  // comparison and gives 0 too.
  return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : 0;
}

QString FormatField(const Value& value, std::string_view mask) {
  // A single is not widened first: 0.1f as a double is 0.100000001..., and the extra digits could
  // show.
  if (const auto* single = std::get_if<float>(&value.Held())) return Format(*single, mask);
  const std::optional<double> number = value.ToNumber();
  return number ? Format(*number, mask) : QString();
}

void Store(Field field, const TextBox& box) { field.Assign(Trim(box.Text()), box.FieldName()); }

void StoreUnlessEmpty(Field field, const TextBox& box) {
  const QString text = Trim(box.Text());
  if (!text.isEmpty()) field.Assign(text, box.FieldName());
}

void StoreEmptyAsZero(Field field, const TextBox& box) {
  const QString text = Trim(box.Text());
  field.Assign(text.isEmpty() ? Value(0) : Value(text), box.FieldName());
}

void SelectByItemData(ListControl& list, const Value& id) {
  list.SetListIndex(std::max(list.IndexOfData(id.ToInteger()), 0));
}

StoredChoice::StoredChoice(ComboBox& combo) : combo_(combo) {
  // The handler holds `this`, so the object must stay in place as long as the combo box can raise
  // Chosen.
  combo.Chosen += [this] { Forget(); };
}

void StoredChoice::Show(int id) {
  // With 7 stored but not offered, the index is negative, the box is left empty and Id() returns 7
  // until Forget runs.
  const int index = combo_.IndexOfData(id);
  not_offered_ = index < 0 ? std::optional(id) : std::nullopt;
  combo_.SetListIndex(index);
}

void StoredChoice::ShowRate(int id) {
  Show(id);
  // If the list offers 0, that entry stays selected, since Forget only fills an empty box.
  if (id == 0) Forget();
}

void StoredChoice::Forget() {
  not_offered_.reset();
  if (!combo_.HasSelection()) combo_.SetListIndex(0);
}

int StoredChoice::Id() const { return not_offered_.value_or(combo_.SelectedData()); }

QString ListTextByItemData(const ListControl& list, const Value& id) {
  return list.List(list.IndexOfData(id.ToInteger()));
}

void CopyGridToClipboard(const Grid& grid) {
  QString text;
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int column = 0; column < grid.Cols(); ++column) text += grid.Text(row, column) + '\t';
    text += '\r';
  }
  QGuiApplication::clipboard()->setText(text);
}

void CenterForm(const QWidget& outer, Form& inner) {
  inner.Move(Twips(outer.width() - inner.width()) / 2, Twips(outer.height() - inner.height()) / 2);
}

}  // namespace lumivar
