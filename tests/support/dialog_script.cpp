/*
 * Lets tests run through real dialogs with nobody there to click. An event filter on the
 * application notices a message box or file dialog as it shows, and a timer then answers it from
 * the event loop. The answers come from queues that the test fills beforehand. Surprises are noted
 * as they come, and Faults() adds what is still queued, so it tells the whole story only after the
 * last dialog.
 */
#include "support/dialog_script.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace lumivar::test {

DialogScript::DialogScript() { qApp->installEventFilter(this); }

void DialogScript::ExpectMessage(const QString& part, Answer answer) {
  expected_.emplace_back(part, answer);
}

void DialogScript::ExpectFileDialog(const QString& file) { files_ << file; }

QStringList DialogScript::Faults() const {
  QStringList faults = unexpected_;
  for (const auto& [part, answer] : expected_) faults << "no message came with: " + part;
  for (const QString& file : files_) faults << "no file dialog came for: " + file;
  return faults;
}

bool DialogScript::eventFilter(QObject* target, QEvent* event) {
  if (event->type() != QEvent::Show) return false;
  if (auto* box = qobject_cast<QMessageBox*>(target)) {
    // Put off to the next turn of the event loop, since the box is still being shown here. With
    // the box as context, the call lapses if the box is destroyed first.
    QTimer::singleShot(0, box, [this, box] { AnswerBox(*box); });
  } else if (auto* dialog = qobject_cast<QFileDialog*>(target)) {
    QTimer::singleShot(0, dialog, [this, dialog] { AnswerFileDialog(*dialog); });
  }
  return false;
}

void DialogScript::AnswerBox(QMessageBox& box) {
  const Message message = {box.windowTitle(), box.text()};
  shown_.push_back(message);

  Answer answer = Answer::kNo;
  // Only the front of the queue is compared, so a message out of turn does not use up an
  // expectation.
  const bool expected = !expected_.empty() && message.text.contains(expected_.front().first);
  if (expected) {
    answer = expected_.front().second;
    expected_.pop_front();
  } else if (answer_others) {
    answer = answer_others(message);
  } else {
    unexpected_ << "unexpected message: " + message.text;
  }

  // Indexed by Answer, so the order must follow that enum.
  constexpr std::array kButtons = {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No,
                                   QMessageBox::Cancel};
  QAbstractButton* button = box.button(kButtons[static_cast<size_t>(answer)]);
  if (!button && expected) unexpected_ << "the message has no such answer: " + message.text;
  (button ? button : box.buttons().back())->click();
}

void DialogScript::AnswerFileDialog(QFileDialog& dialog) {
  if (files_.isEmpty() && !answer_others) unexpected_ << "unexpected file dialog";
  const QString file = files_.isEmpty() ? QString() : files_.takeFirst();
  if (file.isEmpty()) return dialog.reject();
  dialog.findChild<QLineEdit*>("fileNameEdit")->setText(file);
  // accept() is protected in QFileDialog but public in QDialog. Being virtual, it still runs the
  // file dialog's own checks, which can leave the dialog open.
  static_cast<QDialog&>(dialog).accept();
  if (!dialog.isVisible()) return;
  unexpected_ << "the file dialog does not take: " + file;
  dialog.reject();  // or the test would wait for ever
}

}  // namespace lumivar::test
