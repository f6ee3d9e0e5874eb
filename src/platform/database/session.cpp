#include "platform/database/session.h"

#define SQLITE_HAS_CODEC
#include <sqlite3.h>

#include <QFileInfo>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/values/number.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr int kMostPreparedStatements = 200;

// The SQLCipher 3 format, spelled out so that a newer library reads and writes the same files.
// Version 3 ignores the two algorithm settings, which it does not know.
constexpr char kFileFormat[] =
    "pragma cipher_page_size = 4096;"
    "pragma kdf_iter = 64000;"
    "pragma cipher_hmac_algorithm = HMAC_SHA1;"
    "pragma cipher_kdf_algorithm = PBKDF2_HMAC_SHA1;";

QString Decode(const void* utf8, int size) {
  return DecodeStored(QByteArrayView(static_cast<const char*>(utf8), size));
}

/// The order of two UTF-8 texts where that shows without decoding them, as it does for most codes.
std::optional<int> CompareUndecoded(std::string_view left, std::string_view right) {
  const auto [a, b] = std::ranges::mismatch(left, right);
  if (a == left.end() || b == right.end()) return (a != left.end()) - (b != right.end());
  if ((*a | *b) & 0x80) return std::nullopt;
  const auto fold = [](char letter) {
    return letter >= 'A' && letter <= 'Z' ? letter + 32 : letter;
  };
  if (const int by_letter = fold(*a) - fold(*b)) return by_letter;
  return std::nullopt;
}

// Replaces the built-in NOCASE, which knows no Greek. The two agree on ASCII only, so an index on
// a text column that may hold Greek would look damaged to the stock shell: there is none.
int CollateNoCase(void*, int left_size, const void* left, int right_size, const void* right) {
  const auto bytes = [](const void* utf8, int size) {
    return std::string_view(static_cast<const char*>(utf8), size);
  };
  if (const auto order = CompareUndecoded(bytes(left, left_size), bytes(right, right_size))) {
    return *order;
  }
  const auto decode = [](const void* utf8, int size, QVarLengthArray<QChar, 128>& buffer) {
    buffer.resize(size + 1);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return QStringView(buffer.data(), decoder.appendToBuffer(
                                          buffer.data(), {static_cast<const char*>(utf8), size}));
  };
  QVarLengthArray<QChar, 128> left_buffer, right_buffer;
  return CompareNoCase(decode(left, left_size, left_buffer),
                       decode(right, right_size, right_buffer));
}

/// Whether the bytes of a stored text are what the decoded text encodes to again, with no control
/// character but CR and LF, and no more than `width` characters where that is above 0. Characters
/// of four bytes, rare here, are left to the decoder.
bool IsPlainText(std::string_view text, int width) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t size = text.size();
  size_t characters = 0;
  for (size_t i = 0; i < size; ++characters) {
    // Most texts are printable ASCII, tested a block at a time without a branch.
    constexpr size_t kBlock = 16;
    if (i + kBlock <= size) {
      unsigned others = 0;
      for (size_t k = 0; k < kBlock; ++k) {
        others |= static_cast<unsigned>(bytes[i + k] < 0x20) |
                  static_cast<unsigned>(bytes[i + k] >= 0x7F);
      }
      if (others == 0) {
        i += kBlock;
        characters += kBlock - 1;
        continue;
      }
    }
    const unsigned lead = bytes[i];
    const auto follows = [&](size_t k) { return i + k < size && (bytes[i + k] & 0xC0) == 0x80; };
    if (lead < 0x80) {
      if ((lead < 0x20 && lead != '\r' && lead != '\n') || lead == 0x7F) return false;
      i += 1;
    } else if (lead >= 0xC2 && lead <= 0xDF && follows(1)) {
      i += 2;
    } else if (lead >= 0xE0 && lead <= 0xEF && follows(1) && follows(2)) {
      const unsigned code =
          (lead & 0x0F) << 12 | (bytes[i + 1] & 0x3F) << 6 | (bytes[i + 2] & 0x3F);
      if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)) return false;
      i += 3;
    } else {
      return false;
    }
  }
  return width <= 0 || characters <= static_cast<size_t>(width);
}

}  // namespace

QString DecodeStored(QByteArrayView utf8) {
  // A leading U+FEFF is a character of the text, not a byte order mark.
  QString text = QString::fromUtf8(utf8);
  if (utf8.startsWith("\xEF\xBB\xBF")) text.prepend(QChar::ByteOrderMark);
  return text;
}

