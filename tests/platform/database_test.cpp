/*
 * Checks the database classes against real files in a temporary folder. The first fixture holds
 * one table, which the tests fill through records, scripts or prepared inserts and then read back,
 * often through a second Connection to the same file, so that stored contents are compared and not
 * what the first one remembers. That second connection also plays the other user in the tests on
 * conflicts and locks. The second fixture holds two databases and compares two ways of copying a
 * row between them, by record and from the stored bytes. Refused values are expected to fail with
 * an Error that names the column and to leave nothing written.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "platform/database/connection.h"
#include "platform/system/files.h"
#include "platform/values/number.h"
#include "support/printers.h"

namespace lumivar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// A test starts with a new file and an empty table, so IDs count from 1 and can be written out as
// plain numbers in the expectations.
class Database : public testing::Test {
 protected:
  Database() {
    // The columns are chosen for their limits: a text of five characters compared without case, a
    // single, small integers and a flag. _Κ1 has a Greek capital and a default of 7, for looking
    // up names in another case and for columns left unassigned.
    database.RunScript(R"(create table Items (
        ID INTEGER primary key autoincrement, Name VARCHAR(5) collate nocase, Memo TEXT,
        Price FLOAT default 0, Count SMALLINT default 0, Small TINYINT default 0,
        Used BOOLEAN default 0, _Κ1 DOUBLE default 7))");
  }

  int Add(const QString& name) {
    Record row = database.AddNew("Items");
    row["Name"] = name;
    row.Update();
    return row.Id();
  }

  // Keeps the order of the query, so a comparison with ElementsAre checks the sorting as well as
  // the selection.
  std::vector<int> Ids(const Query& query) {
    std::vector<int> ids;
    for (const Record& row : database.Open(query)) ids.push_back(row.Id());
    return ids;
  }

  // Both kinds of quotes and a semicolon would break a statement that took the password in without
  // quoting it.
  static constexpr char kPassword[] = "it's a \"secret\";";
  // The order of these members matters: the source needs the folder's path, and the database needs
  // the source. They are destroyed in reverse, so the connection closes before the folder is
  // removed.
  QTemporaryDir folder;
  ConnectionString source{folder.filePath("a.mdb"), kPassword};
  Connection database = Connection::Create(source);
};

TEST_F(Database, AFileThatCannotBeOpenedIsAClearErrorAndStaysUntouched) {
  WriteFile(folder.filePath("foreign.mdb"), QByteArray(9000, 'x'));
  WriteFile(folder.filePath("empty.mdb"), {});
  // Only the first 1000 bytes of a real database, so the file begins as it should but is
  // incomplete.
  WriteFile(folder.filePath("cut.mdb"), ReadFile(source.File()).left(1000));
  for (const ConnectionString& bad :
       {source.WithFile(folder.filePath("foreign.mdb")),
        source.WithFile(folder.filePath("empty.mdb")), source.WithFile(folder.filePath("cut.mdb")),
        ConnectionString(source.File(), "another secret")}) {
    const QByteArray before = ReadFile(bad.File());
    // The four cases give the same message, which must not show the password. Both passwords used
    // here contain the word that is searched for.
    EXPECT_THAT([&] { Connection{bad}; }, ThrowsMessage<Error>(AllOf(HasSubstr("another password"),
                                                                     Not(HasSubstr("secret")))))
        << bad.File().toStdString();
    // SQLite takes an empty file for a new database and would fill it on the first write, so the
    // bytes are compared and not just the error.
    EXPECT_EQ(ReadFile(bad.File()), before);
  }

  const QString missing = folder.filePath("missing.mdb");
  EXPECT_THAT([&] { Connection{source.WithFile(missing)}; },
              ThrowsMessage<Error>(HasSubstr("not found")));
  // SQLite creates a missing file by default, so a mistyped path could leave an empty database
  // behind.
  EXPECT_FALSE(FileExists(missing));
}

TEST_F(Database, ValuesComeBackExactly) {
  // Holds what is easily lost on the way: a leading U+FEFF, a quote, a NUL in the middle, a
  // character outside the basic plane, a line break and a trailing blank.
  const QString memo = QChar(0xFEFF) + QString("a'") + QChar(0) + "ώ😀\r\n ";
  // A NUL is refused as a control character unless the layout names this table and column and has
  // NUL as its fill.
  const PackedLayout filled_with_nul = {
      .tables = {"Items"}, .columns = {"Memo"}, .fill = {QChar(0)}};
  Record row = database.AddNew("items");
  row["name"] = "Κάσα😀";
  row["Memo"].AssignPacked(memo, filled_with_nul);
  row["Price"] = "0.8";
  row["Count"] = 2.5;
  row["Used"] = -1;
  // A new record shows the column's default before it is stored, and finds the column by its
  // lower-case Greek name.
  EXPECT_EQ(row.Number("_κ1"), 7);
  row.Update();

  const Record stored = Connection(source).Get("Items", row.Id());
  EXPECT_EQ(stored["Name"], Value("Κάσα😀"));
  EXPECT_EQ(stored["Memo"], Value(memo));
  EXPECT_EQ(stored["Price"], Value(0.8f));
  // The 2.5 assigned above is rounded to 2 on its way into the integer column.
  EXPECT_EQ(stored["Count"], Value(2));
  // The stored price has to equal the double 0.8. The single 0.8f widened to a double is about
  // 0.800000011920929 and would not be found. The flag assigned as -1 is stored as 1.
  EXPECT_EQ(database.Count(Query("Items").Where("Used = 1 and Price = 0.8")), 1);

  row["Small"] = 3;  // a record that has been added updates its own row
  row.Update();
  EXPECT_EQ(database.Count(Query("Items")), 1);
}

TEST_F(Database, AnUndecodedRowGivesTheStoredBytesAndReadsAsARecordDoes) {
  Record row = database.AddNew("Items");
  row["Name"] = " Κάσα";
  row["Count"] = 3;
  // Its leading U+FEFF is a character, and the blanks around it go as a record's do.
  row["Memo"] = QChar(0xFEFF) + QString(" a  b ") + QChar(0xFEFF) + "  ";
  row["Price"] = 2.5;
  row.Update();
  Add("");
  // Gives the second row a Null name, which must read as no bytes and an empty text.
  database.RunScript("update Items set Name = null where Name = ''");
  std::vector<std::tuple<QByteArray, QString, int, int>> read;
  const QStringList columns = {"Name", "Count", "Memo", "Price"};
  // Kept as stored, trimmed and whole, they are decoded later as the record reads them.
  StoredTexts kept;
  std::vector<std::pair<int, Record>> kept_of;
  database.ForEachUndecoded(Query("Items").Columns(columns), [&](const UndecodedRow& item) {
    // Position 0 is the ID, which comes ahead of the requested columns, so Name is at 1 and Count
    // at 2. Bytes gives the name with its leading blank, and Text gives it trimmed.
    read.emplace_back(item.Bytes(1).toByteArray(), item.Text(1), item.Integer(2), item.Integer(0));
    const Record stored = database.Get("Items", item.Integer(0));
    for (int position = 1; position <= columns.size(); ++position) {
      EXPECT_EQ(item.Text(position), stored.Text(columns[position - 1])) << position;
      kept_of.emplace_back(kept.Keep(item, position), stored);
      // Must directly follow the trimmed Keep: the check below finds the untrimmed text at number
      // + 1.
      kept.Keep(item, position, /*trimmed=*/false);
    }
  });
  // There is one entry per column and row, in column order, so the remainder gives the column
  // back: entry 5 is 5 % 4 = 1, the Count of the second row.
  for (int n = 0; const auto& [number, stored] : kept_of) {
    const QString column = columns[n++ % columns.size()];
    EXPECT_EQ(kept.Text(number), stored.Text(column)) << column.toStdString();
    EXPECT_EQ(kept.Text(number + 1), stored.RawText(column)) << column.toStdString();
  }
  EXPECT_THAT(read, ElementsAre(std::tuple(QString(" Κάσα").toUtf8(), "Κάσα", 3, row.Id()),
                                std::tuple(QByteArray(), "", 0, row.Id() + 1)));

  // Whatever another program stored, in a column of any type.
  database.Delete(Query("Items"));
  const QStringList typed = {"Count", "Name", "Price", "Used", "_Κ1"};
  for (const char* stored : {"2147483647", "-2147483648", "3000000000", "-3000000000", "2.5", "3.5",
                             "0.1", "1e300", "'7'", "' 8 '", "' Κάσα '", "'x'", "null", "x'01'"}) {
    database.RunScript(QString("insert into Items (Count) values (%1)").arg(stored));
  }
  // Starts at 1 because column 0 is Count itself, from which the others are filled. In this way
  // each stored value is tried in a column of each type.
  for (int column = 1; column < typed.size(); ++column) {
    database.RunScript(QString("update Items set %1 = Count").arg(typed[column]));
  }
  // These go straight into Price, without passing through Count first. 1e39 is too large for a
  // single, and SQLite reads 1e999 as infinity.
  for (const char* stored :
       {"2.5", "-7", "1e39", "'7'", "' 8 '", "'x'", "null", "x'01'", "1e999"}) {
    database.RunScript(QString("insert into Items (Price) values (%1)").arg(stored));
  }
  const Query query = Query("Items").Columns(typed);
  const Recordset records = database.Open(query);
  // Moves in step with the undecoded rows, which works because both come from the same query. The
  // check after the loop shows that both ended together.
  auto record = records.begin();
  database.ForEachUndecoded(query, [&](const UndecodedRow& item) {
    EXPECT_EQ(item.Integer(1), record->Integer("Count")) << record->Text("Count").toStdString();
    // The record holds a float only where the stored value could become one. In the other rows
    // Single must give no value rather than a 0.
    const auto* single = std::get_if<float>(&(*record)["Price"].Held());
    EXPECT_EQ(item.Single(3), single ? std::optional(*single) : std::nullopt)
        << record->Text("Price").toStdString();
    for (int position = 0; position <= typed.size(); ++position) {
      EXPECT_EQ(item.Read(position, record->ColumnAt(position).type), (*record)[position])
          << position << ' ' << record->Text("Count").toStdString();
    }
    ++record;
  });
  EXPECT_EQ(record, records.end());
}

