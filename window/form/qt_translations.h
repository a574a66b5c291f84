// The window's texts in the user's language. The window is written in Russian; where the
// solver's texts found a catalogue for the user's language (English), the window's own
// catalogue of it is loaded too (rootscan_en.qm, built into the program). Otherwise the
// window stays Russian, and Qt's own texts in it (the file dialog, the standard context
// menus of the entry fields and the report box, the progress dialog's standard parts) read
// Russian like the rest: the translations Qt ships (qtbase_ru, Debian's
// qt6-translations-l10n) are loaded from Qt's translations folder.
#pragma once

class QCoreApplication;

namespace rootscan {

// Installs the translators on `application`, which owns them. False when the catalogue
// could not be loaded (for Russian: Qt's translations are not installed, and Qt's texts
// then stay English); nothing else changes.
bool InstallQtTranslations(QCoreApplication& application);

}  // namespace rootscan