Error RecordGone() { return Error("The record no longer exists."); }

Error NotADatabase(const QString& file) {
  return Error("The file %1 is not a database, is damaged, or has another password.", {file});
}

Session::Session(const QString& file, const QString& password, bool create) : file_(file) {
  const QFileInfo info(file);
  if (!create && !info.isFile()) throw Error("The database %1 was not found.", {file});
  // An empty file would pass for a new database under any password.
  if (!create && info.size() == 0) Check(SQLITE_NOTADB);
  if (password.isEmpty()) throw Error("No database password is set.");
  try {
    // Only one thread uses a session, and locking for every value read would slow long lists.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    Check(sqlite3_open_v2(info.absoluteFilePath().toUtf8(), &handle_, flags, nullptr));
    const QByteArray key = password.toUtf8();
    Check(sqlite3_key(handle_, key.constData(), static_cast<int>(key.size())));
    Check(sqlite3_busy_timeout(handle_, kBusyTimeoutMs));
    Check(sqlite3_create_collation(handle_, "NOCASE", SQLITE_UTF8, nullptr, CollateNoCase));
    RunScript(kFileFormat);
    RunScript("select count(*) from sqlite_master");  // the first read is what tests the password
  } catch (...) {
    Close();
    throw;
  }
}

void Session::Close() {
  prepared_.clear();
  sqlite3_close_v2(handle_);
  handle_ = nullptr;
  depth_ = 0;
  reading_ = false;
}

void Session::RunScript(const QString& sql) {
  StopReading();  // a script may write
  Check(sqlite3_exec(Handle(), sql.toUtf8(), nullptr, nullptr, nullptr));
}

int Session::LastInsertedId() const {
  return static_cast<int>(sqlite3_last_insert_rowid(Handle()));
}

int Session::ChangedRows() const { return sqlite3_changes(Handle()); }

int Session::CacheSetting() { return ReadPragma("pragma cache_size"); }

int Session::PageSize() { return ReadPragma("pragma page_size"); }

void Session::SetCacheSetting(int setting) noexcept {
  if (!IsOpen()) return;
  const std::string sql = "pragma cache_size = " + std::to_string(setting);
  sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr);
}

void Session::Begin() {
  RequireUsable();
  Statement(*this, depth_ == 0 ? "begin immediate" : "savepoint nested").Step();
  ++depth_;
}

void Session::Commit() {
  Statement(*this, depth_ == 1 ? "commit" : "release nested").Step();
  --depth_;
}

void Session::Rollback() noexcept {
  if (!IsOpen()) return;
  const char* sql = --depth_ == 0 ? "rollback" : "rollback to nested; release nested";
  sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr);
}

void Session::RequireUsable() {
  StopReading();
  if (InTransaction() && sqlite3_get_autocommit(Handle())) Check(SQLITE_ABORT);
}

void Session::BeginReading() {
  if (readers_ == 0 && !InTransaction() && sqlite3_get_autocommit(Handle())) {
    Statement(*this, "begin deferred").Step();
    reading_ = true;
  }
  ++readers_;
}

void Session::EndReading() noexcept {
  if (--readers_ == 0) StopReading();
}

void Session::StopReading() noexcept {
  if (!std::exchange(reading_, false)) return;
  // It has written nothing, so its end only gives up the read lock.
  try {
    Statement(*this, "commit").Step();
  } catch (...) {
    sqlite3_exec(handle_, "rollback", nullptr, nullptr, nullptr);
  }
}

Session::Prepared::~Prepared() { sqlite3_finalize(handle); }

sqlite3* Session::Handle() const {
  if (!IsOpen()) throw Error("The database is not open.");
  return handle_;
}

int Session::ReadPragma(const char* pragma) {
  Statement statement(*this, pragma);
  statement.Step();
  return statement.Read(0, TableColumn::Type::kLong).ToInteger();
}

void Session::Check(int result) const {
  switch (result & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      throw Error("The database %1 is locked by another user. Try again in a moment.", {file_});
    case SQLITE_READONLY:
      throw Error("The database %1 is read-only.", {file_});
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      throw NotADatabase(file_);
    default:
      const bool has_detail = handle_ && sqlite3_errcode(handle_) == result;
      throw Error("Error in the database %1: %2",
                  {file_, has_detail ? sqlite3_errmsg(handle_) : sqlite3_errstr(result)});
  }
}