// An editor shows a Null text as an empty box; saved unchanged, the row must keep its Null.
TEST_F(Database, AnEmptyTextKeepsAStoredNullButIsStoredInANewRowOrOverAText) {
  Record added = database.AddNew("Items");
  added["Name"] = "";
  added.Update();
  const int empty = added.Id();
  const int null = Add("x");
  database.RunScript(QString("update Items set Name = null where ID = %1").arg(null));
  const int text = Add("abc");

  // The three rows hold an empty text, a Null and "abc" and get the same assignments, so any
  // difference afterwards comes from what was stored before.
  for (const int id : {empty, null, text}) {
    Record row = database.Get("Items", id);
    row["Name"] = "x";  // a later assignment holds
    row["Name"] = "";
    row.Update();
  }
  const Connection other(source);
  EXPECT_EQ(other.Get("Items", empty)["Name"], Value(""));
  EXPECT_EQ(other.Get("Items", null)["Name"], Value());
  EXPECT_EQ(other.Get("Items", text)["Name"], Value(""));
}

TEST_F(Database, NewRecordsOfATableStoreEachTheColumnsThatItAssigned) {
  Record first = database.AddNew("Items");
  first["Name"] = "a";
  first.Update();
  Record second = database.AddNew("Items");
  second["Price"] = 2;
  // Assigned after Price and in another case, so an insert that relied on the first record's
  // columns would store the wrong values.
  second["name"] = "b";
  second.Update();
  // Assigns the name alone, after a record that also set a price. Its price must be the default 0
  // and not the 2 of the record before.
  Record third = database.AddNew("Items");
  third["Name"] = "c";
  third.Update();

  const Connection other(source);
  EXPECT_EQ(other.Get("Items", second.Id())["Price"], Value(2.0f));
  EXPECT_EQ(other.Get("Items", second.Id())["Name"], Value("b"));
  EXPECT_EQ(other.Get("Items", third.Id())["Price"], Value(0.0f));
  EXPECT_EQ(other.Get("Items", third.Id())["Name"], Value("c"));
}

