#pragma once

#include <QString>
#include <optional>

// Where things lie in a suite folder. The program and its set-up both go by these.

namespace lumivar {

/// Below SuiteRoot.
constexpr char kDataFolder[] = "/dataloc";

/// Below DataFolder.
constexpr char kSettingsFile[] = "/settings.ini";
constexpr char kMainDatabase[] = "/dorvo.mdb";
constexpr char kSampleDatabase[] = "/dorvo-sample.mdb";
constexpr char kResourceDatabase[] = "/viduvud.mdb";
constexpr char kTransferTemplate[] = "/original/vuvadir.mdb";
/// The drawing program's database, which lists the designs of the special constructions.
constexpr char kDrawingsDatabase[] = "/plomras.mdb";

/// The program's folder cut before its first component named "bin", in any case; where there is
/// none, before the first that begins so.
QString SuiteRootOf(const QString& program_folder);

/// The setting `DatabasePassword`, which opens every database of the suite.
QString ReadDatabasePassword(const QString& data_folder);
void WriteDatabasePassword(const QString& data_folder, const QString& password);

/// The setting `MechanismToolsCode`, which reveals the tools of the mechanism companies screen.
/// None when the line, or the file, is not there.
std::optional<QString> ReadMechanismToolsCode(const QString& data_folder);
/// Adds the line with this code to a settings file that lacks it, keeping the other lines.
void AddMissingMechanismToolsCode(const QString& data_folder, const QString& code);

}  // namespace lumivar
