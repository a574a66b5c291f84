// Program entry: the application object, the main window, the event loop. The process
// ends with exit status 0 when the window is closed.
#include <QApplication>
#include <QIcon>

#include "window/form/application_title.h"
#include "window/form/modal_presenter.h"
#include "window/form/unit1.h"

int main(int argc, char** argv) {
  // The program takes no command-line arguments: Qt is shown the program's name only, so
  // it does not read its own options either.
  int qtArgc = 1;
  char programName[] = "rootscan";
  char* qtArgv[] = {argc > 0 ? argv[0] : programName, nullptr};
  QApplication application(qtArgc, qtArgv);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/rootscan/pictures/rootscan.png")));
  QGuiApplication::setDesktopFileName(QStringLiteral("rootscan"));

  rootscan::ModalPresenter messages(
      rootscan::ApplicationTitle(QCoreApplication::applicationFilePath()));
  rootscan::TForm1 Form1(messages);
  Form1.show();
  return QApplication::exec();
}
