#pragma once

#include <QString>
#include <optional>

// The user's own settings, as keys that hold named text values. They live in one file below the
// user's configuration folder. Writing says whether it worked; no call throws.

namespace lumivar {

/// Makes the key, or leaves an existing one as it is.
bool CreateRegistryKey(const QString& key);

/// Stores a value under an existing key.
bool SetRegistryValue(const QString& key, const QString& name, const QString& value);

/// Nothing when the key or the value is missing.
std::optional<QString> QueryRegistryValue(const QString& key, const QString& name);

}  // namespace lumivar
