#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>

#include "platform/forms/control.h"

namespace lumivar {

/// One line of text. What is typed or pasted holds no control character; a pasted text ends at its
/// first line break. A text set from code is kept as it is.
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

  /// The typed number. Anything else, an empty box included, is refused with an Error naming the
  /// box.
  double Number() const;
  int Integer() const;
  /// The same, except that an empty box gives nothing: the caller says what it stands for.
  std::optional<double> NumberUnlessEmpty() const;
  std::optional<int> IntegerUnlessEmpty() const;

  QSize sizeHint() const override;

 private:
  class TypingLimit;
  int max_length_ = 0;
};

/// Several lines of text, separated by CR LF. A pasted text keeps its line breaks and loses its
/// other control characters, as typing does.
class MemoBox : public ScrollingControlOf<QPlainTextEdit> {
 public:
  MemoBox();

  Event<> Change;

  /// Exactly what was set, until the user edits it.
  QString Text() const { return text_; }
  void SetText(const QString& text);

  QSize sizeHint() const override { return {200, 60}; }
  QSize minimumSizeHint() const override { return {60, 40}; }

 protected:
  void insertFromMimeData(const QMimeData* source) override;

 private:
  QString text_;
};

}  // namespace lumivar
