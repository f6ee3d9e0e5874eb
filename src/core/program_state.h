#pragma once

#include <QString>
#include <cstdint>

#include "platform/database/connection.h"

// What all screens share for the whole run. Start-up (startup.h) sets it.

namespace lumivar {

/// The program's folder cut before its "bin".
const QString& SuiteRoot();
/// Local databases, pictures, settings files and templates.
const QString& DataFolder();
/// The folder of the main database that was opened at start-up, without a closing slash.
const QString& DatabaseFolder();

/// The materials database that every catalogue screen works on.
Connection& MainConnection();
/// Its file. `WithFile` on it gives any other database of the suite, since all share one password.
const ConnectionString& MainConnectionString();
/// Translations and parameters; never written by the program.
Connection& ResourceConnection();

/// 1 Greek, 2 English.
int UiLanguage();
/// The character set that the suite's programs force on their fonts, or 0. Ours are Unicode fonts,
/// which have every set at once, so it changes nothing here.
int FontCharset();

// Mode flags, by which one screen tells the next how to open.

/// The rates screen edits the currencies, not the discounts.
inline bool CurrencyMode = false;
/// The sliding-mechanism screens work on folding-door mechanisms.
inline bool FoldingDoorMode = false;
/// The price-list import writes mechanisms (sliding ones with SlidingImportMode) or panels.
inline bool MechanismImportMode = false;
inline bool SlidingImportMode = false;
inline bool PanelImportMode = false;
/// The accessory screen is loaded only for its captions and reads nothing.
inline bool LoadingForCaptionsOnly = false;
/// Who receives a captured picture: 7 the profile editor, 14 the panel screen.
inline uint8_t PictureCaptureCaller = 0;

}  // namespace lumivar
