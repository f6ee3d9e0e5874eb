/*
 * Runs queries and writes on an open SQLite session and hands rows out as records or in their
 * stored form. The session is held by shared pointer, so records, row writers and guards keep the
 * object alive, yet Connection::Close closes it for all of them. A read makes a Statement from a
 * Query, steps it, and takes the column layout that its rows then share. The row writers build
 * their SQL once in the constructor and reuse it for each row. The guards at the end change the
 * state of the session and undo that in their destructors, unless a Transaction was committed
 * first.
 */
#include "platform/database/connection.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <stdexcept>

#include "platform/database/session.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

// Lets SQLite evaluate the defaults: the expressions from table_info are joined into one select,
// whose single row holds a value for each column. The values are matched to the layout by place,
// so both must list the columns in the same order. A column without a default contributes "null",
// which keeps the places aligned.
std::vector<Value> ReadDefaults(Session& session, const RecordLayout& layout) {
  constexpr int kDefaultExpression = 4;  // its place in a row of table_info
  QStringList expressions;
  for (Statement info(session, "pragma table_info(" + QuoteName(layout.Table()) + ")");
       info.Step();) {
    const Value expression = info.Read(kDefaultExpression, TableColumn::Type::kText);
    expressions << (expression.IsNull() ? "null" : expression.ToText());
  }
  Statement defaults(session, "select " + expressions.join(','));
  defaults.Step();
  std::vector<Value> values = defaults.ReadRow(layout);
  for (size_t i = 0; i < values.size(); ++i) {
    const TableColumn& column = layout.Columns()[i];
    // Null is left alone because conversion would turn it into false in a yes/no column, and a
    // column without a default would seem to have one.
    if (!values[i].IsNull()) values[i] = column.ConvertStored(values[i], column.name);
  }
  return values;
}

}  // namespace

Connection::Connection(const ConnectionString& source)
    : session_(std::make_shared<Session>(source.file_, source.password_, /*create=*/false)) {}

Connection Connection::Create(const ConnectionString& source) {
  Connection connection;
  connection.session_ = std::make_shared<Session>(source.file_, source.password_, /*create=*/true);
  return connection;
}

// Closing first also drops the cached defaults, which belong to the old database. Those of the
// other connection are not taken over; AddNew reads them again when it needs them.
Connection& Connection::operator=(Connection&& other) noexcept {
  Close();
  session_ = std::move(other.session_);
  return *this;
}

void Connection::Close() {
  if (session_) session_->Close();  // records that are still around must not keep the file open
  session_.reset();
  defaults_.clear();
}

Recordset Connection::Open(const Query& query) const {
  Recordset rows;
  ForEach(query, [&](Record& row) { rows.push_back(std::move(row)); });
  return rows;
}

void Connection::ForEach(const Query& query, const std::function<void(Record&)>& visit) const {
  // A copy of the pointer, not a reference, so that the session object outlives the loop even if
  // the visitor closes this connection.
  const std::shared_ptr<Session> session = OpenSession();
  Statement statement(*session, query.SelectSql(), query.Parameters());
  std::shared_ptr<const RecordLayout> layout;
  while (statement.Step()) {
    if (!layout) layout = statement.Layout(query.Table());
    // Each row is a record of its own, so the visitor may move it away, as Open does; the layout
    // is made once and shared by them all.
    Record row(session, layout, statement.ReadRow(*layout));
    visit(row);
  }
}

void Connection::ForEachUndecoded(const Query& query,
                                  const std::function<void(const UndecodedRow&)>& visit) const {
  const std::shared_ptr<Session> session = OpenSession();
  Statement statement(*session, query.SelectSql(), query.Parameters());
  // One object serves for all rows: it refers to the statement, so what it reads changes with each
  // step. Its layout is set only once there is a first row.
  UndecodedRow row(statement);
  while (statement.Step()) {
    if (!row.layout_) row.layout_ = statement.Layout(query.Table());
    visit(row);
  }
}

QByteArrayView UndecodedRow::Bytes(int position) const { return statement_.Bytes(position); }

QString UndecodedRow::Text(int position) const { return statement_.TrimmedText(position); }

int UndecodedRow::Integer(int position) const { return statement_.ReadInteger(position); }

std::optional<float> UndecodedRow::Single(int position) const {
  const Value value = statement_.Read(position, TableColumn::Type::kSingle);
  const auto* single = std::get_if<float>(&value.Held());
  return single ? std::optional(*single) : std::nullopt;
}

Value UndecodedRow::Read(int position, TableColumn::Type type) const {
  return statement_.Read(position, type);
}

