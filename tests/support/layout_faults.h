#pragma once

#include <QStringList>

#include "platform/forms/form.h"

namespace lumivar::test {

/// What a person would stumble over on the screen as it is shown now: a caption that is clipped or
/// still a key, controls that overlap, a control outside its frame or its window.
QStringList LayoutFaults(Form& screen);

}  // namespace lumivar::test
