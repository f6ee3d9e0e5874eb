// Copies a whole mechanism company into another slot, of this database or of another one.

#include <QFileInfo>
#include <map>

#include "mechanisms/companies_screen/companies_screen.h"
#include "platform/forms/waiting.h"

namespace lumivar {
namespace {

/// The tables of a company's mechanisms, in the order in which they are copied: the groups come
/// first, so that the hinged mechanisms can be given the copies of theirs.
struct CopiedTable {
  const char* name;
  const char* of_company;
};
constexpr CopiedTable kCopiedTables[] = {{"My_MixOmades", "Etairia = ?"},
                                         {"My_Mixanismoi", "Etairia = ?"},
                                         {"My_MixSpecial", "EtairiaMix = ?"},
                                         {"My_SyMixanismoi", "Etairia = ?"},
                                         {"Pantz_Maskoula", "Etairia = ?"}};
enum { kGroups, kHingedMechanisms };
constexpr int kCompanyPosition = 1;  // the copy goes by column position
constexpr int kGroupPosition = 3;    // of a hinged mechanism

QStringList ColumnNames(const Connection& database, const char* table) {
  const Record row = database.AddNew(table);
  QStringList names;
  for (int position = 0; position < row.ColumnCount(); ++position) {
    names << row.ColumnAt(position).name;
  }
  return names;
}

bool IsOpenDatabase(const QString& file) {
  const QString open = QFileInfo(MainConnectionString().File()).canonicalFilePath();
  return !open.isEmpty() && QFileInfo(file).canonicalFilePath() == open;
}

}  // namespace

void Form12::CopyMechanismCompany() {
  if (!List1.HasSelection()) return;
  const int source = SelectedCompanyId();
  const int target = ParseInteger(Left(Combo3.Text(), 3)).value_or(0);
  if (target < 1 || target > 99) {
    MessageBox(Translate("Choose the slot to copy into"), Translate("Antigrafo"),
               Sign::kExclamation);
    return;
  }
  if (!Confirm("Να γίνει αντιγραφή της εταιρίας [" + List1.Text() + "] στην θέση Νο." +
                   Combo3.Text() + ";",
               "Προσοχή")) {
    return;
  }
  const WaitCursor hourglass;

  // The header comes from the screen, as the user sees it, before anything there changes.
  const auto names = [](const ControlArray<TextBox>& boxes) {
    CompanyNames texts;
    for (int i = 0; i < kNames; ++i) texts[i] = boxes[i].Text();
    return texts;
  };
  const CompanyNames opening = names(Text5), weights = names(Text6), closing = names(Text7),
                     lampas = names(Text8);
  ColourNames colours;
  for (int i = 0; i < kColourVariants; ++i) colours[i] = Text3[i].Text();
  const QString name = Trim(Trim(Text1.Text()) + " (" + Format(target, "000") + ")");

  // A copy that fails writes nothing and leaves the screen as it was, ready for the next press;
  // the forms layer reports it.
  {
    const QString file = Trim(Text10.Text());
    Connection other;
    if (!file.isEmpty() && !IsOpenDatabase(file)) {
      other = Connection(MainConnectionString().WithFile(file));
    }
    const Connection& destination = other.IsOpen() ? other : MainConnection();

    // Everything is read before anything is deleted, since the target may be the source itself.
    std::vector<Recordset> rows;
    for (const CopiedTable& table : kCopiedTables) {
      if (ColumnNames(destination, table.name) != ColumnNames(MainConnection(), table.name)) {
        throw Error("The table %1 does not have the same columns in both databases.", {table.name});
      }
      rows.push_back(MainConnection().Open(Query(table.name).Where(table.of_company, source)));
    }

    Transaction transaction(destination);
    std::map<int, int> new_groups;
    for (int t = 0; t < std::ssize(kCopiedTables); ++t) {
      const CopiedTable& table = kCopiedTables[t];
      destination.Delete(Query(table.name).Where(table.of_company, target));
      for (const Record& row : rows[t]) {
        Record copy = destination.AddNew(table.name);
        copy.CopyColumnsFrom(row);
        copy[kCompanyPosition] = target;
        if (t == kHingedMechanisms) {
          const auto group = new_groups.find(row[kGroupPosition].ToInteger());
          copy[kGroupPosition] = group == new_groups.end() ? 0 : group->second;
        }
        copy.Update();
        if (t == kGroups) new_groups[row.Id()] = copy.Id();
      }
    }

    // The target keeps its own details, screw and marks, as a load of it would show them.
    Record header = destination.Get("M_Etairies", target);
    const QString marks = PackCompanyMarks(UnpackCompanyMarks(header.RawText("AddText3")));
    const QString no_plates =
        PackStrikePlateFlags(UnpackStrikePlateFlags(header.RawText("OxiAntMpiniou")));
    header["onoma"].Assign(name, "~Onomasia");
    header["stoixeia"] = header.Text("stoixeia");
    header["Enable"] = Check1[kEnabled].Ticked();
    header["PVC"] = Check1[kPerimeter].Ticked();
    header["ALU"] = Check1[kEspagnolette].Ticked();
    header["ALLO"] = Check1[kConcealed].Ticked();
    header["Kolisi1"] =
        PackProductKinds({Check1[kSliding].Ticked(), Check1[kShutterHinges].Ticked(),
                          Check1[kFoldingDoors].Ticked()});
    header["VidaKodikos"] = header.Text("VidaKodikos");
    header["VidaStore"] = header.Text("VidaStore");
    header["VidaAxia"] = SafeSingle(header["VidaAxia"]);
    header["VidaPerigrafi"] = Label1_41.Caption();
    header["TropoiOnoma"] = PackCompanyNames(opening, Frame4.Caption());
    header["VWVari"] = PackCompanyNames(weights, Frame7.Caption());
    header["SyrKleisimo"] = PackCompanyNames(closing, Frame5.Caption());
    header["AddText1"] = PackCompanyNames(lampas, Frame6.Caption());
    header["AddText2"] =
        PackProfileMaterials({Check1[kForPvc].Ticked(), Check1[kForAluminium].Ticked()});
    header["AddText3"] = marks;
    header["Xromata"] = PackColourNames(colours, Frame8.Caption());
    header["OxiAntMpiniou"] = no_plates;
    header.Update();
    transaction.Commit();
  }
  ShowSlot(target);
}

}  // namespace lumivar
