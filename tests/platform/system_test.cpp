/*
 * Runs the system helpers against real temporary folders and a real window, and checks what is
 * left on disk or screen as well as what is returned. Failures are forced from inside, by a writer
 * that throws or a character the code page lacks. The desktop test for addresses and sounds puts
 * recording functions into the shared TheDesktop() object, so that no program is started, and puts
 * the earlier ones back at its end.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/system/desktop.h"
#include "platform/system/files.h"
#include "platform/system/single_instance.h"
#include "platform/values/error.h"
#include "support/printers.h"

namespace lumivar {
namespace {

TEST(Files, NamesMatchWithoutRegardToCase) {
  const QTemporaryDir folder;
  QDir(folder.path()).mkdir("Ppic");
  WriteFile(folder.filePath("Ppic/Κάσα.jpg"), "old");
  // This write spells folder and file in another case, yet must replace the first file: one name
  // is listed, in its first spelling, and the content is now "new".
  WriteFile(folder.filePath("PPIC/ΚΆΣΑ.JPG"), "new");
  EXPECT_EQ(ListFiles(folder.filePath("ppic"), "*.JPG"), QStringList{"Κάσα.jpg"});
  EXPECT_EQ(ReadFile(folder.filePath("ppic/κάσα.jpg")), "new");
}

TEST(Files, AFailedWriteLeavesTheEarlierFileAndNothingElse) {
  const QTemporaryDir folder;
  const QString file = folder.filePath("a.ini");
  WriteFile(file, "old");
  // Part of the content has been written when the exception comes, so the earlier file survives
  // only if the writer was given another path.
  const auto fail_half_way = [](const QString& temporary) {
    WriteFile(temporary, "ne");
    throw Error("full");
  };
  EXPECT_THROW(ReplaceFile(file, fail_half_way), Error);
  EXPECT_THROW(WriteTextLines(file, {"漢"}), Error);
  EXPECT_THROW(WriteFile(folder.filePath("missing/a.ini"), "x"), Error);
  EXPECT_EQ(ReadFile(file), "old");
  // Hidden files count too, so a temporary file left behind under a dotted name would make this 2.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(Files, TextIsGreekCodePageWithCrLf) {
  const QTemporaryDir folder;
  const QString file = folder.filePath("a.ini");
  WriteTextLines(file, {"Άω€", ""});
  EXPECT_EQ(ReadFile(file), "\xA2\xF9\x80\r\n\r\n");
  for (const QString& line :
       {QString("a") + QChar(0), QString("a\tb"), QString("a\rb"), QString("字")}) {
    EXPECT_THAT([&] { WriteTextLines(file, {line}); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("cannot hold")));
  }
  EXPECT_EQ(ReadFile(file), "\xA2\xF9\x80\r\n\r\n");
  // Reading takes more than writing produces: a bare line feed ends a line as CR LF does, and the
  // last line needs no ending.
  WriteFile(file, "\xC1\n\r\nb");
  EXPECT_EQ(ReadTextLines(file), (QStringList{"Α", "", "b"}));
}

TEST(Files, APlainNameCannotLeaveItsFolder) {
  EXPECT_TRUE(IsPlainFileName("Αλουμίνια 2.0_METAF.mdb"));
  for (const char* name : {"", " ", "..", "../a", "a\\b", "c:a", "a\nb"}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  }
}

TEST(SingleInstance, OnlyTheFirstRunsAndItLeavesNothingBehind) {
  const QTemporaryDir unique;
  {
    // The folder's path is a key that no other run shares. The claim on it lasts as long as this
    // object, hence the inner block.
    const SingleInstance first(unique.path());
    EXPECT_FALSE(first.AnotherIsRunning());
    EXPECT_TRUE(SingleInstance(unique.path()).AnotherIsRunning());
  }
  EXPECT_FALSE(SingleInstance(unique.path()).AnotherIsRunning());
}

TEST(Desktop, HandsAddressesAndSoundsToItsOwnProgramsOrDoesNothing) {
  const QTemporaryDir folder;
  const QString sound = folder.filePath("click.wav");
  WriteFile(sound, "RIFF");
  // The functions set below refer to locals of the loop, so they must not stay in the shared
  // object after the test.
  const auto restore = qScopeGuard([real = TheDesktop()] { TheDesktop() = real; });
  struct Case {
    QStringList installed;
    bool starts;
    std::function<void()> call;
    QStringList started;
  };
  // With both players installed, aplay is tried only when paplay fails to start, as in the fifth
  // case. An address that looks like an option and a sound file that does not exist start nothing.
  const Case cases[] = {
      {{"xdg-open"},
       true,
       [] { OpenAddress("mailto:a@example.org"); },
       {"/usr/bin/xdg-open mailto:a@example.org"}},
      {{"xdg-open"}, true, [] { OpenAddress("--help"); }, {}},
      {{}, true, [] { OpenAddress("https://example.org"); }, {}},
      {{"paplay", "aplay"}, true, [&] { PlaySoundFile(sound); }, {"/usr/bin/paplay " + sound}},
      {{"paplay", "aplay"},
       false,
       [&] { PlaySoundFile(sound); },
       {"/usr/bin/paplay " + sound, "/usr/bin/aplay " + sound}},
      {{"aplay"}, true, [&] { PlaySoundFile(folder.filePath("missing.wav")); }, {}},
      {{}, true, [&] { PlaySoundFile(sound); }, {}},
  };
  for (int index = 0; const Case& test : cases) {
    QStringList started;
    TheDesktop().find_command = [&](const QString& command) {
      return test.installed.contains(command) ? "/usr/bin/" + command : QString();
    };
    TheDesktop().start_program = [&](const QString& program, const QStringList& arguments) {
      started << (QStringList{program} + arguments).join(' ');
      return test.starts;
    };
    test.call();
    EXPECT_EQ(started, test.started) << "case " << index++;
  }
}

TEST(Desktop, GrabsWhatTheScreenShowsUnlessTheDesktopShowsNoOtherWindows) {
  QWidget window;
  window.setGeometry(200, 100, 300, 200);
  window.setStyleSheet("background: #FF0000");
  window.show();
  QCoreApplication::processEvents();
  QScreen* screen = QGuiApplication::primaryScreen();

  const QImage grabbed = GrabScreen(screen);
  EXPECT_EQ(grabbed.size(), screen->size() * screen->devicePixelRatio());
  // The window covers x from 200 to 499, so 250 lies inside it and 150 to its left.
  EXPECT_EQ(grabbed.pixel(250, 150), qRgb(255, 0, 0));
  EXPECT_NE(grabbed.pixel(150, 150), qRgb(255, 0, 0));

  const QByteArray session = qgetenv("XDG_SESSION_TYPE");
  qputenv("XDG_SESSION_TYPE", "wayland");
  EXPECT_TRUE(GrabScreen(screen).isNull());
  qputenv("XDG_SESSION_TYPE", session);
}

}  // namespace
}  // namespace lumivar
