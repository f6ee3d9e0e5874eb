#include "platform/values/error.h"

namespace lumivar {

Error::Error(QString key, QStringList arguments)
    : key_(std::move(key)), arguments_(std::move(arguments)) {
  untranslated_ = Message([](const QString& text) { return text; }).toUtf8();
}

Error Error::Replacing(const QString& from, const QString& to) const {
  QStringList arguments = arguments_;
  for (QString& argument : arguments) argument.replace(from, to);
  return Error(key_, arguments);
}

QString Error::Message(const Translator& translate) const {
  // One pass, so that a "%2" inside an argument stays what it is.
  const QString pattern = translate(key_);
  QString message;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const int place = pattern[i] == '%' && i + 1 < pattern.size() ? pattern[i + 1].digitValue() : 0;
    if (place < 1 || place > arguments_.size()) {
      message += pattern[i];
      continue;
    }
    const QString& argument = arguments_[place - 1];
    message += argument.startsWith('~') ? translate(argument.mid(1)) : argument;
    ++i;
  }
  return message;
}

Error NotANumber(const QString& field) { return Error("The field «%1» needs a number.", {field}); }

Error OutOfRange(const QString& field, const QString& lowest, const QString& highest) {
  return Error("The field «%1» takes values from %2 to %3.", {field, lowest, highest});
}

Error TooLong(const QString& field, int width) {
  return Error("The field «%1» takes at most %2 characters.", {field, QString::number(width)});
}

Error HoldsControlCharacter(const QString& field, QChar character) {
  return Error("The field «%1» holds the control character %2, which it cannot store.",
               {field, QString::number(character.unicode())});
}

Error ChangedByAnotherUser() {
  return Error(
      "Another user has changed this record, so nothing was saved. Open it again to see the "
      "changes.");
}

}  // namespace lumivar
