#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "platform/database/query.h"
#include "platform/database/record.h"
#include "platform/values/error.h"

namespace lumivar {

/// Which file to open, and with which password. It is a value and never a text, so that neither
/// part can be mistaken for the other or end up in a message.
class ConnectionString {
 public:
  ConnectionString() = default;
  ConnectionString(QString file, QString password)
      : file_(std::move(file)), password_(std::move(password)) {}

  const QString& File() const { return file_; }
  /// Another file under the same password.
  ConnectionString WithFile(QString file) const { return {std::move(file), password_}; }

 private:
  friend class Connection;
  QString file_;
  QString password_;
};

class Statement;

/// The current row of a query as it is stored, for lists that pass over most of thousands of rows:
/// nothing is decoded until it is asked for. Valid only while it is being visited.
class UndecodedRow {
 public:
  /// A text as it is stored, in UTF-8; empty for Null and for a number.
  QByteArrayView Bytes(int position) const;
  /// As Record's for a text or whole-number column: Null is an empty text or 0, and a text is
  /// trimmed. A stored number reads as a text or a long column holds it, so a FLOAT or yes/no
  /// column is read through Single or Read, not these.
  QString Text(int position) const;
  int Integer(int position) const;
  /// As Record's for a FLOAT column: the stored number as a single; none for Null, for a text and
  /// for a number that a single cannot hold.
  std::optional<float> Single(int position) const;
  /// What a record holds for a column of that type.
  Value Read(int position, TableColumn::Type type) const;
  /// The position of a column, without regard to case; an unknown one is an Error.
  int Position(QAnyStringView column) const;

 private:
  friend class Connection;
  friend class RowCopy;
  explicit UndecodedRow(const Statement& statement) : statement_(statement) {}

  const Statement& statement_;
  std::shared_ptr<const RecordLayout> layout_;  // from the first row on
};

/// Texts of many rows kept in one piece as they are stored, each decoded only when it is asked for:
/// a long list shows a page of its rows, and decoding all the others would only keep the user
/// waiting.
class StoredTexts {
 public:
  /// Keeps a column of the row, trimmed as UndecodedRow::Text gives it or whole as Record::RawText
  /// does, and gives the number by which to ask for it.
  int Keep(const UndecodedRow& row, int position, bool trimmed = true);
  /// What that reading would have given.
  QString Text(int number) const;
  /// That text's bytes as they are kept.
  QByteArrayView Bytes(int number) const {
    const size_t start = number == 0 ? 0 : ends_.at(number - 1);
    return {bytes_.data() + start, static_cast<qsizetype>(ends_.at(number) - start)};
  }
  /// Whether that text is empty, without decoding it.
  bool IsEmpty(int number) const {
    return ends_.at(number) == (number == 0 ? 0 : ends_[number - 1]);
  }

 private:
  std::string bytes_;
  std::vector<size_t> ends_;  // of each text in bytes_
};

/// An open database. Every failure is an Error.
class Connection {
 public:
  Connection() = default;  ///< closed
  /// Opens an existing database; never creates or changes the file.
  explicit Connection(const ConnectionString& source);
  /// Makes a new database. Only set-up does.
  static Connection Create(const ConnectionString& source);

  Connection(Connection&& other) noexcept = default;
  Connection& operator=(Connection&& other) noexcept;
  ~Connection() { Close(); }

  bool IsOpen() const { return session_ != nullptr; }
  void Close();

  Recordset Open(const Query& query) const;
  /// Hands over the rows one at a time, for more rows than should be in memory at once. The file
  /// is read-locked meanwhile, and `visit` must not write to the same table.
  void ForEach(const Query& query, const std::function<void(Record&)>& visit) const;
  /// The same, each row as it is stored; `position` counts the query's columns from `ID` at 0.
  void ForEachUndecoded(const Query& query,
                        const std::function<void(const UndecodedRow&)>& visit) const;
  std::optional<Record> First(const Query& query) const;
  int Count(const Query& query) const;

  /// The whole row with this `ID`. Get fails when there is none.
  std::optional<Record> Find(const QString& table, int id) const;
  Record Get(const QString& table, int id) const;

  /// A record with the columns' defaults; Record::Update stores it.
  Record AddNew(const QString& table) const;
  /// Deletes every row of the query and says how many there were.
  int Delete(const Query& query) const;

  /// For table definitions and delivered rows; never for anything that a user typed.
  void RunScript(const QString& sql) const;

