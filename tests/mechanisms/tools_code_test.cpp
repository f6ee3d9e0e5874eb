/*
 * Runs the suite setup over settings files written by the test and checks that a missing tools
 * code is appended while the other lines and an existing code stay.
 */
#include <QFile>

#include "core/suite_folder.h"
#include "platform/system/files.h"
#include "setup/suite_setup.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using MechanismToolsCode = SuiteTest;

// The code that reveals the mechanism companies' tools is a setting beside the password.
TEST_F(MechanismToolsCode, IsAddedWhereSettingsLackItAndNothingElseChanges) {
  const QString data = suite.Root() + kDataFolder;
  const QString settings = data + kSettingsFile;
  EXPECT_EQ(ReadMechanismToolsCode(data), "907153");

  const QString password = ReadDatabasePassword(data);
  // The text ends without a line break, so setup has to add one before its own line; the earlier
  // \r\n must survive.
  WriteFile(settings, ("DatabasePassword=" + password + "\r\nOther=kept").toUtf8());
  EXPECT_EQ(ReadMechanismToolsCode(data), std::nullopt);
  SetUpSuite(suite.Root(), {});
  EXPECT_EQ(QString::fromUtf8(ReadFile(settings)),
            "DatabasePassword=" + password + "\r\nOther=kept\nMechanismToolsCode=907153\n");
  // With the owner's bits masked out, those of group and others remain, and none may be set.
  EXPECT_EQ(QFile::permissions(settings) &
                ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
            QFile::Permissions());

  // An owner's own code stays.
  WriteFile(settings, ("DatabasePassword=" + password + "\nMechanismToolsCode=1a2b3c\n").toUtf8());
  SetUpSuite(suite.Root(), {});
  EXPECT_EQ(ReadMechanismToolsCode(data), "1a2b3c");
}

}  // namespace
}  // namespace lumivar::test
