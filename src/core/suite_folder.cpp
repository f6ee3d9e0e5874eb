#include "core/suite_folder.h"

#include <sys/stat.h>

#include <QScopeGuard>

#include "platform/system/files.h"
#include "platform/values/error.h"

namespace lumivar {
namespace {

constexpr QLatin1StringView kPasswordSetting("DatabasePassword=");
constexpr QLatin1StringView kToolsCodeSetting("MechanismToolsCode=");

/// Not through QSettings, which gives commas, semicolons and quotes a meaning of their own.
std::optional<QString> SettingIn(const QString& content, QLatin1StringView setting) {
  for (const QString& line : QString(content).remove('\r').split('\n')) {
    if (line.startsWith(setting)) return line.mid(setting.size());
  }
  return std::nullopt;
}

}  // namespace

QString SuiteRootOf(const QString& program_folder) {
  for (const char* mark : {"/bin/", "/bin"}) {
    const qsizetype place = (program_folder + '/').indexOf(mark, 0, Qt::CaseInsensitive);
    if (place >= 0) return program_folder.left(place);
  }
  throw Error("The program must lie in the folder «bin» of a suite folder, not in %1.",
              {program_folder});
}

QString ReadDatabasePassword(const QString& data_folder) {
  // Not through QSettings, which gives commas, semicolons and quotes a meaning of their own.
  const QString file = data_folder + kSettingsFile;
  for (const QString& line : QString::fromUtf8(ReadFile(file)).remove('\r').split('\n')) {
    if (line.startsWith(kPasswordSetting)) return line.mid(kPasswordSetting.size());
  }
  throw Error("The file %1 does not hold the database password.", {file});
}

void WriteDatabasePassword(const QString& data_folder, const QString& password) {
  const mode_t usual = umask(S_IRWXG | S_IRWXO);  // for its owner only, from the first byte on
  const auto restore = qScopeGuard([usual] { umask(usual); });
  WriteFile(data_folder + kSettingsFile, QString(kPasswordSetting + password + '\n').toUtf8());
}

std::optional<QString> ReadMechanismToolsCode(const QString& data_folder) {
  try {
    return SettingIn(QString::fromUtf8(ReadFile(data_folder + kSettingsFile)), kToolsCodeSetting);
  } catch (const Error&) {
    return std::nullopt;  // without the file, the tools simply stay hidden
  }
}

void AddMissingMechanismToolsCode(const QString& data_folder, const QString& code) {
  QString content = QString::fromUtf8(ReadFile(data_folder + kSettingsFile));
  if (SettingIn(content, kToolsCodeSetting)) return;
  if (!content.isEmpty() && !content.endsWith('\n')) content += '\n';
  const mode_t usual = umask(S_IRWXG | S_IRWXO);  // it holds the password: for its owner only
  const auto restore = qScopeGuard([usual] { umask(usual); });
  WriteFile(data_folder + kSettingsFile, (content + kToolsCodeSetting + code + '\n').toUtf8());
}

}  // namespace lumivar