 private:
  friend class Transaction;
  friend class ReadTransaction;
  friend class LargerPageCache;
  friend class NewRows;
  friend class RowCopy;
  friend class ColumnWrite;
  const std::shared_ptr<Session>& OpenSession() const;
  /// The columns of a whole row of the table.
  std::shared_ptr<const RecordLayout> TableLayout(const QString& table) const;

  std::shared_ptr<Session> session_;
  mutable QHash<QString, std::vector<Value>> defaults_;  // by table
};

/// New rows of one table, each with a value for the same columns, stored through one statement:
/// for an import of thousands of lines, where a Record for each would cost more than storing it.
/// Each value is converted and checked as assigning it to a new Record's field is, and the other
/// columns take their defaults, as a new Record that never assigned them leaves them.
class NewRows {
 public:
  /// An unknown column is an Error.
  NewRows(const Connection& connection, const QString& table, const QStringList& columns);

  /// Stores a row with a value for each column, in the order of the columns, and gives its `ID`.
  /// A value that does not fit is refused, naming its column, and nothing of the row is stored.
  int Add(std::span<const Value> values);

 private:
  std::shared_ptr<Session> session_;
  std::shared_ptr<const RecordLayout> layout_;
  std::vector<int> positions_;  // of the columns, in their order
  QString insert_sql_;
  std::vector<Value> converted_;  // kept from row to row rather than made for each
};

/// Stores copies of the rows of a table of another database that has the same columns in the same
/// order. Each copy holds what Record::CopyColumnsFrom and Record::Update would store, and is
/// refused where they would refuse it, with the same message; but a value is taken from its stored
/// bytes wherever that gives the same, so that most copies decode nothing.
class RowCopy {
 public:
  RowCopy(const Connection& to, const QString& table);

  /// A column that takes a value of its own instead of the source's, which is still checked.
  using Replaced = std::pair<const char*, Value>;

  /// Stores a copy of `row`, a row of all the columns of the table read with ForEachUndecoded,
  /// every column but the first (`ID`). Gives the copy's `ID`.
  int Store(const UndecodedRow& row, std::initializer_list<Replaced> replaced = {});

 private:
  std::shared_ptr<Session> session_;
  std::shared_ptr<const RecordLayout> layout_;
  QString insert_sql_;
};

/// Writes one column of rows by their `ID`, each value converted as an assignment converts it. It
/// is for rows that the same transaction has read, which no one else can have changed since, so
/// unlike Record::Update it does not read them again; outside a transaction it refuses to write.
/// Fails if the row has gone.
class ColumnWrite {
 public:
  ColumnWrite(const Connection& connection, const QString& table, const QString& column);

  void Write(int id, const Value& value) const;

 private:
  std::shared_ptr<Session> session_;
  TableColumn column_;
  QString update_sql_;
};

/// Whether opening failed because the file is no database, is damaged, or has another password.
bool IsNotADatabase(const Error& error);

/// Lets the database keep at least `kib` KiB of pages in memory while it lives. A transaction that
/// changes more pages than fit writes some of them out before it commits, and has them read back
/// when it changes them again, each time through the cipher.
class LargerPageCache {
 public:
  LargerPageCache(const Connection& connection, qint64 kib);
  ~LargerPageCache();
  LargerPageCache(const LargerPageCache&) = delete;
  LargerPageCache& operator=(const LargerPageCache&) = delete;

 private:
  std::shared_ptr<Session> session_;
  int previous_;
};

/// Lets an action's many small reads see the file as it was at the first of them, taking its read
/// lock once for them all rather than once for each. Nothing waits for it to write: a write or a
/// transaction begun meanwhile first ends it, and the reads after that go on one at a time.
/// Within a transaction it adds nothing. Meanwhile other programs may read the file, but none
/// writes it, so it is for what runs at once, never across a dialog.
class ReadTransaction {
 public:
  explicit ReadTransaction(const Connection& connection);
  ~ReadTransaction();
  ReadTransaction(const ReadTransaction&) = delete;
  ReadTransaction& operator=(const ReadTransaction&) = delete;

 private:
  std::shared_ptr<Session> session_;
};

/// Makes several writes one: all of them after Commit, none if it goes out of scope before.
class Transaction {
 public:
  explicit Transaction(const Connection& connection) : Transaction(connection.OpenSession()) {}
  explicit Transaction(std::shared_ptr<Session> session);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();

 private:
  std::shared_ptr<Session> session_;  // null once committed
};

}  // namespace lumivar
