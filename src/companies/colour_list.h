#pragma once

#include "companies/catalogue.h"

namespace lumivar {

class ListControl;

/// Replaces the entries by the company's colours, each with its `ID` as data. The seventh colour
/// reads "#7-" while it has no name. Selects none.
void FillColourList(ListControl& list, CatalogueKind kind, int company);

}  // namespace lumivar
