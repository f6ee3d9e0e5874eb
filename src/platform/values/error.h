#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

namespace lumivar {

/// A failure that the user is told about. Throw it from anywhere: the forms layer shows it in one
/// message box and the program goes on.
///
/// The message is a translation key with places "%1", "%2", ... for the arguments. It is written in
/// English so that it still reads well when the translations themselves cannot be opened. An
/// argument that begins with "~" is a key too; that is how code without widgets names a field.
class Error : public std::exception {
 public:
  using Translator = std::function<QString(const QString& key)>;

  explicit Error(QString key, QStringList arguments = {});

  const QString& Key() const { return key_; }
  /// The same message with `from` replaced by `to` in its arguments, for a file that was written
  /// under another name than the one that the user knows.
  Error Replacing(const QString& from, const QString& to) const;
  QString Message(const Translator& translate) const;
  /// The untranslated message.
  const char* what() const noexcept override { return untranslated_.constData(); }

 private:
  QString key_;
  QStringList arguments_;
  QByteArray untranslated_;
};

/// The refusals of a typed value, each naming its field.
Error NotANumber(const QString& field);
Error OutOfRange(const QString& field, const QString& lowest, const QString& highest);
Error TooLong(const QString& field, int width);
/// A control character, other than CR and LF, in a text to be stored.
Error HoldsControlCharacter(const QString& field, QChar character);

/// The refusal of a save that would overwrite what someone else has stored meanwhile.
Error ChangedByAnotherUser();

}  // namespace lumivar
