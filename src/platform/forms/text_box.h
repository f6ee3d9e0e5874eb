#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/forms/control.h"

namespace lumivar {

/// One line of text.
class TextBox : public ControlOf<QLineEdit> {
 public:
  /// `max_length` limits typing only, never a text set from code; 0 is no limit.
  explicit TextBox(const QString& text = {}, int max_length = 0);

  /// The text has changed, by typing or from code.
  Event<> Change;

  QString Text() const { return text(); }
  void SetText(const QString& text);
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int max_length);
  void SetLocked(bool locked) { setReadOnly(locked); }

  /// The typed number, 0 for an empty box. Anything else is refused with an Error naming the box.
  double Number() const;
  int Integer() const;

  QSize sizeHint() const override;

 private:
  class TypingLimit;
  int max_length_ = 0;
};

/// Several lines of text, separated by CR LF.
class MemoBox : public ScrollingControlOf<QPlainTextEdit> {
 public:
  MemoBox();

  Event<> Change;

  /// Exactly what was set, until the user edits it.
  QString Text() const { return text_; }
  void SetText(const QString& text);

  QSize sizeHint() const override { return {200, 60}; }
  QSize minimumSizeHint() const override { return {60, 40}; }

 private:
  QString text_;
};

}  // namespace lumivar
