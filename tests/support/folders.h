#pragma once

#include <QString>

// CMake writes these two into a source of their own, so that nothing else that is compiled depends
// on where the checkout lies.

namespace lumivar::test {

extern const QString kProjectFolder;
/// A suite folder as set-up delivers it, in English, for tests to copy.
extern const QString kModelSuite;

}  // namespace lumivar::test
