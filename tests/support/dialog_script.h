#pragma once

#include <QObject>
#include <QStringList>
#include <deque>

#include "platform/forms/dialogs.h"

class QFileDialog;
class QMessageBox;

namespace lumivar::test {

/// Answers the real message boxes and file dialogs, in the order in which they are expected, and
/// notes every one that was not.
class DialogScript : public QObject {
 public:
  struct Message {
    QString title;
    QString text;
  };

  DialogScript();

  /// The next message's text must contain `part`.
  void ExpectMessage(const QString& part, Answer answer = Answer::kOk);
  /// The next file dialog gets this file, or is cancelled for an empty text.
  void ExpectFileDialog(const QString& file);

  /// If set, it answers the messages that were not expected, and they are no faults.
  std::function<Answer(const Message&)> answer_others;

  const std::vector<Message>& Shown() const { return shown_; }
  /// Dialogs that came unexpected, and expected ones that did not come.
  QStringList Faults() const;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override;

 private:
  void AnswerBox(QMessageBox& box);
  void AnswerFileDialog(QFileDialog& dialog);

  std::deque<std::pair<QString, Answer>> expected_;
  QStringList files_;
  std::vector<Message> shown_;
  QStringList unexpected_;
};

}  // namespace lumivar::test
