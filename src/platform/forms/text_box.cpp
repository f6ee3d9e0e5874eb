#include "platform/forms/text_box.h"

#include <QMimeData>
#include <QValidator>
#include <algorithm>
#include <limits>

#include "platform/values/number.h"
#include "platform/values/text.h"

namespace lumivar {

/// Drops what is typed or pasted beyond the limit. QLineEdit's own limit would also cut a longer
/// stored text, and the next save would then lose its end.
class TextBox::TypingLimit : public QValidator {
 public:
  explicit TypingLimit(TextBox& box) : QValidator(&box), box_(box), accepted_(box.Text()) {}

  State validate(QString& input, int& cursor) const override {
    if (!box_.IsQuiet()) {
      QString before = WhatMayBeAdded(input.left(cursor));
      const QString after = input.mid(cursor);
      const int excess = Len(before) + Len(after) - std::max(box_.max_length_, Len(accepted_));
      if (excess > 0 && box_.max_length_ > 0) before = Left(before, Len(before) - excess);
      input = before + after;
      cursor = static_cast<int>(before.size());
    }
    accepted_ = input;
    return Acceptable;
  }

 private:
  /// What is new of the text up to its first line break, without control characters, which
  /// typing drops as well. A cell copied from a spreadsheet ends in a line break, which would be
  /// stored unseen; a pasted NUL or tab would end up inside a packed slot.
  QString WhatMayBeAdded(const QString& text) const {
    const qsizetype kept = std::ranges::mismatch(text, std::as_const(accepted_)).in1 - text.begin();
    QString added = text.mid(kept);
    const auto is_break = [](QChar letter) { return letter == '\r' || letter == '\n'; };
    added.truncate(std::find_if(added.begin(), added.end(), is_break) - added.begin());
    added.removeIf([](QChar letter) { return IsControlCharacter(letter); });
    return text.left(kept) + added;
  }

  TextBox& box_;
  mutable QString accepted_;
};

TextBox::TextBox(const QString& text, int max_length) {
  setMaxLength(std::numeric_limits<int>::max());
  setText(text);
  SetMaxLength(max_length);
  setValidator(new TypingLimit(*this));
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!IsQuiet()) RaiseGuarded(Change);
  });
}

void TextBox::SetText(const QString& text) {
  if (text == Text()) return;
  Quietly([&] {
    setText(text);
    if (!hasFocus()) setCursorPosition(0);  // a long text shows its beginning
  });
  Raise(Change);
}

void TextBox::SetMaxLength(int max_length) { max_length_ = max_length; }

double TextBox::Number() const { return RequireNumber(Text(), FieldName()); }

int TextBox::Integer() const { return RequireInteger(Text(), FieldName()); }

std::optional<double> TextBox::NumberUnlessEmpty() const {
  return lumivar::NumberUnlessEmpty(Text(), FieldName());
}

std::optional<int> TextBox::IntegerUnlessEmpty() const {
  return lumivar::IntegerUnlessEmpty(Text(), FieldName());
}

QSize TextBox::sizeHint() const { return {80, QLineEdit::sizeHint().height()}; }

MemoBox::MemoBox() {
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (IsQuiet()) return;
    text_ = toPlainText().replace("\n", "\r\n");
    RaiseGuarded(Change);
  });
}

void MemoBox::insertFromMimeData(const QMimeData* source) {
  // As typing would: line breaks stay, as LF, which the box's text gives as CR LF again.
  QString pasted = source->text();
  pasted.replace("\r\n", "\n").replace('\r', '\n');
  pasted.removeIf([](QChar letter) { return IsControlCharacter(letter, /*lines_allowed=*/true); });
  insertPlainText(pasted);
}

void MemoBox::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  Quietly([&] { setPlainText(text); });
  Raise(Change);
}

}  // namespace lumivar
