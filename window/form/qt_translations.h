// Qt's own texts in the window (the file dialog, the standard context menus of the entry
// fields and the report box, the progress dialog's standard parts) read Russian like the
// rest of the window: the Russian translations Qt ships (qtbase_ru, Debian's
// qt6-translations-l10n) are loaded from Qt's translations folder, as Qt programs load
// theirs. The window is Russian whatever the locale, so they are loaded whatever the locale
// too. Texts the program sets itself («&Close», the message box's "OK") are not looked up.
#pragma once

class QCoreApplication;

namespace rootscan {

// Installs the translator on `application`, which owns it. False when Qt's translations are
// not installed: Qt's texts then stay English, and nothing else changes.
bool InstallQtTranslations(QCoreApplication& application);

}  // namespace rootscan
