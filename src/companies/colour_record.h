#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "companies/catalogue.h"
#include "platform/database/record.h"

namespace lumivar {

/// One entry for each series number of the company, series 1 first.
using SeriesCodeList = QStringList;
using SeriesValueList = std::vector<double>;

constexpr int kColourCodeWidth = 20;
constexpr char kSeriesValueMask[] = "000000.000";

/// Entries are positional: one may have a code and no name.
struct DependentColour {
  static constexpr int kCount = 299;
  static constexpr int kNameWidth = 50;

  QString name;
  QString code;
  QString store_code;
};

/// One row of a colour table. This program only stores the values, for the costing programs.
struct Colour {
  /// An unnamed colour with every slot of its catalogue, all empty.
  explicit Colour(CatalogueKind kind);

  QString name;
  QString code;
  QString store_code;
  double deduction = 0;
  int group = 0;  ///< an index into the company's ColourGroupNames, or NoGroupMarker
  SeriesCodeList series_codes;
  SeriesCodeList series_store_codes;
  SeriesValueList prices_per_kilo;
  SeriesValueList window_percentages;
  SeriesValueList louvre_percentages;
  bool uses_dependent_colours = false;
  std::vector<DependentColour> dependent_colours;
};

/// What is missing or unreadable is empty or 0.
Colour ReadColour(const Record& row, CatalogueKind kind);

/// Assigns the columns and refuses a value that does not fit. The dependent colours are written
/// only while they are in use, so that switching them off and on again brings the same list back.
void AssignColour(Record& row, const Colour& colour);

}  // namespace lumivar
