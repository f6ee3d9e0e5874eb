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

/// What a message calls one of the boxes that share a caption on their screen: the caption, then
/// where the box stands, "Price, strike plate". Either may be a key marked with "~".
QString NameInPlace(const QString& caption, const QString& place);
/// The same for a box in a numbered row, "Minimum (1), row 3", and in a row of a frame,
/// "Price, row 2 (Accessories of the simple lock)".
QString NameInRow(const QString& caption, int row, const QString& frame = {});

/// Translates a screen's title, its captions marked with "~" and all its tool tips.
void TranslateForm(Form& form);

/// Translates the tabs other than the selected one, whose captions are keys without a mark. The
/// selected tab's is the control's own caption, which TranslateForm sees to.
void TranslateTabCaptions(TabControl& tabs);

/// Raised with each key that the table lacks. The tests listen.
inline Event<const QString&> KeyNotTranslated;

}  // namespace lumivar
