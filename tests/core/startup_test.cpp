/*
 * Starts the program on a suite folder and checks what the start leaves behind: the open database,
 * the parameters, the texts and the loaded forms. Tests that need other parameters write them to
 * the resource database before suite.Start() and read the results after it. Tests of a failing
 * start load Form4 directly, so that the Error reaches them, and then check that no form is left
 * loaded.
 */
#include <sqlite3.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <optional>

#include "app/menu_actions.h"
#include "core/parameters.h"
#include "core/rates.h"
#include "core/splash_screen.h"
#include "platform/system/files.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

TEST(SuiteRoot, IsCutBeforeBin) {
  // The cut falls at the first folder that counts: /a/bin/custom/bin gives /a, not /a/bin/custom.
  // Case does not matter, and bin64 counts while bingo does not.
  const std::pair<const char*, const char*> cases[] = {
      {"/opt/Suite/BIN", "/opt/Suite"},
      {"/home/bingo/suite/bin", "/home/bingo/suite"},
      {"/a/bin/custom/bin", "/a"},
      {"/a/bin64", "/a"}};
  for (const auto& [folder, root] : cases) EXPECT_EQ(SuiteRootOf(folder), root);
  EXPECT_THROW(SuiteRootOf("/opt/cabin"), Error);
}

class Starting : public SuiteTest {
 protected:
  void ChangeParameters(const QString& sql) { suite.Connect(kResourceDatabase).RunScript(sql); }

  /// A file of null is a row without a value.
  void UseNetworkDatabase(const std::optional<QString>& file) {
    // Without a where clause each update reaches every row of its table. The path goes between
    // quotes as it is, so it must hold no apostrophe.
    ChangeParameters("update pm_boolean set Timi = 1; update pm_keimeno250 set Timi = " +
                     (file ? "'" + *file + "'" : QString("null")));
  }

  QString local = suite.Root() + kDataFolder + kMainDatabase;
};

TEST_F(Starting, OpensTheNetworkDatabaseAndMarksTheMenu) {
  const QString shared = suite.Root() + "/share";
  QDir().mkpath(shared);
  QFile::copy(local, shared + "/OTHER.MDB");
  // The parameter is in lower case and the file in capitals: the name is matched without regard to
  // case, and the spelling on disk is the one reported.
  UseNetworkDatabase(shared + "/other.mdb");
  suite.Start();
  EXPECT_EQ(MainConnectionString().File(), shared + "/OTHER.MDB");
  EXPECT_EQ(DatabaseFolder(), shared);
  EXPECT_TRUE(IsShown("Image1"));
}

TEST_F(Starting, FallsBackToTheLocalDatabase) {
  WriteFile(suite.Root() + "/damaged.mdb", "not a database");
  WriteFile(suite.Root() + "/notes.txt", "");
  const std::pair<std::optional<QString>, QString> cases[] = {
      {"", ""},
      {std::nullopt, ""},
      {suite.Root() + "/notes.txt", ""},
      {"/nowhere/dorvo.mdb",
       "No connection to network! (dorvo) \n[ /nowhere/dorvo.mdb ]\n\n"
       "Opening from:\n[ " +
           suite.Root() + "/dataloc ]"},
      {suite.Root() + "/damaged.mdb", "is damaged"}};
  for (const auto& [file, message] : cases) {
    UseNetworkDatabase(file);
    if (!message.isEmpty()) ExpectMessage(message);
    suite.Start();
    EXPECT_EQ(MainConnectionString().File(), local);
    EXPECT_EQ(DatabaseFolder(), DataFolder());
    EXPECT_FALSE(IsShown("Image1"));
  }
}

TEST_F(Starting, MissingAndUnusableParametersHaveDefaults) {
  // Row 11 gets 2 and the others 161, so the checks below also show that the language is read from
  // row 11 and the character set from another.
  ChangeParameters("update pm_integer set Timi = case ID when 11 then 2 else 161 end");
  suite.Start();
  EXPECT_EQ(UiLanguage(), 2);
  EXPECT_EQ(FontCharset(), 161);

  // The changes build on each other, so the deletion stands last: an update after it would find no
  // rows.
  for (const char* change : {"update pm_integer set Timi = 0", "update pm_integer set Timi = -5",
                             "update pm_integer set Timi = null",
                             "update pm_integer set Timi = 99999", "delete from pm_integer"}) {
    ChangeParameters(change);
    suite.Start();
    EXPECT_EQ(UiLanguage(), 1) << change;
    EXPECT_EQ(FontCharset(), 0) << change;
  }

  ChangeParameters("delete from pm_boolean; delete from pm_keimeno250");
  // The missing file name reads as -1, which the message shows in brackets where a path would
  // stand.
  ExpectMessage("[ -1 ]");
  suite.Start();
  const std::pair<int, ParameterTable> out_of_range[] = {
      {3, ParameterTable{0}}, {3, ParameterTable{7}}, {0, ParameterTable::kYesNo}};
  for (const auto& [id, table] : out_of_range) EXPECT_EQ(ReadParameter(id, table), Value(-1));
}

