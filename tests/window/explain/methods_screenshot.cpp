// Sets the window up for the README's picture of the methods: the default input solved,
// «Подробности» on the first line, bisection chosen and walked to its fourth step, the
// chart zoomed onto the bracket. Run under an X server by scripts/methods-screenshot.sh,
// which takes the picture; it quits by itself after a while.
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "../form/form_fixture.h"
#include "window/chart/line_series.h"
#include "window/explain/details_window.h"
#include "window/explain/methods_panel.h"
#include "window/explain/root_explainer.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ShownForm shown;
  rootscan::TForm1& form = shown.form;
  form.move(0, 0);
  form.Button1->click();
  QTest::qWait(100);
  form.Explainer->OpenDetails(0);
  rootscan::DetailsWindow* details = form.Explainer->Details();
  details->move(form.frameGeometry().right() + 8, 0);
  details->resize(780, 760);
  form.Series1->ShowView({4.5885, 4.6015, -0.005, 0.004});
  rootscan::MethodsPanel* panel = details->Methods();
  panel->SelectMethod(rootscan::MethodId::kBisection);
  for (int step = 1; step < 4; ++step)
    panel->StepForward();
  QTimer::singleShot(20000, &app, &QApplication::quit);
  return app.exec();
}
