#pragma once

#include <QString>
#include <ostream>

#include "platform/values/value.h"

// How GoogleTest shows our types in a failure.

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace lumivar {

inline void PrintTo(const Value& value, std::ostream* out) {
  *out << (value.IsNull() ? "Null" : value.ToText().toStdString());
}

}  // namespace lumivar