TEST_F(Starting, FailsWithoutItsDatabaseAndDoesNotMakeOne) {
  QFile::remove(local);
  EXPECT_THROW(Load<Form4>(ProgramMenuActions()), Error);
  EXPECT_TRUE(Form::LoadedForms().empty());
  // SQLite by default creates a file that it is asked to open and does not find, so a failed start
  // could leave an empty database behind.
  EXPECT_FALSE(FileExists(local));
}

// An editor may leave a blank at the end of a line, with or without CR.
TEST_F(Starting, SaysWhereThePasswordCameFromWhenItDoesNotOpenTheDatabases) {
  const QString settings = suite.Root() + kDataFolder + kSettingsFile;
  // Read before the loop, which replaces the whole settings file.
  const QString password = ReadDatabasePassword(suite.Root() + kDataFolder);
  for (const char* ending : {" \r\n", " \n"}) {
    WriteFile(settings, ("DatabasePassword=" + password + ending).toUtf8());
    EXPECT_THAT([] { Load<Form4>(ProgramMenuActions()); },
                testing::ThrowsMessage<Error>(
                    testing::AllOf(testing::HasSubstr("The password in " + settings.toStdString() +
                                                      " does not open the database"),
                                   testing::HasSubstr("A blank at the end of its line"),
                                   testing::Not(testing::HasSubstr(password.toStdString())))));
    EXPECT_TRUE(Form::LoadedForms().empty());
  }
}

