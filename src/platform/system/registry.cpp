#include "platform/system/registry.h"

#include <QSettings>
#include <QStandardPaths>

namespace lumivar {
namespace {

// A settings file has no empty groups, so a key exists by holding this value.
constexpr char kKeyMark[] = "key";

class OpenKey : public QSettings {
 public:
  explicit OpenKey(QString key)
      : QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      "/lumivar/materials.ini",
                  IniFormat) {
    beginGroup(key.replace('\\', '/'));
  }

  bool Store(const QString& name, const QString& text) {
    setValue(name, text);
    sync();
    return status() == NoError;
  }
};

}  // namespace

bool CreateRegistryKey(const QString& key) { return OpenKey(key).Store(kKeyMark, ""); }

bool SetRegistryValue(const QString& key, const QString& name, const QString& value) {
  OpenKey open(key);
  return !open.childKeys().isEmpty() && open.Store(name, value);
}

std::optional<QString> QueryRegistryValue(const QString& key, const QString& name) {
  const OpenKey open(key);
  if (!open.contains(name)) return std::nullopt;
  return open.value(name).toString();
}

}  // namespace lumivar
