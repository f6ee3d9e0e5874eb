#pragma once

#include <QString>

#include "platform/values/error.h"

// Every question and message of the program goes through these few functions.

namespace lumivar {

enum class Sign { kNone, kInformation, kQuestion, kExclamation, kCritical };
enum class Buttons { kOk, kYesNo, kYesNoCancel };
enum class Answer { kOk, kYes, kNo, kCancel };

/// Shows the texts as they are given; the caller translates them.
Answer MessageBox(const QString& text, const QString& title, Sign sign = Sign::kNone,
                  Buttons buttons = Buttons::kOk);

/// A Yes/No question; true for Yes.
bool Confirm(const QString& text, const QString& title, Sign sign = Sign::kExclamation);

/// Shows an error that the caller has caught in order to go on.
void ReportError(const Error& error);

/// The open-file dialog; `filter` is like "Pictures (*.jpg *.bmp)". Empty when it is cancelled.
QString AskForFile(const QString& title, const QString& folder, const QString& filter);

/// How errors and the dialogs' own buttons are translated. Until this is set they stay English.
void SetDialogTranslator(Error::Translator translator);

}  // namespace lumivar
