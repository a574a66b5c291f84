// Program entry: the command line's --help, --version, --equation, --report and --variants,
// then the application object, the main window and the event loop. The process ends with exit
// status 0 when the window is closed, 1 when there is no display to open it on, 2 when the
// equation given cannot be read, 64 on a usage mistake; --report and --variants have statuses
// of their own (report_command.h, variants_command.h).
#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "equation/equation.h"
#include "regional/locale_decimal_separator.h"
#include "regional/translation.h"
#include "solver/solver.h"
#include "window/display_guard.h"
#include "window/form/application_title.h"
#include "window/form/modal_presenter.h"
#include "window/form/qt_translations.h"
#include "window/form/unit1.h"
#include "window/program_options.h"
#include "window/report/report_command.h"
#include "window/variants/variants_command.h"

namespace {

enum ExitStatus {
  kDone = 0,
  kErrorShown = 2,     // as rootscan-cli for an input it cannot read
  kUsageMistake = 64,  // EX_USAGE
};

}  // namespace

int main(int argc, char** argv) {
  // Before any text is written, errors of the options included.
  rootscan::UseUserLanguageForTexts();
  using namespace rootscan;
  // Answered before Qt starts, so they work without a display.
  const ProgramOptions options =
      ReadProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (options.language)
    UseLanguageForTexts(*options.language);
  switch (options.request) {
    case ProgramRequest::kShowHelp:
      std::fputs(WindowUsage().c_str(), stdout);
      return kDone;
    case ProgramRequest::kShowVersion:
      std::printf("rootscan %s\n", ROOTSCAN_VERSION);
      return kDone;
    case ProgramRequest::kUsageMistake:
      std::fprintf(stderr, "rootscan: %s\nTry 'rootscan --help' for more information.\n",
                   options.mistake.c_str());
      return kUsageMistake;
    case ProgramRequest::kWriteReport:
      return WriteReportWithoutDisplay(options, argc > 0 ? argv[0] : nullptr);
    case ProgramRequest::kWriteVariants:
      return WriteVariantsWithoutDisplay(options, argc > 0 ? argv[0] : nullptr);
    case ProgramRequest::kOpenWindow:
      break;
  }
  // A text that is no equation is told before a window opens: a menu entry that starts
  // the program with it leaves its reason in the session's log.
  Equation equation = Equation::BuiltIn();
  if (options.equation) {
    try {
      equation = Equation::Parse(*options.equation, LocaleDecimalSeparator());
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", ErrorBoxText(error).c_str());
      return kErrorShown;
    }
  }

  // Qt is shown the program's name only, so it does not read its own options either.
  int qtArgc = 1;
  char programName[] = "rootscan";
  char* qtArgv[] = {argc > 0 ? argv[0] : programName, nullptr};
  std::optional<DisplayGuard> guard(std::in_place);
  QApplication application(qtArgc, qtArgv);
  guard.reset();
  InstallQtTranslations(application);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/rootscan/pictures/rootscan.png")));
  QGuiApplication::setDesktopFileName(QStringLiteral("rootscan"));

  ModalPresenter messages(ApplicationTitle(QCoreApplication::applicationFilePath()));
  TForm1 Form1(messages, equation);
  Form1.show();
  return QApplication::exec();
}
