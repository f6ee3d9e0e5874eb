/*
 * Opens an SQLCipher database through the C API, keys it and runs SQL on it, turning unexpected
 * result codes into exceptions that carry SQLite's own message. The constructor also reads once,
 * so a wrong password fails there.
 */
#include "bench/plain_database.h"

#include <stdexcept>

namespace lumivar::bench {

PlainDatabase::PlainDatabase(const std::string& file, const std::string& password) {
  sqlite3* handle = nullptr;
  const int opened =
      sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Owned before the check, since SQLite can hand back a handle even when opening fails, and
  // Require reads its message from it.
  handle_.reset(handle);
  Require(opened == SQLITE_OK);
  Require(sqlite3_key(handle, password.data(), static_cast<int>(password.size())) == SQLITE_OK);
  Run("pragma cipher_page_size = 4096; pragma kdf_iter = 64000;"
      "pragma cipher_hmac_algorithm = HMAC_SHA1; pragma cipher_kdf_algorithm = PBKDF2_HMAC_SHA1;"
      "select count(*) from sqlite_master");  // the key is derived at the first read
}

void PlainDatabase::Run(const std::string& sql) const {
  Require(sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK);
}

PlainDatabase::Statement PlainDatabase::Prepare(const std::string& sql) const {
  sqlite3_stmt* statement = nullptr;
  Require(sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &statement, nullptr) == SQLITE_OK);
  return {statement, sqlite3_finalize};
}

bool PlainDatabase::Step(const Statement& statement) const {
  if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
  // Reset repeats the error of a failed step, so this check tells the normal end from a failure.
  Require(sqlite3_reset(statement.get()) == SQLITE_OK);
  return false;
}

void PlainDatabase::Require(bool succeeded) const {
  if (!succeeded) throw std::runtime_error(sqlite3_errmsg(handle_.get()));
}

}  // namespace lumivar::bench