Statement::Statement(Session& session, const QString& sql, std::span<const Value> parameters)
    : Statement(session, sql, ToBeBound{}) {
  if (sqlite3_bind_parameter_count(prepared_->handle) != std::ssize(parameters)) {
    session.Check(SQLITE_RANGE);
  }
  for (int i = 0; i < std::ssize(parameters); ++i) Bind(i + 1, parameters[i]);
}

Statement::Statement(Session& session, const QString& sql, ToBeBound)
    : session_(session), prepared_(session.prepared_.value(sql)) {
  // The cache and this run are two owners; a third is an outer run that is still reading rows.
  if (!prepared_ || prepared_.use_count() > 2) {
    prepared_ = std::make_shared<Session::Prepared>();
    session.Check(
        sqlite3_prepare_v2(session.Handle(), sql.toUtf8(), -1, &prepared_->handle, nullptr));
    if (session.prepared_.size() >= kMostPreparedStatements) session.prepared_.clear();
    session.prepared_.insert(sql, prepared_);
  }
}

Statement::~Statement() {
  sqlite3_reset(prepared_->handle);  // gives up the read lock
  sqlite3_clear_bindings(prepared_->handle);
}

void Statement::Bind(int place, const Value& value) {
  sqlite3_stmt* handle = prepared_->handle;
  const Value::Variant& held = value.Held();
  if (value.IsNull()) {
    session_.Check(sqlite3_bind_null(handle, place));
  } else if (const auto* text = std::get_if<QString>(&held)) {
    // Moved as the list grows, the bytes themselves stay where they are until the run ends.
    const QByteArray& utf8 = texts_.emplace_back(text->toUtf8());
    session_.Check(sqlite3_bind_text(handle, place, utf8.constData(), static_cast<int>(utf8.size()),
                                     SQLITE_STATIC));
  } else if (std::holds_alternative<float>(held) || std::holds_alternative<double>(held)) {
    session_.Check(sqlite3_bind_double(handle, place, *value.ToNumber()));
  } else {
    session_.Check(sqlite3_bind_int(handle, place, value.ToInteger()));
  }
}

bool Statement::BindCopy(int place, const Statement& source, int position,
                         TableColumn::Type source_type, const TableColumn& column) {
  // Each case gives what Read, ConvertCopied and Bind would give; every other is left to them.
  using Type = TableColumn::Type;
  sqlite3_value* value = sqlite3_column_value(source.prepared_->handle, position);
  sqlite3_stmt* to = prepared_->handle;
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
      // Null, which a yes/no column takes as no.
      session_.Check(column.type == Type::kYesNo ? sqlite3_bind_int(to, place, 0)
                                                 : sqlite3_bind_null(to, place));
      return true;
    case SQLITE_TEXT: {
      if (column.type != Type::kText) return false;
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
      const int size = sqlite3_value_bytes(value);
      if (size > 0 && !IsPlainText({text, static_cast<size_t>(size)}, column.width)) return false;
      // An empty text stays one: a Null pointer would bind Null.
      session_.Check(sqlite3_bind_text(to, place, size > 0 ? text : "", size, SQLITE_STATIC));
      return true;
    }
    case SQLITE_INTEGER: {
      if (source_type != column.type) return false;
      const sqlite3_int64 whole = sqlite3_value_int64(value);
      const auto within = [&](auto limits) {
        return whole >= limits.min() && whole <= limits.max();
      };
      bool fits = false;
      switch (column.type) {
        case Type::kYesNo:
          session_.Check(sqlite3_bind_int(to, place, whole != 0));
          return true;
        case Type::kByte:
          fits = within(std::numeric_limits<uint8_t>());
          break;
        case Type::kShort:
          fits = within(std::numeric_limits<int16_t>());
          break;
        case Type::kLong:
          fits = within(std::numeric_limits<int32_t>());
          break;
        default:
          break;
      }
      if (!fits) return false;
      session_.Check(sqlite3_bind_int(to, place, static_cast<int>(whole)));
      return true;
    }
    case SQLITE_FLOAT: {
      if (source_type != column.type) return false;
      const double number = sqlite3_value_double(value);
      constexpr double kMostSingle = std::numeric_limits<float>::max();
      if (!std::isfinite(number)) return false;
      if (column.type == Type::kDouble) {
        session_.Check(sqlite3_bind_double(to, place, number));
        return true;
      }
      if (column.type != Type::kSingle || std::abs(number) > kMostSingle) return false;
      // Read as a single and widened, which narrows to the same single again.
      const double read = Widen(static_cast<float>(number));
      if (std::abs(read) > kMostSingle) return false;
      session_.Check(sqlite3_bind_double(to, place, read));
      return true;
    }
    default:
      return false;
  }
}

