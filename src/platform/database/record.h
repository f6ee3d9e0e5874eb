#pragma once

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "platform/database/column.h"
#include "platform/values/packed_layout.h"
#include "platform/values/value.h"

namespace lumivar {

class Record;
class Session;

/// One field of a record, to read or to assign: `record["Kodikos"] = code`.
class Field {
 public:
  /// Converts to the column's type; refuses what does not fit, naming the column, and a text that
  /// is no number for a number column, the empty one included. An empty text leaves a text
  /// column's stored Null as it is.
  void operator=(const Value& value) { Assign(value, {}); }
  void operator=(const Field& other) { Assign(other, {}); }
  /// As assignment, but a refusal names `field`, the caption that the user knows.
  void Assign(const Value& value, const QString& field);
  /// As assignment, for a packed text whose `layout` declares control characters that it writes
  /// itself (its `fill`, such as a filling of code 0): those are stored, and only those. The layout
  /// must be one of this column's. Every other text that holds a control character but CR or LF is
  /// refused, however it is assigned.
  void AssignPacked(const QString& packed, const PackedLayout& layout);
  /// As assignment, for a text that carries slots which no box shows, written back as they were
  /// read from `read`: a control character that `read` holds is stored again, as another program
  /// wrote it, and every other one is refused as usual.
  void AssignKeeping(const QString& text, const QString& read);
  operator const Value&() const;

 private:
  friend class Record;
  Field(Record& record, int position) : record_(record), position_(position) {}

  Record& record_;
  int position_;
};

/// A copy of one row. It holds no lock, so an editor keeps the record that it loaded for as long as
/// it is open, and Update then notices what another user did in the meantime.
///
/// Inside a Transaction, work on a copy of a kept record and keep the copy after Commit: a record
/// does not learn of a rollback.
class Record {
 public:
  /// 0 until a new record has been stored.
  int Id() const { return IsNew() ? 0 : Integer("ID"); }
  bool IsNew() const { return is_new_; }

  bool Has(QAnyStringView column) const { return layout_->Find(column) >= 0; }
  int ColumnCount() const { return static_cast<int>(read_.size()); }
  const TableColumn& ColumnAt(int position) const { return layout_->Columns().at(position); }

  /// By name (an unknown one is an Error) or by position from 0.
  Field operator[](QAnyStringView column) { return {*this, Position(column)}; }
  Field operator[](int position) { return {*this, position}; }
  const Value& operator[](QAnyStringView column) const { return (*this)[Position(column)]; }
  const Value& operator[](int position) const;
  /// Null for a column that an older database lacks.
  Value ValueIfAny(QAnyStringView column) const { return Has(column) ? (*this)[column] : Value(); }

  /// Readings for which Null is an empty text, 0 or no. Text is trimmed, RawText is not.
  QString Text(QAnyStringView column) const;
  QString RawText(QAnyStringView column) const { return (*this)[column].ToText(); }
  double Number(QAnyStringView column) const { return (*this)[column].ToNumber().value_or(0); }
  int Integer(QAnyStringView column) const { return (*this)[column].ToInteger(); }
  bool Flag(QAnyStringView column) const { return (*this)[column].ToBool(); }

  /// Assigns every column but the first (`ID`) from the same position of `source`. A text with a
  /// control character is refused naming the source's row; a layout's filling is assigned again.
  void CopyColumnsFrom(const Record& source);

  /// Stores a new record, or writes the assigned columns of a stored one. Fails, keeping what was
  /// assigned, if the row has gone or someone changed one of those columns since it was read.
  void Update();
  void Delete();

  /// For a caller that wrote `value` into this row through another record: if the column still
  /// holds it, Update does not take that for another user's change.
  void NoteOwnWrite(const QString& column, const Value& value);

 private:
  friend class Connection;
  friend class Field;

  Record(std::shared_ptr<Session> session, std::shared_ptr<const RecordLayout> layout,
         std::vector<Value> values, bool is_new = false);

  int Position(QAnyStringView column) const;
  void Assign(int position, Value value);
  QStringList AssignedNames() const;
  std::vector<Value> AssignedValues() const;
  void Insert();
  void WriteAssigned();
  void RequireUnchanged() const;

  std::shared_ptr<Session> session_;
  std::shared_ptr<const RecordLayout> layout_;
  std::vector<Value> read_;
  std::map<int, Value> assigned_;
  bool is_new_;
};

/// The rows of a query, all read at once so that no lock is held while a screen works on them.
using Recordset = std::vector<Record>;

}  // namespace lumivar
