#pragma once

#include <QString>

namespace lumivar {

/// Sets everything in program_state.h: folders, connections, rate caches, flags and language.
void StartUp();

/// Opens another materials database in the place of the current one and reloads the rate caches.
/// If it cannot be used, the current one stays.
void SwitchMainDatabase(const QString& file);

void CloseDatabases();

}  // namespace lumivar