TEST_F(Database, AValueThatDoesNotFitIsRefusedByName) {
  // Each value is just outside its column or is no number: six characters where five fit, 32768
  // where a SMALLINT ends at 32767, -1 below a TINYINT's 0, and 1e39 above the largest single,
  // about 3.4e38.
  const std::pair<const char*, Value> misfits[] = {
      {"Name", "abcdef"}, {"Count", 32768}, {"Small", -1}, {"Price", "1,2x"},
      {"Price", 1e39},    {"Price", ""},    {"Count", " "}};
  Record row = database.AddNew("Items");
  for (const auto& [column, value] : misfits) {
    // The refusal comes from the assignment, without waiting for Update. The extra parentheses
    // keep the commas of the capture list from splitting the macro's arguments.
    EXPECT_THAT(([&, column = column, value = value] { row[column] = value; }),
                ThrowsMessage<Error>(HasSubstr(column)));
  }
  EXPECT_THROW(row["Nothing"] = 1, Error);
  EXPECT_THROW(database.Open(Query("Items").Columns({"Nothing"})), Error);
}

// An import stores its new rows through one statement; each must hold, byte for byte, what a
// new record with the same assignments holds, and be refused where the record is.
TEST_F(Database, NewRowsStoreAndRefuseWhatNewRecordsDo) {
  const QStringList columns = {"Name", "Memo", "Price", "Count", "Used", "_κ1"};
  const std::vector<std::vector<Value>> rows = {
      {"Κάσα😀", QChar(0xFEFF) + QString(" a\r\nb "), "0.8", 2.5, -1, 3},
      {Value(), Value(), Value(), Value(), Value(), Value()},
      {"", "", 0, "7", 0, 1.25f},
      {" ", "  ", 1.25f, 3.5, true, "1,5"},
      {"ώ", QString(QChar(0xFEFF)), "1.234,5", -0.5, 2, 1e300}};
  NewRows new_rows(database, "Items", columns);
  for (const std::vector<Value>& values : rows) {
    Record record = database.AddNew("Items");
    for (int i = 0; i < columns.size(); ++i) record[columns[i]] = values[i];
    record.Update();
    const int added = new_rows.Add(values);
    // The two inserts take consecutive IDs, so the prepared one uses up no ID of its own beyond
    // the row's.
    EXPECT_EQ(added, record.Id() + 1);
    QStringList alike;
    // Small is not among the assigned columns, so its default is compared as well.
    for (const char* column : {"Name", "Memo", "Price", "Count", "Small", "Used", "\"_Κ1\""}) {
      // The hex of a Null and of an empty text are both empty, so the types are compared too.
      // Comparing hex also avoids the collation of Name, for which "a" and "A" are equal.
      alike << QString("typeof(a.%1) = typeof(b.%1) and hex(a.%1) = hex(b.%1)").arg(column);
    }
    const QByteArray same_bytes =
        QString("exists (select 1 from Items a, Items b where a.ID = %1 and b.ID = %2 and %3)")
            .arg(record.Id())
            .arg(added)
            .arg(alike.join(" and "))
            .toUtf8();
    // The comparison runs inside SQLite, so it sees the stored form and does not depend on the
    // decoding of the classes under test. It counts 1 if the two rows are alike and 0 if not.
    EXPECT_EQ(database.Count(Query("Items").Where("ID = ?", added).Where(same_bytes.constData())),
              1)
        << record.Text("Name").toStdString();
  }

  const int stored = database.Count(Query("Items"));
  const std::pair<const char*, Value> misfits[] = {{"Name", "abcdef"},
                                                   {"Count", 32768},
                                                   {"Price", "1,2x"},
                                                   {"Price", 1e39},
                                                   {"Price", ""},
                                                   {"Count", " "},
                                                   {"Memo", QString("a") + QChar(0)}};
  for (const auto& [column, value] : misfits) {
    std::vector<Value> values = {"a", "b", 1, 2, 0, 0};
    // The other five values fit, so the refusal can only be due to this one.
    values[columns.indexOf(column)] = value;
    Record record = database.AddNew("Items");
    std::string refusal;
    // The record's own message becomes the expectation for the prepared insert. If the record took
    // the value, the text would stay empty and the check for the column's name would fail.
    try {
      for (int i = 0; i < columns.size(); ++i) record[columns[i]] = values[i];
    } catch (const Error& error) {
      refusal = error.what();
    }
    EXPECT_THAT(refusal, HasSubstr(column));
    EXPECT_THAT([&] { new_rows.Add(values); }, ThrowsMessage<Error>(refusal)) << column;
  }
  EXPECT_EQ(database.Count(Query("Items")), stored);
  EXPECT_THAT(
      [&] {
        // An unknown column is refused when the insert is set up, before a row is given to it.
        NewRows(database, "Items", {"Name", "Nothing"});
      },
      ThrowsMessage<Error>(HasSubstr("Nothing")));
}

