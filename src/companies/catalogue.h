#pragma once

namespace lumivar {

/// The three catalogues. Also a profile's `Katigoria`.
enum class CatalogueKind { kProfiles = 0, kRollingShutters = 1, kNets = 2 };

constexpr const char* CompanyTable(CatalogueKind kind) {
  constexpr const char* kTables[] = {"ETAIRIES_PROFIL", "ETAIRIES_ROLLA", "ETAIRIES_SITES"};
  return kTables[static_cast<int>(kind)];
}

constexpr const char* ColourTable(CatalogueKind kind) {
  constexpr const char* kTables[] = {"XROMATA_PROFIL", "XROMATA_ROLLA", "XROMATA_SITES"};
  return kTables[static_cast<int>(kind)];
}

/// A series is known everywhere by its number, from 1 to this count.
constexpr int kMostSeries = 40;
constexpr int SeriesCount(CatalogueKind kind) {
  return kind == CatalogueKind::kProfiles ? kMostSeries : 20;
}

/// The `ID`s of a company's rows in its colour table.
constexpr int kColoursPerCompany = 100;
struct ColourIdBlock {
  constexpr explicit ColourIdBlock(int company)
      : first((company - 1) * kColoursPerCompany + 1), last(company * kColoursPerCompany) {}
  int first;
  int last;
};

/// `MyCOmada` of a colour that is in no colour group.
constexpr int NoGroupMarker = 199;

}  // namespace lumivar
