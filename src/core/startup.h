#pragma once

#include <QString>

#include "platform/database/connection.h"

namespace lumivar {

/// Sets everything in program_state.h: folders, connections, rate caches, flags and language.
void StartUp();

/// Opens another materials database in the place of the current one and reloads the rate caches.
/// If it cannot be used, the current one stays.
void SwitchMainDatabase(const QString& file);

void CloseDatabases();

/// What to tell of a database of the data folder that `source` did not open with `error`: all
/// databases of a suite share one password, so when it opens another of them, this one is damaged,
/// and only when it opens none is the password in the settings to blame.
Error WhyNotOpened(const ConnectionString& source, const Error& error);

}  // namespace lumivar
