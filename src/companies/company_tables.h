#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "companies/catalogue.h"
#include "companies/series_record.h"
#include "platform/database/connection.h"

// What the screens of every catalogue read of the companies, their series and their colours.

namespace lumivar {

class ListControl;

struct CompanyEntry {
  int id = 0;
  QString name;  ///< empty for a free slot
  bool enabled = false;
};

enum class Companies { kAll, kEnabled, kEnabledAndNamed };

/// In ID order.
std::vector<CompanyEntry> LoadCompanyList(CatalogueKind kind, Companies which);

/// Replaces the entries by those companies, each with its `ID` as data. Selects none.
void FillCompanyList(ListControl& list, CatalogueKind kind, Companies which = Companies::kEnabled);

/// "Seira" plus the series number.
QString SeriesColumn(int series);

/// Whether a value that holds only a name counts as a series (see RebuildSeriesRecord).
enum class ShortRecords { kAsStored, kRebuilt };

struct NumberedSeries : SeriesRecord {
  int number = 0;
};

/// All 40 or 20 series of a company, unnamed ones included; none if there is no such company.
std::vector<NumberedSeries> LoadSeries(CatalogueKind kind, int company, ShortRecords reading);

/// Adds the company's series that have a name, active or not, in number order, each with its
/// number as data. Selects none.
void AddNamedSeries(ListControl& list, CatalogueKind kind, int company);

/// The company's colour rows, in ID order.
Query ColoursOf(CatalogueKind kind, int company);
/// The names of the company's 100 colours, each at the place of its slot in the block; a colour
/// row that is missing gives an empty name, so that the names after it keep their places.
QStringList LoadColourNames(CatalogueKind kind, int company);
/// The place in its company's block of a colour row, from 0.
int ColourSlotOf(const Record& colour, int company);

}  // namespace lumivar
