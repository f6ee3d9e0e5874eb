/*
 * Holds one row as two layers, the values as read and those assigned since, and stores the
 * difference. A Field converts a value for its column and passes it to Record::Assign; reading a
 * field sees the assigned value first. Update inserts a new record, or writes the assigned columns
 * of an existing one after checking in the same transaction that they still hold what was read.
 * Only after the write do the assigned values become the read ones, so the read layer always
 * stands for what this record believes is stored.
 */
#include "platform/database/record.h"

#include "platform/database/connection.h"
#include "platform/database/query.h"
#include "platform/database/session.h"
#include "platform/values/text.h"

namespace lumivar {

void Field::Assign(const Value& value, const QString& field) {
  const TableColumn& column = record_.ColumnAt(position_);
  // A value that no box shows is written back as read: a control character that another program
  // stored in it is not this save's to refuse. No box lets one be typed.
  const auto* read =
      record_.is_new_ ? nullptr : std::get_if<QString>(&record_.read_.at(position_).Held());
  record_.Assign(position_, column.Convert(value, field.isEmpty() ? column.name : field,
                                           read ? QStringView(*read) : QStringView()));
}

void Field::AssignPacked(const QString& packed, const PackedLayout& layout) {
  const TableColumn& column = record_.ColumnAt(position_);
  // Checked before converting, because the layout's fill characters are let through as control
  // characters and should be so only in the columns it describes.
  if (!layout.tables.contains(record_.layout_->Table(), Qt::CaseInsensitive) ||
      !layout.columns.contains(column.name, Qt::CaseInsensitive)) {
    throw Error("The layout is not one of %1.%2.", {record_.layout_->Table(), column.name});
  }
  record_.Assign(position_, column.Convert(packed, column.name, layout.fill));
}

void Field::AssignKeeping(const QString& text, const QString& read) {
  const TableColumn& column = record_.ColumnAt(position_);
  // Here the caller gives the earlier text whose characters are allowed, rather than the one in
  // this record.
  record_.Assign(position_, column.Convert(text, column.name, read));
}

Field::operator const Value&() const { return std::as_const(record_)[position_]; }

Record::Record(std::shared_ptr<Session> session, std::shared_ptr<const RecordLayout> layout,
               std::vector<Value> values, bool is_new)
    : session_(std::move(session)),
      layout_(std::move(layout)),
      read_(std::move(values)),
      is_new_(is_new) {}

const Value& Record::operator[](int position) const {
  const auto assigned = assigned_.find(position);
  return assigned != assigned_.end() ? assigned->second : read_.at(position);
}

QString Record::Text(QAnyStringView column) const { return Trim(RawText(column)); }

void Record::CopyColumnsFrom(const Record& source) {
  if (source.ColumnCount() != ColumnCount()) {
    throw Error("The table %1 does not have the same columns in both databases.",
                {layout_->Table()});
  }
  const int source_id = source.Id();
  // Starts at 1 so that this record keeps its own `ID`.
  for (int position = 1; position < ColumnCount(); ++position) {
    // Goes past Assign on purpose: there an empty text over a Null would be dropped, while a copy
    // has to take the source's empty text as it is.
    assigned_[position] = ColumnAt(position).ConvertCopied(
        source[position], source.layout_->Table(), source_id, source.ColumnAt(position).name);
  }
}

void Record::Assign(int position, Value value) {
  // A box shows a Null text as empty, and saving it unchanged must not store an empty text in its
  // place: the other programs of the suite read the stored bytes.
  const auto* text = std::get_if<QString>(&value.Held());
  if (!is_new_ && text && text->isEmpty() && read_.at(position).IsNull()) {
    // Erasing also undoes an earlier assignment: with Null read, assigning "abc" and then ""
    // leaves the column out of the update, and it stays Null.
    assigned_.erase(position);
    return;
  }
  assigned_[position] = std::move(value);
}

void Record::Update() {
  // A new record is inserted even with nothing assigned, as a row of defaults; an existing one
  // without assignments touches no database.
  if (is_new_) {
    Insert();
  } else if (!assigned_.empty()) {
    WriteAssigned();
  }
  // Reached only if the write did not throw. After a failure the assigned values are still there,
  // and Update can be called again.
  for (auto& [position, value] : assigned_) read_[position] = std::move(value);
  assigned_.clear();
}

void Record::Delete() {
  const Value id = Id();
  session_->RequireUsable();
  Statement(*session_, "delete from " + QuoteName(layout_->Table()) + " where ID = ?", {&id, 1})
      .Step();
}

void Record::NoteOwnWrite(const QString& column, const Value& value) {
  const int position = Position(column);
  const Value id = Id();
  session_->RequireUsable();
  Statement stored(*session_,
                   "select " + ColumnAt(position).quoted_name + " from " +
                       QuoteName(layout_->Table()) + " where ID = ?",
                   {&id, 1});
  // The value is taken over only if the row really holds it now. If someone else has stored
  // another since, the old one stays in place and the next Update of this column reports the
  // change.
  if (stored.Step() && stored.Read(0, ColumnAt(position).type) == value) read_[position] = value;
}

int Record::Position(QAnyStringView column) const { return layout_->Position(column); }

// Names, values and positions are each gathered by walking assigned_, which does not change in
// between, so the n-th "?" belongs to the n-th name.
QStringList Record::AssignedNames() const {
  QStringList names;
  for (const auto& [position, value] : assigned_) names << ColumnAt(position).quoted_name;
  return names;
}

std::vector<Value> Record::AssignedValues() const {
  std::vector<Value> values;
  // One place more for the `ID` that WriteAssigned appends.
  values.reserve(assigned_.size() + 1);
  for (const auto& [position, value] : assigned_) values.push_back(value);
  return values;
}

void Record::Insert() {
  std::vector<int> positions;
  positions.reserve(assigned_.size());
  for (const auto& [position, value] : assigned_) positions.push_back(position);
  session_->RequireUsable();
  Statement(*session_, layout_->InsertSql(positions), AssignedValues()).Step();
  // The database chose the `ID`, so it is read back; without it a later Update or Delete would
  // look for the wrong row.
  read_[Position("ID")] = session_->LastInsertedId();
  is_new_ = false;
}

void Record::WriteAssigned() {
  std::vector<Value> values = AssignedValues();
  values.emplace_back(Id());
  // For two columns the join gives `A` = ?,`B` = ? and the last "?" takes the `ID`, which is why
  // that is appended to the values.
  const QString sql = "update " + QuoteName(layout_->Table()) + " set " +
                      AssignedNames().join(" = ?,") + " = ? where ID = ?";

  // The check and the write must happen under one lock.
  std::optional<Transaction> own_transaction;
  // Inside a caller's transaction the write joins it and is committed or undone with it. Otherwise
  // its own is opened, which rolls back by itself if the check below throws.
  if (!session_->InTransaction()) own_transaction.emplace(session_);
  session_->RequireUsable();
  RequireUnchanged();
  Statement(*session_, sql, values).Step();
  if (own_transaction) own_transaction->Commit();
}

// Compares only the columns about to be written, so two users may change different columns of one
// row without a conflict.
void Record::RequireUnchanged() const {
  const Value id = Id();
  Statement stored(*session_,
                   "select " + AssignedNames().join(',') + " from " + QuoteName(layout_->Table()) +
                       " where ID = ?",
                   {&id, 1});
  if (!stored.Step()) throw RecordGone();
  int place = 0;
  for (const auto& [position, value] : assigned_) {
    // The comparison is with the value as read, not the one assigned, and each is read by its
    // column's type so that both have the same form.
    if (stored.Read(place++, ColumnAt(position).type) != read_[position]) {
      throw ChangedByAnotherUser();
    }
  }
}

}  // namespace lumivar
