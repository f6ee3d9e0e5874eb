#pragma once

#include <QString>

#include "platform/forms/event.h"

// The texts of the screens are keys into the table `glossa`, which set-up fills from
// data/translations.tsv. Most keys are Greeklish, Greek in Latin letters.

namespace lumivar {

class Form;
class TabControl;

/// The key's text in the current language; for a key that the table lacks, the key in upper case.
QString Translate(const QString& key);

/// For a text that may be either: translates it when it is marked with a leading "~".
QString TranslateCaption(const QString& caption);

/// Translates a screen's title, its captions marked with "~" and all its tool tips.
void TranslateForm(Form& form);

/// Translates the tabs other than the selected one, whose captions are keys without a mark. The
/// selected tab's is the control's own caption, which TranslateForm sees to.
void TranslateTabCaptions(TabControl& tabs);

/// Raised with each key that the table lacks. The tests listen.
inline Event<const QString&> KeyNotTranslated;

}  // namespace lumivar
