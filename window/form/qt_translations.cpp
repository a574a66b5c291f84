#include "window/form/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "regional/translation.h"

namespace rootscan {

namespace {

bool Install(QCoreApplication& application, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace

bool InstallQtTranslations(QCoreApplication& application) {
  // The application object has just set the locale from the environment again.
  KeepChosenLanguageForTexts();
  // The language the solver's texts found a catalogue for: both halves of the window agree.
  const QString language = QString::fromStdString(TextLanguage());
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (language.isEmpty())
    return Install(application, QStringLiteral("qtbase_ru"), qtFolder);
  // Qt's own texts are English as they are; another language takes Qt's catalogue of it.
  if (language != QLatin1String("en"))
    Install(application, QStringLiteral("qtbase_") + language, qtFolder);
  return Install(application, QStringLiteral("rootscan_") + language,
                 QStringLiteral(":/translations"));
}

}  // namespace rootscan
