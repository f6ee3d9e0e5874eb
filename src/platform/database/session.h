#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVarLengthArray>
#include <memory>
#include <optional>
#include <span>

#include "platform/database/column.h"
#include "platform/values/error.h"

struct sqlite3;
struct sqlite3_stmt;

// The only place that speaks to SQLCipher. The rest of the program goes through Connection.

namespace lumivar {

/// A text as it is stored, in UTF-8, as every reading decodes it.
QString DecodeStored(QByteArrayView utf8);

Error RecordGone();
/// A file that is no database, is damaged, or has another password: SQLCipher cannot tell which.
Error NotADatabase(const QString& file);

/// One open database file, shared by its Connection and the records read through it.
class Session {
 public:
  Session(const QString& file, const QString& password, bool create);
  ~Session() { Close(); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void Close();
  bool IsOpen() const { return handle_ != nullptr; }

  /// Runs statements that have no parameters.
  void RunScript(const QString& sql);
  int LastInsertedId() const;
  int ChangedRows() const;

  /// How many pages the session keeps in memory: KiB when negative, else pages of PageSize bytes.
  int CacheSetting();
  int PageSize();
  void SetCacheSetting(int setting) noexcept;

  /// Transactions nest; only the outermost one takes the file's write lock and commits.
  void Begin();
  void Commit();
  void Rollback() noexcept;
  bool InTransaction() const { return depth_ > 0; }
  /// After some failures (a full disk) SQLite rolls the transaction back by itself. Writing on
  /// would store the rest of an action without its beginning, so every write asks here first; and
  /// here a read transaction ends, so that no write is ever part of one.
  void RequireUsable();

  /// Reads until the matching EndReading under one read lock, taken at the first read. They nest;
  /// within a transaction they add nothing.
  void BeginReading();
  void EndReading() noexcept;

 private:
  friend class Statement;

  /// A compiled statement, kept because compiling costs more than running most of them.
  struct Prepared {
    sqlite3_stmt* handle = nullptr;
    std::shared_ptr<const RecordLayout> layout;
    ~Prepared();
  };

  sqlite3* Handle() const;
  void Check(int result) const;
  int ReadPragma(const char* pragma);

  QString file_;
  sqlite3* handle_ = nullptr;
  void StopReading() noexcept;

  QHash<QString, std::shared_ptr<Prepared>> prepared_;
  int depth_ = 0;
  int readers_ = 0;       // BeginReading calls not yet ended
  bool reading_ = false;  // a read transaction is open
};

/// One run of an SQL statement with its bound values.
class Statement {
 public:
  Statement(Session& session, const QString& sql, std::span<const Value> parameters = {});
  /// Its values are bound one by one before it runs.
  struct ToBeBound {};
  Statement(Session& session, const QString& sql, ToBeBound);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  /// Moves to the next row; false when there is none.
  bool Step();
  /// The result's columns. Ask after the first Step, which notices a changed table.
  std::shared_ptr<const RecordLayout> Layout(const QString& table);
  std::vector<Value> ReadRow(const RecordLayout& layout) const;
  /// A column of the current row, read as `type` where what is stored allows that.
  Value Read(int position, TableColumn::Type type) const;
  /// As Read(position, kLong).ToInteger(), quicker for a stored integer.
  int ReadInteger(int position) const;
  /// A text or blob column of the current row as it is stored, in UTF-8 for a text; valid until the
  /// next Step. Empty for Null and for a number.
  QByteArrayView Bytes(int position) const;
  /// A column of the current row as Read gives it in a text, without the spaces around it.
  QString TrimmedText(int position) const;

  /// Binds the "?" at `place`, from 1.
  void Bind(int place, const Value& value);
  /// Binds the column at `position` of `source`'s current row as `column` stores a copy of it
  /// (TableColumn::ConvertCopied of what Read gives as `source_type`), taken from the stored bytes
  /// without decoding them. False, binding nothing, where only the decoded value tells what the
  /// copy holds: a text that is not plain UTF-8, that holds a control character or that is too
  /// long, a number of another type, a text in a number column or a number in a text column.
  /// A text is bound where it lies, so this run must end before `source` moves on.
  bool BindCopy(int place, const Statement& source, int position, TableColumn::Type source_type,
                const TableColumn& column);

 private:
  /// A text or blob column without the spaces around it; none for Null and for a number.
  std::optional<QByteArrayView> StoredText(int position) const;

  Session& session_;
  std::shared_ptr<Session::Prepared> prepared_;
  /// The bound texts in UTF-8, kept for the run so that the library reads them where they are
  /// rather than copying each one: an import binds hundreds of thousands.
  QVarLengthArray<QByteArray, 16> texts_;
};

}  // namespace lumivar
