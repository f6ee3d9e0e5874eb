#pragma once

#include "platform/database/connection.h"

namespace lumivar::sample_catalogue {

/// Fills a materials database that holds only its delivered rows with the catalogue of a small
/// Greek workshop. Every company, series, code and price in it is invented.
void Fill(const Connection& database);

}  // namespace lumivar::sample_catalogue