// Typed, an empty text is no number; stored so by another program, it is copied as the 0 that it
// has always read as.
TEST_F(Database, ACopyTakesAStoredEmptyTextInANumberColumnAsZero) {
  // SQLite stores a text that is no number as it is, even in a FLOAT or SMALLINT column, so such a
  // row can exist.
  database.RunScript("insert into Items (Name, Price, Count) values ('a', '', ' ')");
  const Record stored = database.Get("Items", 1);
  // Stops the test if the empty text was not stored as text, because the copy below would then
  // prove nothing.
  ASSERT_EQ(stored["Price"], Value(""));
  Record copy = database.AddNew("Items");
  copy.CopyColumnsFrom(stored);
  copy.Update();
  EXPECT_EQ(database.Get("Items", copy.Id())["Price"], Value(0.0f));
  EXPECT_EQ(database.Get("Items", copy.Id())["Count"], Value(0));
}

// A single keeps about seven digits. Typed with more, a number would be stored as another one; a
// number that the program works out is stored as the nearest single, as it always was.
TEST_F(Database, ATypedNumberThatASingleCannotKeepIsRefused) {
  Record row = database.AddNew("Items");
  // 16777217 is 2^24 + 1, the first whole number that a single cannot hold. 123456789 would turn
  // into 123456792, and 1e-50 into 0.
  for (const char* typed : {"123456789", "1,23456789", "1e-50", "16777217"}) {
    EXPECT_THAT([&] { row["Price"] = typed; },
                ThrowsMessage<Error>(HasSubstr("«Price» cannot keep")))
        << typed;
  }
  // 123456792 has nine digits but is exactly a single, so the digits alone do not decide. 0,1 is
  // not exact, but reads back as the same short number.
  for (const char* typed : {"0,1", "123456792", "1234,56", "-0,3", "3,4e38"}) {
    row["Price"] = typed;
    EXPECT_EQ(Value(row["Price"]).ToText(), NumberText(*ParseNumber(typed))) << typed;
  }
  // A double is not a typed text, so the same number as above is accepted here and rounded.
  row["Price"] = 123456789.0;
  EXPECT_EQ(Value(row["Price"]).ToText(), "123456792");
}

