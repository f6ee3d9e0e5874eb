/*
 * Reads companies, their series and their colour names from the database for lists and screens.
 * The catalogue kind picks the table, the series are decoded from numbered columns of the
 * company's row, and the colours are found through a block of IDs computed from the company's ID.
 */
#include "companies/company_tables.h"

#include "core/program_state.h"
#include "platform/forms/lists.h"

namespace lumivar {

std::vector<CompanyEntry> LoadCompanyList(CatalogueKind kind, Companies which) {
  Query query = Query(CompanyTable(kind)).Columns({"onoma", "Enable"});
  // The conditions add up: kEnabled gets only this one, kEnabledAndNamed this and the next.
  if (which != Companies::kAll) query.Where("Enable <> 0");
  if (which == Companies::kEnabledAndNamed) query.Where("trim(onoma) <> ''");
  std::vector<CompanyEntry> companies;
  for (const Record& row : MainConnection().Open(query)) {
    companies.push_back({row.Id(), row.Text("onoma"), row.Flag("Enable")});
  }
  return companies;
}

void FillCompanyList(ListControl& list, CatalogueKind kind, Companies which) {
  list.Clear();
  for (const CompanyEntry& company : LoadCompanyList(kind, which)) {
    list.AddItem(company.name, company.id);
  }
}

QString SeriesColumn(int series) { return "Seira" + QString::number(series); }

std::vector<NumberedSeries> LoadSeries(CatalogueKind kind, int company, ShortRecords reading) {
  std::vector<NumberedSeries> all;
  const std::optional<Record> row = MainConnection().Find(CompanyTable(kind), company);
  // Without a row the condition fails at once and the result is empty.
  for (int number = 1; row && number <= SeriesCount(kind); ++number) {
    const QString stored = row->Text(SeriesColumn(number));
    const bool rebuild = reading == ShortRecords::kRebuilt;
    all.push_back({DecodeSeriesRecord(rebuild ? RebuildSeriesRecord(stored) : stored), number});
  }
  return all;
}

void AddNamedSeries(ListControl& list, CatalogueKind kind, int company) {
  for (const NumberedSeries& series : LoadSeries(kind, company, ShortRecords::kAsStored)) {
    if (!series.name.isEmpty()) list.AddItem(series.name, series.number);
  }
}

Query ColoursOf(CatalogueKind kind, int company) {
  const ColourIdBlock block(company);
  return Query(ColourTable(kind)).Where("ID between ? and ?", block.first, block.last);
}

QStringList LoadColourNames(CatalogueKind kind, int company) {
  // Starts with an empty name for every slot. The query returns only IDs inside the block, which
  // keeps the index below within the list.
  QStringList names(kColoursPerCompany);
  for (const Record& colour : MainConnection().Open(ColoursOf(kind, company).Columns({"onoma"}))) {
    names[ColourSlotOf(colour, company)] = colour.Text("onoma");
  }
  return names;
}

int ColourSlotOf(const Record& colour, int company) {
  // The first ID of the block gives 0, and an ID three higher gives 3.
  return colour.Id() - ColourIdBlock(company).first;
}

}  // namespace lumivar
