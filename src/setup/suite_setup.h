#pragma once

#include <QStringList>
#include <optional>

namespace lumivar {

enum class Catalogue { kEmpty, kSample, kLarge };

/// What is not given stays as it is in an existing suite folder, and gets its default in a new one.
struct SuiteOptions {
  std::optional<int> language;              ///< 1 Greek, 2 English; by default from the locale
  std::optional<QString> network_database;  ///< empty: the local one
  std::optional<QString> password;          ///< by default a random one
  std::optional<Catalogue> catalogue;       ///< what a new main database holds; by default nothing
};

/// Makes whatever the suite folder lacks and renews the translations. Never replaces a catalogue,
/// a password or a picture. Gives what the user should be told of the options that had no effect.
QStringList SetUpSuite(const QString& suite_root, const SuiteOptions& options);

}  // namespace lumivar