// The databases of a suite share one password: when it opens the others, the one that it does
// not open is damaged, and the password in the settings is not to blame.
TEST_F(Starting, NamesADamagedDatabaseThatThePasswordOfTheOthersDoesNotOpen) {
  const QString data = suite.Root() + kDataFolder;
  const auto plain_database = [] {
    const QString file = QDir::temp().filePath("lumivar-plain.sqlite");
    QFile::remove(file);
    sqlite3* handle = nullptr;
    sqlite3_open(file.toUtf8(), &handle);
    sqlite3_exec(handle, "create table glossa (greeklish text)", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    QByteArray bytes = ReadFile(file);
    QFile::remove(file);
    return bytes;
  };
  const auto png = [] {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
    return bytes;
  };
  for (const char* database : {kResourceDatabase, kMainDatabase}) {
    const QString file = data + database;
    const QByteArray good = ReadFile(file);
    QByteArray flipped = good;
    // The exclusive or turns over one bit whatever the byte held, so the copy surely differs.
    // SQLite pages have at least 512 bytes, which puts byte 200 in the first.
    flipped[200] = static_cast<char>(flipped[200] ^ 0x10);
    const std::pair<const char*, QByteArray> damages[] = {{"empty", QByteArray()},
                                                          {"a picture", png()},
                                                          {"cut short", good.left(good.size() / 2)},
                                                          {"a bit flipped in page 1", flipped},
                                                          {"a plain database", plain_database()}};
    for (const auto& [damage, bytes] : damages) {
      WriteFile(file, bytes);
      EXPECT_THAT([] { Load<Form4>(ProgramMenuActions()); },
                  testing::ThrowsMessage<Error>(testing::AllOf(
                      testing::HasSubstr("The database " + file.toStdString() + " is damaged."),
                      testing::HasSubstr("Restore it from a backup."),
                      testing::Not(testing::HasSubstr("settings.ini")))))
          << database << ", " << damage;
      EXPECT_TRUE(Form::LoadedForms().empty());
      EXPECT_EQ(ReadFile(file), bytes) << "it stays as it was";
    }
    // The good file goes back before the next database is damaged, so that the password still
    // opens one of the two.
    WriteFile(file, good);
  }
}

TEST_F(Starting, TheSplashHandsOverToTheMainWindow) {
  Load<Form4>(ProgramMenuActions()).Show();
  EXPECT_EQ(TextOf("Label1(1)"), "materials management");
  QElapsedTimer shown;
  // Polls until Form4 has unloaded itself, for 20 seconds at most, so that a missing hand-over
  // cannot hang the test.
  shown.start();
  while (Loaded<Form4>() && !shown.hasExpired(20000)) Wait(50);
  EXPECT_GT(shown.elapsed(), 1000);
  const std::unique_ptr<QWidget> window(FrontScreen().window());
  EXPECT_EQ(window->windowTitle(), "Materials management");
}

TEST_F(Starting, TranslateFallsBackToTheKey) {
  AllowUntranslatedKeys();
  ChangeParameters(R"(insert into glossa (greeklish, english) values
      ('It''s', ' text '), ('Empty', null), ('Blank', ' '), ('Blanks', '  '), ('One', 'x'))");
  suite.Start();
  // Keys match in either case and a text loses its outer blanks: IT'S gives text. A key that is
  // not found comes back trimmed and in capitals. If its text is null or a single blank, the key
  // comes back as written, but two blanks stay two blanks.
  const std::pair<const char*, const char*> cases[] = {
      {"IT'S", "text"},     {"No such key", "NO SUCH KEY"},
      {" Ylika ", "YLIKA"}, {"Empty", "Empty"},
      {"Blank", "Blank"},   {"Blanks", "  "},
      {"One", "x"},         {" ", ""}};
  for (const auto& [key, text] : cases) EXPECT_EQ(Translate(key), text);

  suite.SetLanguage(7);
  suite.Start();
  EXPECT_EQ(Translate("Ylika"), "Ylika");
}

using Translation = ScreenTest;

TEST_F(Translation, ReachesMarkedCaptionsToolTipsTabsAndTheTitle) {
  // A leading tilde marks a caption for translation, blanks before it allowed: ' ~Xromata '
  // becomes Colours, while Xromata without it stays. Tooltips and tab captions are translated
  // without the mark too.
  struct Tabbed : Form {
    Tabbed() : Form("Tabbed", "~Ekptoseis") {}
    Label& marked = Add<Label>("marked", " ~Xromata ");
    Label& plain = Add<Label>("plain", "Xromata");
    TabControl& tabs = Add<TabControl>("tabs");
  };
  Tabbed& form = Load<Tabbed>();
  form.plain.SetToolTipText("meta");
  for (const char* caption : {"Seira", "~Axia", "Kodikos"}) form.tabs.AddTab(caption, Column({}));
  // The caption of a TabControl is that of its current tab, here the second, ~Axia, which becomes
  // Price.
  form.tabs.SetTab(1);
  TranslateForm(form);
  TranslateTabCaptions(form.tabs);

  EXPECT_EQ((QStringList{form.Caption(), form.marked.Caption(), form.plain.Caption(),
                         form.plain.ToolTipText(), form.tabs.TabCaption(0), form.tabs.Caption()}),
            (QStringList{"Discounts", "Colours", "Xromata", "Next", "Series", "Price"}));

  // The tooltip now holds the translated Next, which another TranslateForm would look up as a key.
  form.plain.SetToolTipText("");
  for (const char* title : {"~", "~ "}) {
    form.SetCaption(title);
    TranslateForm(form);
    EXPECT_EQ(form.Caption(), "") << title;
  }
}

using RateCaches = ScreenTest;

TEST_F(RateCaches, OfferOnlyRowsWithASymbolAndAtMost99) {
  // Row 2 loses its symbol and so its place, which moves row 3 up to index 1 of the table; its
  // symbol is cut from ABCD to ABC. The insert adds a discount for each currency row, to reach the
  // limit of 99.
  MainConnection().RunScript(R"(
      update NOMISMATA set Symbolo = '  ' where ID = 2;
      update NOMISMATA set Symbolo = 'ABCD', Perirafi = 'Long' where ID = 3;
      insert into EKPTOSEIS (Symbolo) select 'x' from NOMISMATA)");
  LoadRateTables();
  ComboBox combo;
  FillRateCombo(combo, RateKind::kCurrencies);
  EXPECT_EQ(combo.ListCount(), 2);
  EXPECT_EQ(combo.Text(), "€");
  EXPECT_EQ(ListTextByItemData(combo, 3), "ABC");
  EXPECT_EQ(CurrencyTable()[1].Perigrafi, "Long");
  EXPECT_EQ(DiscountTable().size(), 99u);

  MainConnection().RunScript("drop table EKPTOSEIS");
  // A missing table gives an empty cache, not an error, and the refill below must also clear the
  // currencies from the combo.
  LoadRateTables();
  EXPECT_TRUE(DiscountTable().empty());
  FillRateCombo(combo, RateKind::kDiscounts);
  EXPECT_EQ(combo.ListCount(), 0);
  EXPECT_EQ(combo.ListIndex(), -1);
}

}  // namespace
}  // namespace lumivar::test