// Whichever way a text comes, it holds no control character but the line breaks and what its
// layout fills in by itself.
TEST_F(Database, AControlCharacterIsRefusedByNameUnlessItsLayoutWritesIt) {
  const PackedLayout nul_filled = {.tables = {"Items"}, .columns = {"Memo"}, .fill = {QChar(0)}};
  // Its fill is NUL as well, but it names another column, so it gives Memo no permission.
  const PackedLayout elsewhere = {.tables = {"Items"}, .columns = {"Name"}, .fill = {QChar(0)}};
  Record row = database.AddNew("Items");
  // Takes both ends of the range below the blank, the tab within it and 0x7F, which stands apart
  // from them. The message gives the code in decimal, so 0x1F appears as 31.
  for (const char16_t control : {u'\0', u'\t', u'\x1F', u'\x7F'}) {
    const QString text = QString("ab") + QChar(control);
    EXPECT_THAT([&] { row["Memo"] = text; },
                ThrowsMessage<Error>(
                    HasSubstr("«Memo» holds the control character " + std::to_string(control))));
    // With a label given, the message names the label instead of the column.
    EXPECT_THAT([&] { row["Memo"].Assign(text, "Description"); },
                ThrowsMessage<Error>(HasSubstr("«Description»")));
    // NUL is left out because this layout allows it. The other three are refused even in a packed
    // text.
    if (control != 0) {
      EXPECT_THROW(row["Memo"].AssignPacked(text, nul_filled), Error);
    }
  }
  row["Memo"].AssignPacked(QString("ab") + QChar(0), nul_filled);
  EXPECT_THROW(row["Memo"].AssignPacked(QString(2, QChar(0)), elsewhere), Error);
  // Written back as another program stored it, and not given by a box.
  const QString read = QString("x") + QChar(1);
  // The second argument is the text that was read before. An equal text may go back with its
  // control character, but the next line changes that character and is refused.
  row["Name"].AssignKeeping(read, read);
  EXPECT_THROW(row["Name"].AssignKeeping(QString("x") + QChar(2), read), Error);
  row["Name"] = "a\r\nb";
  row.Update();
  EXPECT_EQ(database.Get("Items", row.Id()).RawText("Name"), "a\r\nb");
  EXPECT_EQ(database.Get("Items", row.Id()).RawText("Memo"), QString("ab") + QChar(0));
}

TEST_F(Database, ComparesGreekWithoutCaseBreaksTiesByIdAndNeverReusesOne) {
  for (const char* name : {"ήλος", "ΒΊΔΑ", "x' --", "βίδα", "last"}) Add(name);
  // Removes the highest ID. The next row must get 6 and not 5 again, so that an old reference
  // cannot point to a new row.
  database.Get("Items", 5).Delete();
  EXPECT_EQ(Add("Άκρο"), 6);

  EXPECT_THAT(Ids(Query("Items").Where("Name = ?", "Βίδα")), ElementsAre(2, 4));
  EXPECT_THAT(Ids(Query("Items").Where("Name = ?", "x' --")), ElementsAre(3));
  // The Latin name comes first, then Άκρο. Rows 2 and 4 differ only in case, so the ID decides
  // between them, and ήλος comes last.
  EXPECT_THAT(Ids(Query("Items").OrderBy("Name")), ElementsAre(3, 6, 2, 4, 1));

  for (const char* name : {"aB1", "Ab", "a_", "ab0", "aΩ", "ab"}) Add(name);
  // The new rows have the IDs 7 to 12. "a_" comes before "Ab" because letters compare in lower
  // case: '_' is below 'b' but above 'B'. "Ab" and "ab" are equal and go by ID, 8 before 12.
  EXPECT_THAT(Ids(Query("Items").Where("ID > 6").OrderBy("Name")),
              ElementsAre(9, 8, 12, 10, 7, 11));
}

TEST_F(Database, UpdateKeepsWhatAnotherUserWroteOrFails) {
  const int id = Add("a");
  const Connection other(source);
  Record mine = database.Get("Items", id);
  // Changes a column that the loaded record has read but does not assign in its first update.
  other.RunScript("update Items set Count = 9");

  mine["Name"] = "b";
  mine.Update();
  EXPECT_EQ(other.Get("Items", id).Integer("Count"), 9);

  // The record read Count as 0 and the row now holds 9, so assigning it is a conflict, unlike the
  // name before.
  mine["Count"] = 1;
  EXPECT_THAT([&] { mine.Update(); }, ThrowsMessage<Error>(HasSubstr("Another user")));
  other.RunScript("delete from Items");  // also shows that the failure left no lock behind
  EXPECT_THAT([&] { mine.Update(); }, ThrowsMessage<Error>(HasSubstr("no longer exists")));
}

