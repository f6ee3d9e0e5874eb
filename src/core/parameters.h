#pragma once

#include "platform/values/value.h"

namespace lumivar {

/// The parameter tables of the resource database, one for each type.
enum class ParameterTable { kYesNo = 1, kInteger, kSingle, kShortText, kLongText, kMemo };

/// The `ID`s of the parameters that this program reads.
namespace parameters {
constexpr int kUseNetworkDatabase = 3;  ///< kYesNo
constexpr int kNetworkDatabase = 8;     ///< kLongText: the path of its file
constexpr int kUiLanguage = 11;         ///< kInteger
constexpr int kFontCharset = 15;        ///< kInteger
}  // namespace parameters

/// Null for a selector that names no table.
const char* ParameterTableName(ParameterTable table);

/// The stored value, or the number -1 when there is none. A missing yes/no parameter therefore
/// reads as yes, and a missing text as "-1"; the suite's other programs read them the same way.
Value ReadParameter(int id, ParameterTable table);

}  // namespace lumivar
