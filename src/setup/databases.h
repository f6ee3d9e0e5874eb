#pragma once

#include "platform/database/connection.h"
#include "setup/suite_setup.h"

// What the databases of a new suite folder hold.

namespace lumivar {

/// The tables and delivered rows of every folder's schema.sql.
void CreateMaterialsTables(const Connection& database);

/// The same, filled with one of the ready-made catalogues.
void CreateCatalogue(Catalogue catalogue, const Connection& database);

/// Only the two tables that a company transfer carries, empty.
void CreateTransferTables(const Connection& database);

/// The table of designs that this program reads of the drawing program's database, with a few
/// designs to try the special constructions on.
void CreateDrawingsTables(const Connection& database);

/// The parameters with their defaults, and an empty table of translations.
void CreateResourceTables(const Connection& database);

/// Replaces the translations by data/translations.tsv and sets the parameters that are given.
void RenewResources(const Connection& database, const SuiteOptions& options);

}  // namespace lumivar