TEST_F(Database, AReadOnlyFileIsReadButNotWrittenAndTheRecordKeepsWhatWasAssigned) {
  Record mine = database.Get("Items", Add("a"));
  // Access rights are checked when a file is opened, so a connection that stayed open could still
  // write after the change below.
  database.Close();
  QFile::setPermissions(source.File(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  const QByteArray before = ReadFile(source.File());
  {
    // Root may write any file, so it opens this one as a user who may not.
    constexpr uid_t kNobody = 65534;
    const bool as_root = geteuid() == 0;
    // The temporary folder is open to its owner alone, and another user needs the execute right on
    // it to reach the file inside.
    QFile::setPermissions(folder.path(),
                          QFile::permissions(folder.path()) | QFile::ExeGroup | QFile::ExeOther);
    if (as_root && seteuid(kNobody) != 0) GTEST_SKIP() << "root here cannot act as another user";
    // Set up only after the switch, and runs at the end of the block, once the file has been
    // opened. If the user cannot be restored, the later tests would run with the wrong rights, so
    // the program stops.
    const auto restore = qScopeGuard([as_root] {
      if (as_root && seteuid(0) != 0) std::abort();
    });
    database = Connection(source);
  }
  // Read again because a record does not write through a connection that replaced its own.
  mine = database.Get("Items", mine.Id());

  const auto read_only = ThrowsMessage<Error>(HasSubstr("is read-only"));
  mine["Name"] = "b";
  EXPECT_THAT([&] { mine.Update(); }, read_only);
  EXPECT_EQ(mine["Name"], Value("b"));
  EXPECT_THAT([&] { Add("c"); }, read_only);
  EXPECT_THAT([&] { mine.Delete(); }, read_only);
  EXPECT_THAT([&] { database.Delete(Query("Items")); }, read_only);
  EXPECT_EQ(database.Get("Items", mine.Id()).Text("Name"), "a");
  EXPECT_EQ(ReadFile(source.File()), before);
}

TEST_F(Database, ATransactionIsAllOrNothing) {
  {
    // Ends without Commit, so it is undone at the end of the block. The inner commit only hands
    // its row to this one, and "b" disappears together with "a".
    const Transaction abandoned(database);
    Add("a");
    Transaction inner(database);
    Add("b");
    inner.Commit();
  }
  EXPECT_EQ(database.Count(Query("Items")), 0);

  Transaction outer(database);
  Add("c");
  {
    // The other way round: the inner one is abandoned and takes back just "d", while the outer one
    // goes on and stores "c".
    const Transaction abandoned(database);
    Add("d");
  }
  outer.Commit();
  EXPECT_EQ(Connection(source).Count(Query("Items")), 1);
}

TEST_F(Database, AReadTransactionKeepsOthersFromWritingButNeverHoldsAWrite) {
  Add("a");
  const Connection other(source);
  other.RunScript("pragma busy_timeout = 0");  // fails at once where it would wait
  const auto other_adds = [&] { other.RunScript("insert into Items (Name) values ('o')"); };
  {
    const ReadTransaction reading(database);
    EXPECT_EQ(database.Count(Query("Items")), 1);
    EXPECT_THROW(other_adds(), Error);
    {
      // The end of the nested one must not release what the outer one holds, so the other
      // connection is still refused after this block.
      const ReadTransaction nested(database);
      EXPECT_EQ(database.Count(Query("Items")), 1);
    }
    EXPECT_THROW(other_adds(), Error);
    // A write ends it, and is stored at once.
    Add("b");
    EXPECT_EQ(other.Count(Query("Items")), 2);
    // Succeeds although the ReadTransaction is still in scope, because the write above has ended
    // it. With this row there are three, and the abandoned "c" adds none.
    other_adds();
    {
      const Transaction abandoned(database);
      Add("c");
    }
    EXPECT_EQ(other.Count(Query("Items")), 3);
  }
  other_adds();

  // Within a transaction it ends nothing.
  {
    const Transaction abandoned(database);
    Add("d");
    {
      // Sees a, b, the other connection's two rows and the uncommitted d, five in all. If its end
      // closed the surrounding transaction, "d" or "e" would be stored and the last count would
      // not be 4.
      const ReadTransaction reading(database);
      EXPECT_EQ(database.Count(Query("Items")), 5);
    }
    Add("e");
  }
  EXPECT_EQ(other.Count(Query("Items")), 4);
}

TEST_F(Database, NothingIsWrittenAfterTheLibraryGaveUpATransaction) {
  Transaction transaction(database);
  Add("a");
  database.RunScript("rollback");  // as SQLite does by itself when the disk is full
  // After the rollback SQLite would store this row at once, on its own and outside any
  // transaction. It has to be refused, or half of the work would be kept.
  EXPECT_THROW(Add("b"), Error);
  EXPECT_THROW(transaction.Commit(), Error);
  EXPECT_EQ(database.Count(Query("Items")), 0);
}

TEST_F(Database, ALargerPageCacheKeepsABigTransactionOutOfTheFileUntilItCommits) {
  // Makes a new QFileInfo for each call, because one that is kept may return the size it has
  // cached.
  const auto file_size = [&] { return QFileInfo(source.File()).size(); };
  const auto add_5_mb = [&] {
    // 100 rows of 50,000 characters come to about 5 MB.
    for (int i = 0; i < 100; ++i) {
      Record row = database.AddNew("Items");
      row["Memo"] = QString(50'000, 'x');
      row.Update();
    }
  };
  {
    // Declared before the transaction, so it is destroyed after it and the larger cache lasts
    // until the commit.
    const LargerPageCache pages(database, 20'000);
    Transaction transaction(database);
    const qint64 before = file_size();
    add_5_mb();
    EXPECT_EQ(file_size(), before);
    transaction.Commit();
  }
  // Past its end the cache is as small as before, and pages go out before the commit.
  const Transaction transaction(database);
  const qint64 before = file_size();
  add_5_mb();
  EXPECT_GT(file_size(), before);
}

TEST_F(Database, ARecordDoesNotWriteAfterItsConnectionWasReplaced) {
  Record row = database.Get("Items", Add("a"));
  // The record still belongs to the replaced connection. Its update must fail rather than go
  // through the new one, although that is open on the same file.
  database = Connection(source);
  row["Name"] = "b";
  EXPECT_THROW(row.Update(), Error);
}

/// Two databases with the same table, whose last three columns have other types in the target.
class Copies : public testing::Test {
 protected:
  // Creates the nine common columns and appends the given definitions of the last three. It is
  // static because the members below call it while the fixture is still being built.
  static Connection Make(const QString& file, const char* other_types) {
    Connection database = Connection::Create({file, "secret"});
    database.RunScript(QString("create table Rows (ID INTEGER primary key autoincrement, "
                               "Name VARCHAR(5), Memo TEXT, Price FLOAT, Count SMALLINT, "
                               "Small TINYINT, Whole INTEGER, Used BOOLEAN, Wide DOUBLE, %1)")
                           .arg(other_types));
    return database;
  }

  /// What copying the source's only row stores, with `replaced`, or the refusal.
  QString Copy(bool from_bytes, std::initializer_list<RowCopy::Replaced> replaced = {}) {
    // Success gives an empty text and a refusal gives its message, so comparing two results checks
    // both the outcome and the exact wording.
    try {
      if (from_bytes) {
        RowCopy copy(target, "Rows");
        source.ForEachUndecoded(Query("Rows"),
                                [&](const UndecodedRow& row) { copy.Store(row, replaced); });
      } else {
        Record copy = target.AddNew("Rows");
        // Needs a row in the source, as the result of First is used without a check.
        copy.CopyColumnsFrom(*source.First(Query("Rows")));
        // Comes after the copy, so the replacement wins, but the source's value has been checked
        // by then.
        for (const auto& [column, value] : replaced) copy[column] = value;
        copy.Update();
      }
    } catch (const Error& refusal) {
      return refusal.what();
    }
    return {};
  }

  /// The first column in which the last two copies differ, in value or type as SQLite compares
  /// them; none if they hold the same.
  QString FirstDifference() const {
    // Compares the two highest IDs, so it has a meaning only after two copies that were both
    // stored, one after the other.
    const int last = LastId();
    for (const char* column : {"Name", "Memo", "Price", "Count", "Small", "Whole", "Used", "Wide",
                               "Last", "Flag", "Fine"}) {
      // "is" takes two Nulls as equal, where "=" would give Null. The types are compared as well
      // because SQLite finds 5 and 5.0 equal.
      const QString same = QString(
                               "ID = ? and %1 is (select %1 from Rows where ID = ?) and "
                               "typeof(%1) = (select typeof(%1) from Rows where ID = ?)")
                               .arg(column);
      if (target.Count(Query("Rows").Where(same.toUtf8().constData(), last, last - 1, last - 1)) !=
          1) {
        return column;
      }
    }
    return {};
  }

  int LastId() const { return target.First(Query("Rows").OrderBy("ID desc"))->Id(); }

  QTemporaryDir folder;
  // Last goes from DOUBLE to SMALLINT, Flag from BOOLEAN to SMALLINT and Fine from FLOAT to
  // DOUBLE, so these values must be converted on the way and cannot just be taken over.
  Connection source = Make(folder.filePath("source.mdb"), "Last DOUBLE, Flag BOOLEAN, Fine FLOAT");
  Connection target =
      Make(folder.filePath("target.mdb"), "Last SMALLINT, Flag SMALLINT, Fine DOUBLE");
};

// The copy that an import makes of thousands of rows takes most values from their stored bytes; it
// must store and refuse exactly what a record's copy does.
TEST_F(Copies, ARowCopyStoresAndRefusesWhatARecordsCopyDoes) {
  // Stored values of each column, as SQL.
  const std::pair<const char*, QStringList> cases[] = {
      {"Name",
       {"'abcde'", "'abcdef'", "'Κάσας'", "'Κάσαςς'", "''", "null", "'  a  '", "'  a   '",
        "'😀😀😀😀😀'", "'😀😀😀😀😀😀'", "12", "2.5", "x'4142'", "'€€€€€'", "'€€€€€€'"}},
      {"Memo",
       {"cast(x'EFBBBF20CEBA20' as text)", "'a' || char(65279) || 'b'", "cast(x'41C3' as text)",
        "cast(x'C080' as text)", "cast(x'E08080' as text)", "cast(x'CE' as text) || 'a'",
        "cast(x'EDA080' as text)", "cast(x'EFBFBF' as text)", "cast(x'EFB790' as text)",
        "cast(x'F09F9880' as text)", "cast(x'F4908080' as text)", "'a' || char(9)",
        "'a' || char(13, 10) || 'b'", "char(127)", "'x' || char(0) || 'y'", "char(128, 159, 160)",
        "x'00'", "replace(hex(zeroblob(40)), '0', 'Ω') || '0123456789abcdef@@@@'",
        "replace(hex(zeroblob(40)), '0', 'a') || char(31)"}},
      {"Price",
       {"0.8", "2.5", "1e39", "''", "'  '", "'1,5'", "'x'", "3", "3.4028235e38", "3.4028234e38",
        "-0.0", "16777217.0", "1e-50", "0.1", "0.800000011920929", "1.23456789", "null", "9e999"}},
      {"Count",
       {"32767", "32768", "-32768", "-32769", "2.5", "3.5", "'7'", "' 8 '", "null", "3000000000",
        "'x'", "''"}},
      {"Small", {"255", "256", "-1", "0.5"}},
      {"Whole", {"2147483647", "2147483648", "-2147483648", "-2147483649", "'12'", "1.5", "null"}},
      {"Used", {"null", "5", "0", "0.5", "'x'", "''", "-1"}},
      {"Wide", {"1e300", "7", "1.0000000000000002", "'2,5'", "null", "9e999", "5000000000", "0.1"}},
      {"Last", {"3", "2.5", "40000", "null", "'9'"}},
      {"Flag", {"5", "0", "null"}},
      {"Fine", {"1.23456789", "2.5"}},
  };

  int refused = 0;
  for (const auto& [column, values] : cases) {
    for (const QString& stored : values) {
      SCOPED_TRACE(QString("%1 = %2").arg(column, stored).toStdString());
      // Empties the table first, so that the source holds just the row under test.
      source.RunScript(
          QString("delete from Rows; insert into Rows (%1) values (%2)").arg(column, stored));
      const QString by_record = Copy(false);
      EXPECT_EQ(Copy(true), by_record);
      // A refused copy stores nothing, and the last two rows would then belong to an earlier case.
      // So the rows are compared only after a success.
      if (by_record.isEmpty()) {
        EXPECT_EQ(FirstDifference(), "");
      } else {
        ++refused;
      }
    }
  }
  // If both ways refused too much or too little, they would still agree with each other. The fixed
  // number of refusals notices that.
  EXPECT_EQ(refused, 24);

  // A replaced column takes its own value, but the source's is still checked.
  source.RunScript("delete from Rows; insert into Rows (Count, Name) values (5, 'a')");
  EXPECT_EQ(Copy(false, {{"Count", 9}, {"Name", "b"}}), "");
  EXPECT_EQ(Copy(true, {{"Count", 9}, {"Name", "b"}}), "");
  EXPECT_EQ(FirstDifference(), "");
  EXPECT_EQ(target.Get("Rows", LastId()).Integer("Count"), 9);
  EXPECT_EQ(target.Get("Rows", LastId()).Text("Name"), "b");
  // SQLite keeps 'x' as a text in the SMALLINT column. Both ways must refuse it, although the 9
  // would take its place.
  source.RunScript("update Rows set Count = 'x'");
  EXPECT_EQ(Copy(true, {{"Count", 9}}), Copy(false, {{"Count", 9}}));
  EXPECT_THAT(Copy(true, {{"Count", 9}}).toStdString(), HasSubstr("Count"));
}

TEST_F(Copies, AColumnIsWrittenWithoutReadingItAgainOnlyInATransaction) {
  source.RunScript("insert into Rows (Wide) values (1)");
  const ColumnWrite write(source, "Rows", "Wide");
  // The write object may be made outside a transaction, but writing with it is refused there.
  EXPECT_THAT([&] { write.Write(1, 2); }, ThrowsMessage<Error>(HasSubstr("Only a transaction")));
  Transaction transaction(source);
  write.Write(1, 3);
  // An SQL update that matches no row is no error for SQLite, so the write has to notice by itself
  // that row 2 is missing.
  EXPECT_THROW(write.Write(2, 3), Error);  // no such row
  EXPECT_THAT([&] { ColumnWrite(source, "Rows", "Count").Write(1, "x"); },
              ThrowsMessage<Error>(HasSubstr("Count")));
  // The two refused writes have not spoiled the transaction: the 3 written before them is still
  // stored.
  transaction.Commit();
  EXPECT_EQ(source.Get("Rows", 1)["Wide"], Value(3.0));
}

}  // namespace
}  // namespace lumivar
