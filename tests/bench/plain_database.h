#pragma once

#define SQLITE_HAS_CODEC
#include <sqlite3.h>

#include <memory>
#include <string>

namespace lumivar::bench {

/// A database of the suite, opened straight through SQLCipher's C API. The floors use it, so that
/// they owe nothing to the layer that is measured. Failures are thrown.
class PlainDatabase {
 public:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  PlainDatabase(const std::string& file, const std::string& password);

  void Run(const std::string& sql) const;
  Statement Prepare(const std::string& sql) const;
  /// False after the last row, when the statement is ready to run again.
  bool Step(const Statement& statement) const;

 private:
  void Require(bool succeeded) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_{nullptr, sqlite3_close_v2};
};

}  // namespace lumivar::bench