bool Statement::Step() {
  const int result = sqlite3_step(prepared_->handle);
  session_.Check(result);
  return result == SQLITE_ROW;
}

std::shared_ptr<const RecordLayout> Statement::Layout(const QString& table) {
  sqlite3_stmt* handle = prepared_->handle;
  const int count = sqlite3_column_count(handle);
  if (!prepared_->layout || std::ssize(prepared_->layout->Columns()) != count) {
    std::vector<TableColumn> columns;
    for (int i = 0; i < count; ++i) {
      columns.push_back(TableColumn::Declared(sqlite3_column_name(handle, i),
                                              sqlite3_column_decltype(handle, i)));
    }
    prepared_->layout = std::make_shared<RecordLayout>(table, std::move(columns));
  }
  return prepared_->layout;
}

std::vector<Value> Statement::ReadRow(const RecordLayout& layout) const {
  std::vector<Value> values;
  values.reserve(layout.Columns().size());
  for (const TableColumn& column : layout.Columns()) {
    values.push_back(Read(static_cast<int>(values.size()), column.type));
  }
  return values;
}

// Each column is read through its value: every sqlite3_column_ call looks the column up again, and
// a list that passes over thousands of rows makes several for each.

QByteArrayView Statement::Bytes(int position) const {
  sqlite3_value* value = sqlite3_column_value(prepared_->handle, position);
  const int stored = sqlite3_value_type(value);
  if (stored != SQLITE_TEXT && stored != SQLITE_BLOB) return {};
  const void* bytes = sqlite3_value_blob(value);
  return {static_cast<const char*>(bytes), sqlite3_value_bytes(value)};
}

std::optional<QByteArrayView> Statement::StoredText(int position) const {
  sqlite3_value* value = sqlite3_column_value(prepared_->handle, position);
  const int stored = sqlite3_value_type(value);
  if (stored != SQLITE_TEXT && stored != SQLITE_BLOB) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  QByteArrayView bytes(text, sqlite3_value_bytes(value));
  // A space is one byte, and no part of another character's, so the bytes trim as the text would.
  while (!bytes.isEmpty() && bytes.front() == ' ') bytes = bytes.sliced(1);
  while (!bytes.isEmpty() && bytes.back() == ' ') bytes.chop(1);
  return bytes;
}

QString Statement::TrimmedText(int position) const {
  if (const std::optional<QByteArrayView> bytes = StoredText(position)) {
    return Decode(bytes->data(), static_cast<int>(bytes->size()));
  }
  return Trim(Read(position, TableColumn::Type::kText).ToText());
}

int Statement::ReadInteger(int position) const {
  sqlite3_value* value = sqlite3_column_value(prepared_->handle, position);
  if (sqlite3_value_type(value) == SQLITE_INTEGER) {
    const sqlite3_int64 whole = sqlite3_value_int64(value);
    using Limits = std::numeric_limits<int>;
    if (whole >= Limits::min() && whole <= Limits::max()) return static_cast<int>(whole);
  }
  return Read(position, TableColumn::Type::kLong).ToInteger();
}

Value Statement::Read(int position, TableColumn::Type type) const {
  sqlite3_value* value = sqlite3_column_value(prepared_->handle, position);
  const int stored = sqlite3_value_type(value);
  if (stored == SQLITE_NULL) return {};
  if (stored == SQLITE_TEXT || stored == SQLITE_BLOB) {
    const unsigned char* text = sqlite3_value_text(value);
    return Decode(text, sqlite3_value_bytes(value));
  }

  const double number = sqlite3_value_double(value);
  if (!std::isfinite(number)) return {};
  if (type == TableColumn::Type::kYesNo) return number != 0;
  if (type == TableColumn::Type::kSingle && std::abs(number) <= std::numeric_limits<float>::max()) {
    return static_cast<float>(number);
  }
  // A stored integer needs no rounding, only room.
  using Limits = std::numeric_limits<int>;
  if (stored == SQLITE_INTEGER && number >= Limits::min() && number <= Limits::max()) {
    return static_cast<int>(number);
  }
  return number;
}

}  // namespace lumivar