int UndecodedRow::Position(QAnyStringView column) const { return layout_->Position(column); }

int StoredTexts::Keep(const UndecodedRow& row, int position, bool trimmed) {
  QByteArrayView bytes = row.Bytes(position);
  if (bytes.isEmpty()) {
    // Null, an empty text or a number, whose text has no blanks around it.
    bytes_ += row.Text(position).toStdString();
  } else {
    // A blank is one byte, and no part of another character's, so the bytes trim as the text.
    while (trimmed && !bytes.isEmpty() && bytes.front() == ' ') bytes = bytes.sliced(1);
    while (trimmed && !bytes.isEmpty() && bytes.back() == ' ') bytes.chop(1);
    bytes_.append(bytes.data(), bytes.size());
  }
  // Only the end of each text is kept; it starts where the one before ends. After "ab", "" and
  // "cde" the bytes are "abcde" and the ends 2, 2 and 5, so text 1 is empty and text 2 runs from 2
  // to 5.
  ends_.push_back(bytes_.size());
  return static_cast<int>(ends_.size()) - 1;
}

QString StoredTexts::Text(int number) const {
  const size_t start = number == 0 ? 0 : ends_.at(number - 1);
  return DecodeStored(QByteArrayView(bytes_.data() + start, ends_.at(number) - start));
}

std::optional<Record> Connection::First(const Query& query) const {
  // The limit can simply be appended because SelectSql ends with its "order by"; the row is
  // therefore the first in the query's order.
  Statement statement(*OpenSession(), query.SelectSql() + " limit 1", query.Parameters());
  if (!statement.Step()) return std::nullopt;
  const std::shared_ptr<const RecordLayout> layout = statement.Layout(query.Table());
  return Record(session_, layout, statement.ReadRow(*layout));
}

int Connection::Count(const Query& query) const {
  Statement statement(*OpenSession(), "select count(*)" + query.FromSql(), query.Parameters());
  statement.Step();
  return statement.Read(0, TableColumn::Type::kLong).ToInteger();
}

std::optional<Record> Connection::Find(const QString& table, int id) const {
  return First(Query(table).Where("ID = ?", id));
}

Record Connection::Get(const QString& table, int id) const {
  std::optional<Record> row = Find(table, id);
  if (!row) throw RecordGone();
  return std::move(*row);
}

std::shared_ptr<const RecordLayout> Connection::TableLayout(const QString& table) const {
  // The condition is false for every row, so this reads the columns of the table and none of its
  // data.
  Statement no_rows(*OpenSession(), "select * from " + QuoteName(table) + " where 0");
  no_rows.Step();
  return no_rows.Layout(table);
}

Record Connection::AddNew(const QString& table) const {
  const std::shared_ptr<const RecordLayout> layout = TableLayout(table);
  std::vector<Value>& defaults = defaults_[table];
  // A table not asked for before has an empty list here, which differs from any column count and
  // so is filled. A cached list is read again when the number of columns has changed, since a
  // record needs one value per column.
  if (defaults.size() != layout->Columns().size()) defaults = ReadDefaults(*session_, *layout);
  return Record(session_, layout, defaults, /*is_new=*/true);
}

NewRows::NewRows(const Connection& connection, const QString& table, const QStringList& columns)
    : session_(connection.OpenSession()), layout_(connection.TableLayout(table)) {
  for (const QString& column : columns) positions_.push_back(layout_->Position(column));
  // The statement names the columns in the caller's order, the same in which Add converts and
  // binds the values.
  insert_sql_ = layout_->InsertSql(positions_);
  converted_.reserve(positions_.size());
}

int NewRows::Add(std::span<const Value> values) {
  if (values.size() != positions_.size()) {
    throw std::invalid_argument("a new row needs a value for each of its columns");
  }
  // Clearing at the start also drops what a refused row left behind. All values are converted
  // before the statement runs, so an error in the last one still stores nothing.
  converted_.clear();
  for (size_t i = 0; i < values.size(); ++i) {
    const TableColumn& column = layout_->Columns()[positions_[i]];
    converted_.push_back(column.Convert(values[i], column.name));
  }
  session_->RequireUsable();
  Statement(*session_, insert_sql_, converted_).Step();
  return session_->LastInsertedId();
}

RowCopy::RowCopy(const Connection& to, const QString& table)
    : session_(to.OpenSession()), layout_(to.TableLayout(table)) {
  // Every position but 0, the `ID`: a table of four columns gives 1, 2, 3. The new row gets an
  // `ID` of its own.
  std::vector<int> positions(layout_->Columns().size() - 1);
  std::iota(positions.begin(), positions.end(), 1);
  insert_sql_ = layout_->InsertSql(positions);
}

