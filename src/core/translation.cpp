/*
 * Looks up texts in the table `glossa` and puts them into the controls of a screen. Translate runs
 * one query for each call and lets its errors through; TranslateCaption adds the test for the
 * mark, and the two naming functions build on that. TranslateForm goes through a ScreenTranslator
 * instead, which remembers texts and swallows errors, so that a screen still opens.
 */
#include "core/translation.h"

#include "core/program_state.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

/// Translates the texts of one screen, each key once. A screen opens even when the translations
/// cannot be read, and then does not wait for every key to fail in turn.
class ScreenTranslator {
 public:
  QString operator()(const QString& key) {
    if (!texts_.contains(key) && !failed_) {
      try {
        texts_.insert(key, Trim(Translate(key)));
      } catch (const Error&) {
        failed_ = true;
      }
    }
    // After a failure the keys fetched before keep their texts, and a new key gives an empty one
    // without another query.
    return texts_.value(key);
  }

 private:
  QHash<QString, QString> texts_;
  bool failed_ = false;
};

// A lone "~" is no key and stays as a caption; "~ok" marks the key "ok".
bool IsMarkedKey(const QString& trimmed) { return trimmed.size() > 1 && trimmed.startsWith('~'); }

}  // namespace

QString Translate(const QString& key) {
  const QString trimmed_key = Trim(key);
  if (trimmed_key.isEmpty()) return {};
  const std::optional<Record> row =
      ResourceConnection().First(Query("glossa").Where("greeklish = ?", key));
  if (!row) {
    KeyNotTranslated(key);
    return UCase(trimmed_key);
  }
  // Language 1 stands in the column with index 2. A language beyond the last column gives an empty
  // text, and so the key itself.
  const int position = UiLanguage() + 1;
  const QString text = position < row->ColumnCount() ? (*row)[position].ToText() : QString();
  if (!Trim(text).isEmpty()) return Trim(text);
  // An empty cell or a single blank counts as not translated and gives the key. Two blanks are
  // returned as they are, and TranslateCaption and ScreenTranslator trim them to nothing.
  return text.size() <= 1 ? trimmed_key : text;  // two blanks or more ask for an empty caption
}

QString TranslateCaption(const QString& caption) {
  const QString trimmed = Trim(caption);
  return IsMarkedKey(trimmed) ? Trim(Translate(trimmed.mid(1))) : caption;
}

QString NameInPlace(const QString& caption, const QString& place) {
  return TranslateCaption(caption) + ", " + TranslateCaption(place);
}

QString NameInRow(const QString& caption, int row, const QString& frame) {
  const QString number = QString::number(row);
  // The pattern is a key too. Both values go into one call of arg, so a "%2" inside a caption is
  // not taken for a place to fill.
  if (frame.isEmpty()) return Translate("%1, row %2").arg(TranslateCaption(caption), number);
  return Translate("%1, row %2 (%3)")
      .arg(TranslateCaption(caption), number, TranslateCaption(frame));
}

void TranslateForm(Form& form) {
  ScreenTranslator translate;
  const std::vector<Control*> controls = ControlsIn(form);
  for (Control* control : controls) {
    if (const QString caption = Trim(control->Caption()); IsMarkedKey(caption)) {
      control->SetCaption(translate(caption.mid(1)));
    }
    if (const QString tip = Trim(control->ToolTipText()); !tip.isEmpty()) {
      control->SetToolTipText(translate(tip));
    }
  }
  // A screen reader calls an input what a message would call it.
  for (Control* control : controls) {
    // Controls that cannot take the focus need no such name, and those with a caption of their own
    // already have one.
    if (control->Widget().focusPolicy() == Qt::NoFocus || !control->Caption().isEmpty()) continue;
    const QString name = control->FieldName();
    control->Widget().setAccessibleName(IsMarkedKey(name) ? translate(name.mid(1)) : name);
  }
  if (form.Caption().startsWith('~')) form.SetCaption(translate(form.Caption().mid(1)));
}

void TranslateTabCaptions(TabControl& tabs) {
  for (int tab = 0; tab < tabs.Tabs(); ++tab) {
    // Calls Translate directly, so a failed query reaches the caller here, unlike in
    // TranslateForm.
    if (tab != tabs.Tab()) tabs.SetTabCaption(tab, Translate(tabs.TabCaption(tab)));
  }
}

}  // namespace lumivar
