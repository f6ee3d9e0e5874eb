#include "company_transfer/company_import.h"

#include <QFileInfo>
#include <algorithm>

#include "companies/colour_group_names.h"
#include "companies/company_tables.h"
#include "company_transfer/transfer_check.h"
#include "core/program_state.h"
#include "platform/values/number.h"
#include "platform/values/text.h"
#include "profiles/accessory_link.h"

namespace lumivar {
namespace {

enum { kWhiteGroup, kColouredGroup };

/// What an import keeps of each database's pages in memory, at most.
constexpr qint64 kMostCachedKib = 256 * 1024;

CompanySlot SlotOf(const CompanyEntry& company) {
  const bool in_use = company.enabled && !company.name.isEmpty();
  const QString caption =
      in_use || Len(company.name) > 1 ? company.name : "#" + Format(company.id, "00") + "-";
  return {.id = company.id, .caption = caption, .free = !in_use && caption.startsWith('#')};
}

/// One run of the import. Its constructor checks the file, and writes nothing.
class Import {
 public:
  Import(const QString& path, CatalogueKind kind, int slot, const ProgressReport& report);
  TransferProgress Run();

 private:
  Query ProfilesInFile() const { return Query("PROFIL").Where("ID < ?", marker_.id); }
  void FillCompanyRow(const QStringList& series);
  void NameColours(const QStringList& names);
  void CopyProfiles();
  void CopyAccessories();
  void RemapLinks();
  void Enter(TransferProgress::Phase phase);
  void Report() const;

  const CatalogueKind kind_;
  const int slot_;
  const ProgressReport& report_;
  const Connection& main_ = MainConnection();
  const Connection file_;
  const qint64 file_kib_;
  // The check reads the file's profiles once for each of their layouts, and the copy again: kept in
  // memory, each page is decrypted once.
  const LargerPageCache file_pages_;
  QString company_name_;
  TransferMarkerRow marker_;