int RowCopy::Store(const UndecodedRow& row, std::initializer_list<Replaced> replaced) {
  const RecordLayout& source = *row.layout_;
  const std::vector<TableColumn>& columns = layout_->Columns();
  // Only the number of columns is compared; from here on they are paired by position, not by name.
  if (source.Columns().size() != columns.size()) {
    throw Error("The table %1 does not have the same columns in both databases.",
                {layout_->Table()});
  }
  Statement insert(*session_, insert_sql_, Statement::ToBeBound{});
  // Since column 0 is left out of the insert, the position of a column is also the number of its
  // parameter, counted from 1.
  for (int position = 1; position < std::ssize(columns); ++position) {
    const TableColumn& from = source.Columns()[position];
    // When the stored bytes cannot be bound as they are, the value is decoded and converted, which
    // either gives what to store or throws naming the source row.
    if (!insert.BindCopy(position, row.statement_, position, from.type, columns[position])) {
      const Value stored = row.Read(position, from.type);
      insert.Bind(position,
                  columns[position].ConvertCopied(stored, source.Table(),
                                                  row.Integer(source.Position("ID")), from.name));
    }
  }
  // These come after the loop so that they overwrite what was bound from the source, whose value
  // has by then been checked as well.
  for (const auto& [name, value] : replaced) {
    const int position = layout_->Position(name);
    insert.Bind(position, columns[position].Convert(value, columns[position].name));
  }
  session_->RequireUsable();
  insert.Step();
  return session_->LastInsertedId();
}

ColumnWrite::ColumnWrite(const Connection& connection, const QString& table, const QString& column)
    : session_(connection.OpenSession()) {
  const std::shared_ptr<const RecordLayout> layout = connection.TableLayout(table);
  // The column is copied, so the layout need not outlive the constructor.
  column_ = layout->Columns().at(layout->Position(column));
  update_sql_ =
      "update " + QuoteName(layout->Table()) + " set " + column_.quoted_name + " = ? where ID = ?";
}

void ColumnWrite::Write(int id, const Value& value) const {
  session_->RequireUsable();
  if (!session_->InTransaction()) {
    throw Error("Only a transaction can write a row without reading it again.");
  }
  const Value values[] = {column_.Convert(value, column_.name), id};
  Statement(*session_, update_sql_, values).Step();
  // No changed row means that none has this `ID`.
  if (session_->ChangedRows() == 0) throw RecordGone();
}

int Connection::Delete(const Query& query) const {
  OpenSession()->RequireUsable();
  Statement(*session_, "delete" + query.FromSql(), query.Parameters()).Step();
  return session_->ChangedRows();
}

void Connection::RunScript(const QString& sql) const { OpenSession()->RunScript(sql); }

const std::shared_ptr<Session>& Connection::OpenSession() const {
  if (!session_) throw Error("The database is not open.");
  return session_;
}

bool IsNotADatabase(const Error& error) { return error.Key() == NotADatabase({}).Key(); }

LargerPageCache::LargerPageCache(const Connection& connection, qint64 kib)
    : session_(connection.OpenSession()), previous_(session_->CacheSetting()) {
  // SQLite gives the cache size in KiB when negative and in pages when positive: -2000 is 2000
  // KiB, and 500 pages of 4096 bytes are 2000 KiB too. Widening before the sign change and the
  // product avoids overflow.
  const qint64 kept =
      previous_ < 0 ? -qint64{previous_} : qint64{previous_} * session_->PageSize() / 1024;
  // A cache that is already as large is left as it is. The new size is set as a negative number,
  // in KiB, and capped to fit an int.
  if (kib > kept) session_->SetCacheSetting(-static_cast<int>(std::min<qint64>(kib, INT_MAX)));
}

LargerPageCache::~LargerPageCache() { session_->SetCacheSetting(previous_); }

ReadTransaction::ReadTransaction(const Connection& connection)
    : session_(connection.OpenSession()) {
  session_->BeginReading();
}

ReadTransaction::~ReadTransaction() { session_->EndReading(); }

Transaction::Transaction(std::shared_ptr<Session> session) : session_(std::move(session)) {
  session_->Begin();
}

Transaction::~Transaction() {
  // If Commit throws, the pointer is still set, so the writes are rolled back here.
  if (session_) session_->Rollback();
}

void Transaction::Commit() {
  session_->Commit();
  session_.reset();
}

}  // namespace lumivar
