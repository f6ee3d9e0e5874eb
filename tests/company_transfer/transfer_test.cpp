/*
 * Checks the writing and reading of company transfer files without the screens. The main fixture
 * fills a company with awkward rows, and its tests export it, import it into a free slot and
 * compare rows, links, series and colours. Refused imports go through ExpectRefusal, which
 * compares both databases byte by byte. A second fixture exports the sample catalogue's companies
 * and damages one packed column at a time. The last test kills imports at various moments and
 * accepts the whole company or nothing. Many checks name row numbers, which depend on the order in
 * which the fixture adds its rows.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "company_transfer/company_export.h"
#include "company_transfer/company_import.h"
#include "packed_columns/all_packed_columns.h"
#include "platform/system/files.h"
#include "profiles/accessory_link.h"
#include "profiles/colour_slots.h"
#include "support/screen_test.h"
#include "whole/database_check.h"

namespace lumivar::test {
namespace {

using enum CatalogueKind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kAlpha = 3;
constexpr int kSlot = 5;

QString Link(int category, int item) {
  return PackAccessoryLink({.category = category, .item_id = item, .deduction = 5, .q1 = "Ω"});
}

QStringList Texts(const Connection& database, const Query& query, const char* column) {
  QStringList texts;
  for (const Record& row : database.Open(query)) texts << row.RawText(column);
  return texts;
}

Connection Connect(const QString& path) {
  return Connection(MainConnectionString().WithFile(path));
}

// Both files are read whole before and after the attempt, so a change that was written and not
// rolled back shows up even in a column that no test looks at. The comparison yields a plain
// boolean, which keeps a mismatch from printing whole databases.
void ExpectRefusal(const QString& path, CatalogueKind kind, int slot, const QString& why) {
  const QByteArray main = ReadFile(MainConnectionString().File());
  const QByteArray file = ReadFile(path);
  EXPECT_THAT([&] { ImportCompanyTransferFile(path, kind, slot); },
              ThrowsMessage<Error>(HasSubstr(why.toStdString())));
  EXPECT_TRUE(ReadFile(MainConnectionString().File()) == main) << why.toStdString();
  EXPECT_TRUE(ReadFile(path) == file) << why.toStdString();
}

class CompanyTransfer : public ScreenTest {
 protected:
  // Rows get their IDs in the order they are added: profiles OTHER 1, P2 2, SLAT 3, P1 4;
  // accessories Βήτα 1, άλφα 2, FOREIGN 3. A first import therefore starts at profile 5 and
  // accessory 4. SLAT is left out of a profile export by its Katigoria of 1, and FOREIGN by its
  // company.
  CompanyTransfer() {
    AddCompany(kProfiles, kAlpha, "Alpha", {ActiveSeries("Σειρά 40")});
    // Only the last of the forty series is filled, and of the colours only the first and the last:
    // company n owns the hundred rows from (n - 1) * 100 + 1, so company 3 has 201 to 300.
    SetRow("ETAIRIES_PROFIL", kAlpha, {{"Seira1", Value()}, {"Seira40", series}});
    SetRow("XROMATA_PROFIL", 201, {{"onoma", "Λευκό"}});
    SetRow("XROMATA_PROFIL", 300, {{"onoma", QString(50, u'Ω')}});
    AddRow("PROFIL", {{"Kodikos", "OTHER"}, {"Etairia", kSlot}, {"MaziTou", links}});
    AddRow("PROFIL", {{"Kodikos", "P2"}, {"Etairia", kAlpha}, {"MaziTou", links}, {"Dia1", 0.8}});
    AddRow("PROFIL", {{"Kodikos", "SLAT"}, {"Etairia", kAlpha}, {"Katigoria", 1}});
    AddRow("PROFIL", {{"Kodikos", "P1"}, {"Etairia", kAlpha}, {"Sxima", "last column"}});
    // 7 and 8 are stray values to be overwritten: in the file Timi3 carries the accessory's old
    // ID, and timi2 gets the new one during the import.
    AddRow("DIAFORA", {{"Kodikos", "Βήτα"}, {"IDProm", kAlpha}, {"timi2", 7}, {"Timi3", 8}});
    AddRow("DIAFORA", {{"Kodikos", "άλφα"}, {"IDProm", kAlpha}, {"Eidos", 30}, {"Axia", 1.5}});
    AddRow("DIAFORA", {{"Kodikos", "FOREIGN"}, {"IDProm", 4}});
  }

  QString Export(const QString& name = "ALPHA_METAF.MDB", CatalogueKind kind = kProfiles,
                 int company = kAlpha) const {
    const QString path = suite.Root() + '/' + name;
    WriteCompanyTransferFile(path, kind, company);
    return path;
  }

  const QString series = EncodeSeriesRecord(ActiveSeries("Σειρά 40"));
  // An exported accessory, a profile with the same ID, one that stays behind, another exported one.
  const QString links = Link(1, 1) + Link(56, 1) + Link(2, 3) + Link(30, 2);
};

// Only the full ending _METAF.mdb is recognised, also in small letters, so alpha.mdb keeps its own
// ending and gets another. In the other direction the name stops at the first underscore or, where
// there is none, before .mdb; dots inside it stay.
TEST(TransferFileNames, GetTheirEndingOnceAndGiveTheCompanyItsName) {
  for (const auto& [typed, name] : {std::pair{" άλφα ", "ΆΛΦΑ_METAF.mdb"},
                                    {"alpha_metaf.mdb", "ALPHA_METAF.MDB"},
                                    {"alpha.mdb", "ALPHA.MDB_METAF.mdb"}}) {
    EXPECT_EQ(TransferFileName(typed), name);
  }
  for (const auto& [file, company] : {std::pair{"AB_CD_METAF.MDB", "AB"},
                                      {"A.E. Beta.mdb", "A.E. Beta"},
                                      {"Beta", "Beta"},
                                      {" _METAF.mdb", ""}}) {
    EXPECT_EQ(CompanyNameOfFile(file), company);
  }
}

TEST_F(CompanyTransfer, TheFileHoldsTheProfilesTheMarkerAndTheAccessoriesByCode) {
  Export();
  const Connection file = Connect(Export());  // the second replaces the first
  EXPECT_THAT(Texts(file, Query("PROFIL"), "Kodikos"), ElementsAre("P2", "P1", "Oi_Seires_Mou"));
  EXPECT_THAT(Texts(file, Query("PROFIL"), "Etairia"), ElementsAre("3", "3", "111"));
  EXPECT_THAT(Texts(file, Query("PROFIL"), "Katigoria"), ElementsAre("0", "0", "9"));
  // The block is 40 series of 80 characters, then 100 colour names of 50. Thirty-nine series are
  // blank and the last is padded with 7 spaces to 80. Λευκό with 45 signs fills the first name, 98
  // empty names follow, and Ω fills the last: 3200 + 5000 = 8200 characters.
  EXPECT_EQ(file.Get("PROFIL", 3).RawText("MaziTou"),
            QString(39 * 80, ' ') + series + QString(7, ' ') + "Λευκό" +
                QString(45 + 98 * 50, '@') + QString(50, u'Ω'));
  EXPECT_THAT(Texts(file, Query("DIAFORA"), "Kodikos"), ElementsAre("άλφα", "Βήτα"));
  EXPECT_THAT(Texts(file, Query("DIAFORA"), "Timi3"), ElementsAre("2", "1"));
}

TEST_F(CompanyTransfer, AFailedExportLeavesTheEarlierFileAndNoOther) {
  const QByteArray earlier = ReadFile(Export());
  suite.Connect(kTransferTemplate).RunScript("alter table DIAFORA add column Extra");
  EXPECT_THAT([&] { Export(); }, ThrowsMessage<Error>(HasSubstr("same columns")));
  EXPECT_TRUE(ReadFile(suite.Root() + "/ALPHA_METAF.MDB") == earlier);
  EXPECT_THAT(QDir(suite.Root()).entryList(QDir::Files | QDir::Hidden),
              ElementsAre("ALPHA_METAF.MDB"));
}

// An older version let pasted control characters through; the export says where one is.
TEST_F(CompanyTransfer, AnExportNamesTheRowThatHoldsAControlCharacter) {
  MainConnection().RunScript("update PROFIL set Kodikos = cast(x'500033' as text) where ID = 4");
  EXPECT_THAT([&] { Export(); },
              ThrowsMessage<Error>(HasSubstr(
                  "Row 4 of the table PROFIL holds the control character 0 in its field Kodikos")));
  EXPECT_THAT(QDir(suite.Root()).entryList(QDir::Files | QDir::Hidden), ElementsAre());
}

// The import takes an "@" at the end of a colour name for the name's filling.
TEST_F(CompanyTransfer, AnExportRefusesAColourNameThatEndsInAnAt) {
  SetRow("XROMATA_PROFIL", 202, {{"onoma", "RAL 9016 @"}});
  EXPECT_THAT([&] { Export(); }, ThrowsMessage<Error>(HasSubstr("«RAL 9016 @» ends in «@»")));
  EXPECT_THAT(QDir(suite.Root()).entryList(QDir::Files | QDir::Hidden), ElementsAre());
}

TEST_F(CompanyTransfer, ImportFillsTheSlotAndPointsTheLinksAtTheNewAccessories) {
  SetRow("XROMATA_PROFIL", 202, {{"onoma", "RAL 9016 @ 30%"}});  // its "@" is no filling
  const QString path = Export();
  // The import has to replace this old text as well, not merely add to the row.
  SetRow("ETAIRIES_PROFIL", kSlot, {{"Seira1", "left over"}, {"OmadesColor", "left over"}});
  Connect(path).RunScript("insert into PROFIL (Kodikos) values ('after the marker')");
  ImportCompanyTransferFile(path, kProfiles, kSlot);

  const Record company = StoredRow("ETAIRIES_PROFIL", kSlot);
  EXPECT_EQ(company.RawText("onoma"), "ALPHA");
  EXPECT_TRUE(company.Flag("Enable") && company.Flag("PVC") && company.Flag("ALU"));
  EXPECT_EQ(company.RawText("Seira1"), "");
  EXPECT_EQ(company.RawText("Seira40"), series);
  // Each group name here is filled with @: 5 + 15 characters make the first 20, then 7 + 173 make
  // the other 180, so the text is 200 long.
  EXPECT_EQ(company.RawText("OmadesColor"), "Λευκό@@@@@@@@@@@@@@@Έγχρωμο" + QString(173, '@'));
  EXPECT_EQ(LoadColourNames(kProfiles, kSlot), LoadColourNames(kProfiles, kAlpha));
  EXPECT_EQ(Texts(MainConnection(), ColoursOf(kProfiles, kSlot), "MyCOmada").join(""),
            "0" + QString(99, '1'));

  // The condition finds the new rows only if the two working columns are 0 in the catalogue. In
  // the file, timi2 keeps the new IDs: 4 for άλφα and 5 for Βήτα.
  const Query accessories = Query("DIAFORA").Where("IDProm = ? and timi2 = 0 and Timi3 = 0", kSlot);
  EXPECT_THAT(Texts(MainConnection(), accessories, "Axia"), ElementsAre("1,5", "0"));
  EXPECT_THAT(Texts(Connect(path), Query("DIAFORA"), "timi2"), ElementsAre("4", "5"));

  // OTHER was in slot 5 beforehand and keeps its links. In P2, accessory 1 becomes 5 and accessory
  // 2 becomes 4. Category 56 points at a profile, so its 1 stays, and accessory 3 belongs to
  // another company and stays as well.
  EXPECT_THAT(Texts(MainConnection(), Query("PROFIL").Where("Etairia = ?", kSlot), "MaziTou"),
              ElementsAre(links, Link(1, 5) + Link(56, 1) + Link(2, 3) + Link(30, 4), ""));
  EXPECT_EQ(StoredRow("PROFIL", 5).RawText("Dia1"), "0,8");
  EXPECT_EQ(StoredRow("PROFIL", 6).RawText("Sxima"), "last column");
}

// A colour row missing on either side leaves its name out, and every other name at its colour.
TEST_F(CompanyTransfer, ColourNamesKeepTheirColoursWhereAColourRowIsMissing) {
  SetRow("XROMATA_PROFIL", 260, {{"onoma", "Μπλε"}});
  // Row 250 is missing in the exported company and row 420 in the slot. Each name goes by its
  // place in the hundred: 260 is the sixtieth, so it starts 59 * 50 characters into the names and
  // lands at 460, while 450 stays empty because 250 had no name to give.
  MainConnection().RunScript("delete from XROMATA_PROFIL where ID in (250, 420)");
  const Connection file = Connect(Export());
  EXPECT_EQ(file.Get("PROFIL", 3).RawText("MaziTou").mid(3200 + 59 * 50, 4), "Μπλε");

  ImportCompanyTransferFile(suite.Root() + "/ALPHA_METAF.MDB", kProfiles, kSlot);
  const std::pair<int, QString> names[] = {
      {401, "Λευκό"}, {450, ""}, {460, "Μπλε"}, {500, QString(50, u'Ω')}};
  for (const auto& [id, name] : names) {
    EXPECT_EQ(StoredRow("XROMATA_PROFIL", id).RawText("onoma"), name) << id;
  }
}

TEST_F(CompanyTransfer, AShutterCompanyNumbered111TravelsWithItsTwentySeries) {
  // The company's number equals the marker row's, so its own profile must not be taken for the
  // marker. Shutters have twenty series, which puts the colours at 20 * 80 = 1600, and the first
  // colour of company 111 is row 110 * 100 + 1 = 11001.
  MainConnection().RunScript(
      "insert into ETAIRIES_ROLLA (ID) values (111);"
      "insert into XROMATA_ROLLA (ID, onoma) values (11001, 'Oak');"
      "update PROFIL set Etairia = 111 where Kodikos = 'SLAT'");
  const QString last = EncodeSeriesRecord(ActiveSeries("Last"));
  SetRow("ETAIRIES_ROLLA", 111, {{"Seira20", last}});
  const QString path = Export("Rollo.mdb", kRollingShutters, 111);
  EXPECT_EQ(Connect(path).Get("PROFIL", 2).RawText("MaziTou").indexOf("Oak"), 1600);

  EXPECT_EQ(ImportCompanyTransferFile(path, kRollingShutters, kSlot).profiles, 1);
  EXPECT_EQ(StoredRow("ETAIRIES_ROLLA", kSlot).Text("onoma"), "Rollo");
  EXPECT_EQ(StoredRow("ETAIRIES_ROLLA", kSlot).Text("Seira20"), last);
  EXPECT_EQ(StoredRow("XROMATA_ROLLA", 401).Text("onoma"), "Oak");
  EXPECT_EQ(StoredRow("PROFIL", 5).Integer("Katigoria"), 1);
}

TEST_F(CompanyTransfer, ARefusedOrFailedImportChangesNeitherFile) {
  const QString catalogue = suite.Root() + "/dorvo-copy.mdb";
  WriteFile(catalogue, ReadFile(MainConnectionString().File()));
  ExpectRefusal(catalogue, kProfiles, kSlot, "does not hold an exported company");
  const QString resources = suite.Root() + "/viduvud-copy.mdb";  // the same password, no profiles
  WriteFile(resources, ReadFile(DataFolder() + kResourceDatabase));
  ExpectRefusal(resources, kProfiles, kSlot, "does not hold an exported company");
  const QString notes = suite.Root() + "/NOTES_METAF.MDB";
  WriteFile(notes, "Alpha's price list");
  ExpectRefusal(notes, kProfiles, kSlot, "is not a database");
  ExpectRefusal(Export("SLATS_", kRollingShutters), kNets, kSlot, "another catalogue");
  ExpectRefusal(Export("NO PROFILES_", kProfiles, 9), kNets, kSlot, "another catalogue");
  ExpectRefusal(Export("NO NETS_", kNets), kProfiles, kSlot, "another catalogue");
  ExpectRefusal(Export("_METAF.MDB"), kProfiles, kSlot, "must begin with the name");
  ExpectRefusal(Export(), kProfiles, kAlpha, "now taken");

  const QString unwritable = Export();  // file permissions would not stop the superuser
  // The import writes the new accessory IDs into the file. The trigger makes that write fail, and
  // whatever the import has put into the catalogue must then be undone too.
  Connect(unwritable)
      .RunScript(
          "create trigger refuse before update on DIAFORA "
          "begin select raise(abort, 'not writable'); end");
  ExpectRefusal(unwritable, kProfiles, kSlot, "not writable");
}

QString Damaged(const QString& table, int row, const QString& field) {
  return QString("in the table %1, row %2, the field %3 does not hold")
      .arg(table)
      .arg(row)
      .arg(field);
}

// A file damaged by a crash, a copy or another tool would put its defects into the catalogue.
TEST_F(CompanyTransfer, ASeriesBlockThatIsNotWholeIsRefused) {
  const QString path = Export();
  const QString block = Connect(path).Get("PROFIL", 3).RawText("MaziTou");
  const QString colours = block.mid(40 * 80);
  // In order: cut within the first series; one character short of all the series; half a colour
  // name; one name too many; a stray letter at the end of a blank series; a series record cut off
  // and padded to its width; a colour name that begins with a blank, then one with a zero
  // character; no text at all.
  const QString damaged[] = {
      block.left(37),
      block.left(40 * 80 - 1),
      block.left(40 * 80 + 25),
      block + QString(50, '@'),
      QString(79, ' ') + 'x' + block.mid(80),
      block.left(39 * 80) + series.left(40) + QString(40, ' ') + colours,
      block.left(40 * 80) + ' ' + colours.mid(1),
      block.left(40 * 80) + QChar(0) + colours.mid(1),
      "",
  };
  for (const QString& text : damaged) {
    const Connection file = Connect(path);
    // AssignPacked is given the zero character as the filling, because one of the texts holds it.
    Record marker = file.Get("PROFIL", 3);
    marker["MaziTou"].AssignPacked(
        text, {.tables = {"PROFIL"}, .columns = {"MaziTou"}, .fill = {QChar(0)}});
    marker.Update();
    ExpectRefusal(path, kProfiles, kSlot, Damaged("PROFIL", 3, "MaziTou"));
  }

  // What a file written elsewhere may hold: a name only for each colour row there was, or no block.
  for (const Value& text : {Value(block.left(40 * 80 + 2 * 50)), Value()}) {
    const Connection file = Connect(path);
    Record marker = file.Get("PROFIL", 3);
    marker["MaziTou"] = text;
    marker.Update();
    ImportCompanyTransferFile(path, kProfiles, kSlot);
    EXPECT_EQ(StoredRow("XROMATA_PROFIL", 401).RawText("onoma"), text.IsNull() ? "" : "Λευκό");
    EXPECT_EQ(StoredRow("ETAIRIES_PROFIL", kSlot).RawText("Seira40"), text.IsNull() ? "" : series);
    // Frees the slot for the next round but leaves the series and colours there, so the second
    // import must clear them itself.
    MainConnection().RunScript("update ETAIRIES_PROFIL set Enable = 0, onoma = '' where ID = 5");
  }
}

// A profile after the marker row is not imported, and the marker's columns are not a profile's.
TEST_F(CompanyTransfer, OnlyTheRowsThatTheImportCopiesAreChecked) {
  const QString path = Export();
  Connect(path).RunScript(
      "update PROFIL set seires = 'xyz', Xromata = 'cut' where ID = 3;"
      "insert into PROFIL (Kodikos, MaziTou, seires) values ('after', 'zz|garbage|<<>>', 'xyz')");
  ImportCompanyTransferFile(path, kProfiles, kSlot);
  // OTHER, already in the slot, and the two exported profiles make 3; the row after the marker
  // would make it 4.
  EXPECT_EQ(MainConnection().Count(Query("PROFIL").Where("Etairia = ?", kSlot)), 3);
}

// A text that holds a control character is refused with its row, and the import leaves no trace.
TEST_F(CompanyTransfer, AControlCharacterInACopiedTextIsRefusedWithItsRowAndLeavesNoTrace) {
  const QString path = Export();
  const PackedLayout anything = {
      .tables = {"PROFIL", "DIAFORA"}, .columns = {"Perigrafi", "Kodikos"}, .fill = "\t"};
  for (const auto& [table, row, column] :
       {std::tuple{"PROFIL", 2, "Kodikos"}, {"DIAFORA", 1, "Perigrafi"}}) {
    const QByteArray intact = ReadFile(path);
    {
      const Connection file = Connect(path);
      Record damaged = file.Get(table, row);
      damaged[column].AssignPacked("A\tB", anything);
      damaged.Update();
    }
    ExpectRefusal(path, kProfiles, kSlot,
                  QString("Row %1 of the table %2 holds the control character 9 in its field %3")
                      .arg(row)
                      .arg(table, column));
    // The next round must meet its own damage alone, or the refusal could name the first row
    // again.
    WriteFile(path, intact);
  }
}

/// The sample catalogue's companies, exported.
class SampleTransfer : public SuiteTest {
 protected:
  SampleTransfer() {
    suite.UseSampleCatalogue();
    suite.Start();
    for (const CatalogueKind kind : {kProfiles, kRollingShutters, kNets}) {
      for (const CompanyEntry& company : LoadCompanyList(kind, Companies::kEnabledAndNamed)) {
        const QString path = QString("%1/C%2_%3_METAF.MDB")
                                 .arg(suite.Root())
                                 .arg(static_cast<int>(kind))
                                 .arg(company.id);
        WriteCompanyTransferFile(path, kind, company.id);
        files.push_back({path, kind});
      }
    }
  }

  /// A free slot of the catalogue.
  static int FreeSlot(CatalogueKind kind) {
    // The result is 0 when no slot is free.
    for (const CompanySlot& slot : ReadCompanySlots(kind)) {
      if (slot.free) return slot.id;
    }
    return 0;
  }

  std::vector<std::pair<QString, CatalogueKind>> files;
};

// Each packed column that the import copies, one character short (or "x" where the sample has
// none) in a row that has its layout,
// names its table, row and field, and nothing is imported.
TEST_F(SampleTransfer, ADamagedPackedColumnIsRefusedByTableRowAndField) {
  int damaged = 0;
  for (const PackedLayout& layout : AllPackedColumns()) {
    for (const QString& table : layout.tables) {
      if (table != "PROFIL" && table != "DIAFORA") continue;
      for (const QString& column : layout.columns) {
        SCOPED_TRACE((table + '.' + column + " where " + layout.rows).toStdString());
        bool found = false;
        for (const auto& [path, kind] : files) {
          const Connection file = Connect(path);
          Query rows = Query(table).Columns({column}).Where(layout.rows.toUtf8().constData());
          // Puts rows that have a value first, because "is null" yields 0 for them; a null is
          // picked only where there is nothing else to damage.
          rows.OrderBy(QString("%1 is null").arg(QuoteName(column)).toUtf8().constData());
          if (table == "PROFIL") rows.Where("Etairia <> 111");
          const std::optional<Record> row = file.First(rows);
          if (!row) continue;
          const QByteArray intact = ReadFile(path);
          Record changed = *row;
          const QString text = row->RawText(column);
          // A packed text needs its full length, so one character less is enough to break it; an
          // empty one has nothing to cut and gets a stray letter.
          changed[column] = text.isEmpty() ? "x" : text.chopped(1);
          changed.Update();
          ExpectRefusal(path, kind, FreeSlot(kind), Damaged(table, row->Id(), column));
          WriteFile(path, intact);
          found = ++damaged > 0;
          break;
        }
        EXPECT_TRUE(found) << "no exported row has this layout";
      }
    }
  }
  EXPECT_GT(damaged, 20);
}

/// Imports in a process of its own, which dies `microseconds` after its report number `fatal`.
void ImportAndDie(const QString& path, int slot, int fatal, int microseconds) {
  MainConnection().Close();  // an open database must not be carried across a fork
  const pid_t child = fork();
  if (child == 0) {
    [&]() noexcept {
      MainConnection() = Connection(MainConnectionString());
      ImportCompanyTransferFile(path, kProfiles, slot, [&](const TransferProgress&) {
        // The count falls with each report and triggers once, at 0, since later values are
        // negative. SIGKILL stops the import at that very report; the alarm lets it run on and
        // ends it later, as SIGALRM kills a process by default.
        if (--fatal == 0) microseconds == 0 ? raise(SIGKILL) : ualarm(microseconds, 0);
      });
    }();
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_THAT(WTERMSIG(status), testing::AnyOf(SIGKILL, SIGALRM));
  MainConnection() = Connection(MainConnectionString());
}

TEST_F(CompanyTransfer, AKilledImportLeavesAllOfTheCompanyOrNoneOfIt) {
  // More than SQLite keeps in memory, so that it writes into the file before the commit.
  const QString empty_slots = PackColourSlots({});
  Transaction filling(MainConnection());
  for (int n = 0; n < 300; ++n) {
    const int accessory = AddRow("DIAFORA", {{"IDProm", kAlpha}});
    AddRow("PROFIL",
           {{"Etairia", kAlpha}, {"MaziTou", Link(1, accessory)}, {"Xromata", empty_slots}});
  }
  filling.Commit();
  const QString path = Export();
  int reports = 0;
  // A full run counts the reports of an import, so that the kills can be spread over it; slot 10
  // also shows what a complete company looks like.
  ImportCompanyTransferFile(path, kProfiles, 10, [&](const TransferProgress&) { ++reports; });

  const auto parts_of = [](int slot) {
    const Connection& main = MainConnection();
    // Characters 4 to 9 of a packed link are its ID, so this asks whether a profile's first link
    // points at an accessory of its own company.
    const char* own_link =
        "cast(substr(MaziTou, 4, 6) as integer) in "
        "(select ID from DIAFORA where IDProm = Etairia)";
    return std::array{main.Count(Query("PROFIL").Where("Etairia = ?", slot)),
                      main.Count(Query("PROFIL").Where("Etairia = ?", slot).Where(own_link)),
                      main.Count(Query("DIAFORA").Where("IDProm = ?", slot)),
                      main.Count(Query("ETAIRIES_PROFIL").Where("ID = ? and Enable", slot)),
                      main.Count(ColoursOf(kProfiles, slot).Where("onoma <> ''"))};
  };
  // The 302 profiles are the 300 added here with P2 and P1; P1 has no links, hence 301. The 302
  // accessories are 300 with Βήτα and άλφα, followed by one enabled company and two colour names.
  const std::array all = {302, 301, 302, 1, 2}, none = {0, 0, 0, 0, 0};
  ASSERT_EQ(parts_of(10), all);

  int slot = 11;
  // Even the last report comes before the commit, so these kills must leave nothing behind and can
  // share slot 11.
  for (const int fatal : {reports / 4, reports / 2, reports * 3 / 4, reports}) {
    ImportAndDie(path, slot, fatal, 0);
    EXPECT_EQ(parts_of(slot), none) << "killed at report " << fatal;
  }
  for (const int microseconds : {1'000, 8'000, 20'000, 50'000, 900'000}) {  // around the commits
    // A kill after the last report may fall on either side of the commit. The company may then be
    // there, so each try takes a new slot, from 12 to 16.
    ImportAndDie(path, ++slot, reports, microseconds);
    EXPECT_THAT(parts_of(slot), testing::AnyOf(all, none)) << "killed after " << microseconds;
  }
  EXPECT_THAT(DatabaseCheck(suite.Root() + kDataFolder).IntegrityFaults(), testing::IsEmpty());
  ImportCompanyTransferFile(path, kProfiles, 11);  // both files are still sound
  EXPECT_EQ(parts_of(11), all);
}

}  // namespace
}  // namespace lumivar::test
