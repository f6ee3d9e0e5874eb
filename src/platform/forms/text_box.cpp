#include "platform/forms/text_box.h"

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
      QString before = FirstLineOfWhatIsNew(input.left(cursor));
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
  /// A cell copied from a spreadsheet ends in a line break, which would be stored unseen.
  QString FirstLineOfWhatIsNew(const QString& text) const {
    const auto is_break = [](QChar letter) { return letter == '\r' || letter == '\n'; };
    const auto first_new = std::ranges::mismatch(text, std::as_const(accepted_)).in1;
    return text.left(std::find_if(first_new, text.end(), is_break) - text.begin());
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
