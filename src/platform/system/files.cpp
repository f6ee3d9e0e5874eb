#include "platform/system/files.h"

#include <iconv.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

/// The character of each of the 256 codes of code page 1253; U+FFFD for the unused ones.
const QString& GreekCodePage() {
  static const QString characters = [] {
    QString table(256, QChar::ReplacementCharacter);
    const iconv_t converter = iconv_open("UTF-16LE", "CP1253");
    for (int code = 0; code < table.size(); ++code) {
      char byte = static_cast<char>(code);
      char* in = &byte;
      char* out = reinterpret_cast<char*>(&table[code]);
      size_t in_size = 1;
      size_t out_size = sizeof(QChar);
      iconv(converter, &in, &in_size, &out, &out_size);
    }
    iconv_close(converter);
    return table;
  }();
  return characters;
}

/// The text with each control character shown by its picture, such as "␉" for a tab.
QString Visible(QString text) {
  for (QChar& letter : text) {
    if (IsControlCharacter(letter))
      letter = QChar(letter == u'\x7F' ? 0x2421 : 0x2400 + letter.unicode());
  }
  return text;
}

/// Hidden, and unlike any name that a person gives.
constexpr char kTemporaryPattern[] = R"(^\.[0-9a-f]{32}\.tmp(-journal)?$)";

QString TemporaryName() { return '.' + QUuid::createUuid().toString(QUuid::Id128) + ".tmp"; }

Error CannotWrite(const QString& path, const QString& reason) {
  return Error("The file %1 could not be written: %2", {path, reason});
}

}  // namespace

QString ResolvePath(const QString& path) {
  if (path.isEmpty() || QFileInfo::exists(path)) return path;
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return path;
  const QString folder = ResolvePath(path.left(slash)) + '/';
  const QString name = path.mid(slash + 1);
  for (const QString& entry : QDir(folder).entryList(QDir::AllEntries, QDir::Unsorted)) {
    if (EqualNoCase(entry, name)) return folder + entry;
  }
  return folder + name;
}

bool FileExists(const QString& path) { return QFileInfo(ResolvePath(path)).isFile(); }

QStringList ListFiles(const QString& folder, const QString& pattern) {
  return QDir(ResolvePath(folder)).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool IsPlainFileName(const QString& name) {
  // What Windows forbids is refused too: the folder may be shared, and the file passed on.
  const auto is_forbidden = [](QChar letter) {
    return letter < u' ' || QStringView(uR"(/\:*?"<>|)").contains(letter);
  };
  return !Trim(name).isEmpty() && name != "." && name != ".." &&
         std::ranges::none_of(name, is_forbidden);
}

QByteArray ReadFile(const QString& path) {
  QFile file(ResolvePath(path));
  const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  if (file.error() != QFile::NoError) {
    throw Error("The file %1 could not be read: %2", {path, file.errorString()});
  }
  return content;
}

void ReplaceFile(const QString& path, const std::function<void(const QString&)>& write) {
  const QString target = ResolvePath(path);
  const QFileInfo folder(QFileInfo(target).absolutePath());
  if (!folder.isDir()) throw CannotWrite(path, std::strerror(ENOENT));
  if (!folder.isWritable()) throw CannotWrite(path, std::strerror(EACCES));

  const QString temporary = folder.filePath() + '/' + TemporaryName();
  // A database written there may leave its journal when the disk is full.
  const auto tidy_up = qScopeGuard([&] {
    QFile::remove(temporary);
    QFile::remove(temporary + "-journal");
  });
  try {
    write(temporary);
  } catch (const Error& error) {
    throw error.Replacing(temporary, path);
  }
  if (std::rename(QFile::encodeName(temporary), QFile::encodeName(target)) != 0) {
    throw CannotWrite(path, std::strerror(errno));
  }
}

void RemoveLeftoverTemporaries(const QString& folder) {
  static const QRegularExpression kLeftover(kTemporaryPattern);
  const QDir directory(ResolvePath(folder));
  for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (kLeftover.match(name).hasMatch()) QFile::remove(directory.filePath(name));
  }
}

void WriteFile(const QString& path, const QByteArray& content) {
  ReplaceFile(path, [&](const QString& temporary) {
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.flush()) {
      throw CannotWrite(path, file.errorString());
    }
    if (fsync(file.handle()) != 0 && errno != EINVAL) throw CannotWrite(path, std::strerror(errno));
  });
}

QStringList ReadTextLines(const QString& path) {
  QString text;
  for (const char byte : ReadFile(path)) text += GreekCodePage()[static_cast<unsigned char>(byte)];
  QStringList lines = text.replace("\r\n", "\n").split('\n');
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

void RequireTextFileLine(const QString& line, const QString& field) {
  for (const QChar letter : line) {
    if (!GreekCodePage().contains(letter) || letter == QChar::ReplacementCharacter ||
        letter == '\n' || letter == '\r') {
      throw Error("%1 has a character that the file cannot hold.", {field});
    }
  }
}

void WriteTextLines(const QString& path, const QStringList& lines) {
  QByteArray content;
  for (const QString& line : lines) {
    for (const QChar letter : line) {
      const qsizetype code = GreekCodePage().indexOf(letter);
      if (code < 0 || letter == QChar::ReplacementCharacter || IsControlCharacter(letter)) {
        throw Error("The text «%1» has a character that the file cannot hold.", {Visible(line)});
      }
      content += static_cast<char>(code);
    }
    content += "\r\n";
  }
  WriteFile(path, content);
}

}  // namespace lumivar
