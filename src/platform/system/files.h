#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Files and folders. Names match without regard to case, because the suite's folders are also
// written by programs and people that do not tell "00012.JPG" from "00012.jpg".

namespace lumivar {

/// The path as it is spelled on disk. Parts that do not exist stay as given.
QString ResolvePath(const QString& path);

/// Whether the path names an ordinary file.
bool FileExists(const QString& path);

/// The names of the folder's files that match a pattern such as "dorv*.mdb", sorted. A folder that
/// cannot be read has none.
QStringList ListFiles(const QString& folder, const QString& pattern);

/// Whether a typed name is one file name, which cannot lead out of its folder.
bool IsPlainFileName(const QString& name);

QByteArray ReadFile(const QString& path);

/// Has `write` make the file under a temporary name, then puts it in the place of `path`. When
/// anything fails, an earlier file of that name is left as it was, and the message names `path`.
void ReplaceFile(const QString& path, const std::function<void(const QString& temporary)>& write);
/// Removes the temporaries of ReplaceFile, with their database journals, that a program killed
/// while it wrote has left in the folder. Only for a folder in which no one else is writing.
void RemoveLeftoverTemporaries(const QString& folder);
void WriteFile(const QString& path, const QByteArray& content);

/// Text files are in code page 1253. Lines are written with CR LF; LF alone is accepted. A line
/// that holds a control character, or a character that the code page lacks, is refused.
QStringList ReadTextLines(const QString& path);
void WriteTextLines(const QString& path, const QStringList& lines);
/// Refuses, naming the field, a line with a character that a text file cannot hold.
void RequireTextFileLine(const QString& line, const QString& field);

}  // namespace lumivar
