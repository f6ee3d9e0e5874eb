/*
 * Builds the message boxes and the file dialog, and turns what a handler throws into a message
 * box. MessageBox and AskForFile set up their dialog and hand it to Run, which blocks until the
 * user has closed it. Guard leads through ReportError to MessageBox. Translate looks texts up with
 * the one shared translator, which may be empty.
 */
#include "platform/forms/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>

#include "platform/forms/event.h"

namespace lumivar {
namespace {

Error::Translator translator;

// Gives the key itself when there is no translator or it throws an Error. Let out of here, that
// Error would leave ReportError inside Guard's catch block, and the message would be lost.
QString Translate(const QString& key) {
  try {
    return translator ? translator(key) : key;
  } catch (const Error&) {
    return key;  // the error being reported may be that the translations cannot be read
  }
}

int Run(QDialog& dialog) {
  QApplication::setOverrideCursor(Qt::ArrowCursor);  // in place of an hourglass
  // Qt keeps override cursors on a stack, so this brings back a caller's hourglass, even when exec
  // is left by an exception.
  const auto restore = qScopeGuard(QApplication::restoreOverrideCursor);
  return dialog.exec();
}

QMessageBox::Icon IconOf(Sign sign) {
  // Indexed by Sign, so the order must be that of its enumerators: kExclamation is 3 and gives
  // Warning.
  constexpr std::array kIcons = {QMessageBox::NoIcon, QMessageBox::Information,
                                 QMessageBox::Question, QMessageBox::Warning,
                                 QMessageBox::Critical};
  return kIcons[static_cast<size_t>(sign)];
}

}  // namespace

Answer MessageBox(const QString& text, const QString& title, Sign sign, Buttons buttons) {
  QMessageBox box(IconOf(sign), title, text, QMessageBox::NoButton, QApplication::activeWindow());
  // Otherwise Qt could take a text that contains tags for rich text.
  box.setTextFormat(Qt::PlainText);
  if (buttons == Buttons::kOk) {
    box.addButton(QMessageBox::Ok)->setText("OK");
  } else {
    box.addButton(QMessageBox::Yes)->setText(Translate("Nai"));
    box.addButton(QMessageBox::No)->setText(Translate("Oxi"));
  }
  if (buttons == Buttons::kYesNoCancel) {
    box.addButton(QMessageBox::Cancel)->setText(Translate("Akyro"));
  }

  switch (Run(box)) {
    case QMessageBox::Yes:
      return Answer::kYes;
    case QMessageBox::No:
      return Answer::kNo;
    default:
      // Ok and Cancel both end here. A box with just an OK button answers kOk however it is
      // closed.
      return buttons == Buttons::kOk ? Answer::kOk : Answer::kCancel;
  }
}

bool Confirm(const QString& text, const QString& title, Sign sign) {
  return MessageBox(text, title, sign, Buttons::kYesNo) == Answer::kYes;
}

void ReportError(const Error& error) {
  MessageBox(error.Message(Translate), Translate("Error"), Sign::kCritical);
}

void Guard(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    ReportError(error);
  } catch (const std::exception& failure) {
    ReportError(Error("Something unexpected happened: %1", {failure.what()}));
  }
}

QString AskForFile(const QString& title, const QString& folder, const QString& filter) {
  QFileDialog dialog(QApplication::activeWindow(), title, folder, filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);  // ours matches patterns in any case
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setLabelText(QFileDialog::LookIn, Translate("Folder"));
  dialog.setLabelText(QFileDialog::FileName, Translate("File name"));
  dialog.setLabelText(QFileDialog::FileType, Translate("File type"));
  dialog.setLabelText(QFileDialog::Accept, "OK");
  dialog.setLabelText(QFileDialog::Reject, Translate("Akyro"));
  return Run(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void SetDialogTranslator(Error::Translator new_translator) {
  translator = std::move(new_translator);
}

}  // namespace lumivar