  TransferProgress progress_;
  struct AddedProfile {
    int id;
    QString links;  ///< as stored, trimmed
  };
  std::vector<AddedProfile> added_profiles_;
  std::map<int, int> new_id_by_exported_id_;
};

Import::Import(const QString& path, CatalogueKind kind, int slot, const ProgressReport& report)
    : kind_(kind),
      slot_(slot),
      report_(report),
      file_(MainConnectionString().WithFile(path)),
      file_kib_(QFileInfo(path).size() / 1024),
      file_pages_(file_, std::min(file_kib_ * 5 / 4, kMostCachedKib)) {
  const QString file_name = QFileInfo(path).fileName();
  const std::optional<TransferMarkerRow> marker = FindTransferMarkerRow(file_);
  if (!marker) throw Error("The file %1 does not hold an exported company.", {file_name});
  marker_ = *marker;

  if (IsBlockOfOtherCatalogue(marker_.block.ToText(), kind) ||
      file_.Count(ProfilesInFile().Where("Katigoria is not ?", kind)) > 0) {
    throw Error("The file %1 holds a company of another catalogue.", {file_name});
  }
  company_name_ = RequireCompanyNameOfFile(file_name);
  CheckTransferFile(file_, file_name, marker_, kind);
}

TransferProgress Import::Run() {
  // The catalogue gains about as many pages as the file has, and the pages of the profiles change
  // again when their links are remapped. Kept in memory, each is encrypted once, at the commit.
  // Up to a bound: a file larger than that writes some pages out before the commit, as it would.
  const LargerPageCache pages(main_, std::min(file_kib_ * 3 / 2, kMostCachedKib));
  Transaction in_file(file_);
  Transaction in_main(main_);
  const TransferSeriesBlock block = UnpackTransferSeriesBlock(marker_.block.ToText(), kind_);
  FillCompanyRow(block.series);
  NameColours(block.colours);
  CopyProfiles();
  CopyAccessories();
  RemapLinks();
  // The file first: if it cannot be written, the catalogue must stay as it was, whereas IDs noted
  // in vain do no harm, since no import reads them.
  in_file.Commit();
  in_main.Commit();
  return progress_;
}

void Import::FillCompanyRow(const QStringList& series) {
  Record company = main_.Get(CompanyTable(kind_), slot_);
  if (!SlotOf({slot_, company.Text("onoma"), company.Flag("Enable")}).free) {
    throw Error("The slot is now taken by the company «%1».", {company.Text("onoma")});
  }
  for (int number = 1; const QString& record : series) company[SeriesColumn(number++)] = record;
  company["onoma"].Assign(company_name_, "~Etairia");
  company["OmadesColor"] = PackColourGroupNames({"Λευκό", "Έγχρωμο"});
  for (const char* flag : {"Enable", "PVC", "ALU"}) company[flag] = true;
  company.Update();
}

void Import::NameColours(const QStringList& names) {
  // By slot: a colour row missing from the slot must not move the names after it to other colours.
  for (Record& colour : main_.Open(ColoursOf(kind_, slot_).Columns({"onoma", "MyCOmada"}))) {
    const int index = ColourSlotOf(colour, slot_);
    colour["onoma"] = names[index];
    colour["MyCOmada"] = index == 0 ? kWhiteGroup : kColouredGroup;
    colour.Update();
  }
}

void Import::CopyProfiles() {
  Enter(TransferProgress::kProfiles);
  RowCopy copy(main_, "PROFIL");
  file_.ForEachUndecoded(ProfilesInFile(), [&](const UndecodedRow& profile) {
    // A copied text is stored as it reads, so the links are those that the copy holds.
    const int id = copy.Store(profile, {{"Etairia", slot_}});
    added_profiles_.push_back({id, profile.Text(profile.Position("MaziTou"))});
    ++progress_.profiles;
    Report();
  });
}

void Import::CopyAccessories() {
  Enter(TransferProgress::kAccessories);
  RowCopy copy(main_, "DIAFORA");
  std::vector<std::pair<int, int>> imported;  // each row's ID in the file and in the catalogue
  file_.ForEachUndecoded(Query("DIAFORA"), [&](const UndecodedRow& row) {
    const int id =
        copy.Store(row, {{"IDProm", slot_}, {kExportedIdColumn, 0}, {kImportedIdColumn, 0}});
    imported.emplace_back(row.Integer(row.Position("ID")), id);
    new_id_by_exported_id_.emplace(row.Integer(row.Position(kExportedIdColumn)), id);
    ++progress_.accessories;
    Report();
  });
  // Once all are read, since a reading of a table must not write to it. Its pages are still in
  // memory.
  const ColumnWrite note(file_, "DIAFORA", kImportedIdColumn);
  for (const auto& [in_file, in_catalogue] : imported) note.Write(in_file, in_catalogue);
}

void Import::RemapLinks() {
  Enter(TransferProgress::kLinks);
  const ColumnWrite links(main_, "PROFIL", "MaziTou");
  for (const AddedProfile& profile : added_profiles_) {
    const QString remapped = RemapLinkedAccessories(profile.links, new_id_by_exported_id_);
    if (remapped != profile.links) links.Write(profile.id, remapped);
    Report();
  }
}

void Import::Enter(TransferProgress::Phase phase) {
  progress_.phase = phase;
  Report();
}

void Import::Report() const {
  if (report_) report_(progress_);
}

}  // namespace

std::vector<CompanySlot> ReadCompanySlots(CatalogueKind kind) {
  std::vector<CompanySlot> slots;
  for (const CompanyEntry& company : LoadCompanyList(kind, Companies::kAll)) {
    slots.push_back(SlotOf(company));
  }
  return slots;
}

TransferProgress ImportCompanyTransferFile(const QString& path, CatalogueKind kind, int slot,
                                           const ProgressReport& report) {
  return Import(path, kind, slot, report).Run();
}

}  // namespace lumivar
