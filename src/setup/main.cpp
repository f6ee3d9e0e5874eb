// The part of scripts/install that makes the databases.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdlib>
#include <iostream>

#include "platform/system/files.h"
#include "platform/values/error.h"
#include "setup/suite_setup.h"

namespace lumivar {
namespace {

// A relative path counts from the current folder, and "." and ".." are resolved, so SetUpSuite can
// compare paths as text.
QString Absolute(const QString& path) { return QDir::cleanPath(QDir().absoluteFilePath(path)); }

/// The place of an option's value among the allowed ones.
int Choice(const QCommandLineParser& parser, const QString& option, const QStringList& allowed) {
  // The match is exact, capitals included; anything else ends in the error that lists the allowed
  // values.
  const qsizetype place = allowed.indexOf(parser.value(option));
  if (place < 0) throw Error("--%1 takes one of: %2", {option, allowed.join(", ")});
  return static_cast<int>(place);
}

SuiteOptions ReadOptions(const QCommandLineParser& parser) {
  SuiteOptions options;
  // Place 0 of "el" becomes 1 and place 1 of "en" becomes 2, the numbers of SuiteOptions.
  if (parser.isSet("language")) options.language = Choice(parser, "language", {"el", "en"}) + 1;
  if (parser.isSet("catalogue")) {
    // The names must stay in the order of the enum Catalogue, since the place is converted
    // directly.
    options.catalogue = Catalogue{Choice(parser, "catalogue", {"empty", "sample", "large"})};
  }
  if (parser.isSet("network-database")) {
    const QString file = parser.value("network-database");
    // An empty value stays empty, because Absolute would turn it into the current folder.
    options.network_database = file.isEmpty() ? file : Absolute(file);
  }
  if (parser.isSet("password-file")) {
    const QString content = QString::fromUtf8(ReadFile(parser.value("password-file")));
    // The line break of the file, in either style, is not part of the password and would fail its
    // length check.
    options.password = content.section('\n', 0, 0).remove('\r');
  }
  return options;
}

}  // namespace
}  // namespace lumivar

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addPositionalArgument("DIR", "The suite folder.");
  parser.addOptions({
      {"language", "The language of the screens.", "el|en"},
      {"catalogue", "What a new materials database holds.", "empty|sample|large"},
      {"network-database", "A shared materials database; empty for the local one.", "FILE"},
      {"password-file", "Its first line is the databases' password of 16 characters.", "FILE"},
  });
  // Ends the program itself after --help or an unknown option.
  parser.process(application);
  if (parser.positionalArguments().size() != 1) parser.showHelp(EXIT_FAILURE);

  // Reading the options is inside the block too, since a bad choice throws the same Error as a
  // failed setup.
  try {
    const QString suite_root = lumivar::Absolute(parser.positionalArguments().front());
    for (const QString& note : lumivar::SetUpSuite(suite_root, lumivar::ReadOptions(parser))) {
      std::cout << note.toStdString() << '\n';
    }
  } catch (const lumivar::Error& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
