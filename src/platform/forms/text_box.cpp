#include "platform/forms/text_box.h"

#include <QValidator>
#include <limits>

#include "platform/values/number.h"
#include "platform/values/text.h"

namespace lumivar {

/// Drops what is typed or pasted beyond the limit. QLineEdit's own limit would also cut a longer
/// stored text, and the next save would then lose its end.
class TextBox::TypingLimit : public QValidator {
 public:
  explicit TypingLimit(TextBox& box) : QValidator(&box), box_(box), accepted_(Len(box.Text())) {}

  State validate(QString& input, int& cursor) const override {
    const int excess = Len(input) - std::max(box_.max_length_, accepted_);
    if (excess > 0 && box_.max_length_ > 0 && !box_.IsQuiet()) {
      const QString before = input.left(cursor);
      const QString kept = Left(before, Len(before) - excess);
      input = kept + input.mid(cursor);
      cursor = static_cast<int>(kept.size());
    }
    accepted_ = Len(input);
    return Acceptable;
  }

 private:
  TextBox& box_;
  mutable int accepted_;
};

TextBox::TextBox(const QString& text, int max_length) {
  setMaxLength(std::numeric_limits<int>::max());
  setText(text);
  SetMaxLength(max_length);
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

void TextBox::SetMaxLength(int max_length) {
  max_length_ = max_length;
  if (max_length > 0 && !validator()) setValidator(new TypingLimit(*this));
}

double TextBox::Number() const { return RequireNumber(Text(), FieldName()); }

int TextBox::Integer() const { return RequireInteger(Text(), FieldName()); }

QSize TextBox::sizeHint() const { return {80, QLineEdit::sizeHint().height()}; }

MemoBox::MemoBox() {
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (IsQuiet()) return;
    text_ = toPlainText().replace("\n", "\r\n");
    RaiseGuarded(Change);
  });
}

void MemoBox::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  Quietly([&] { setPlainText(text); });
  Raise(Change);
}

}  // namespace lumivar
