// Not a test: sets the window up as one picture of the README shows it, for
// scripts/screenshots.sh, which takes the pictures under an X server with a window manager.
//   screenshot_scene SCENE
// Once the scene is set, prints "ready" on standard output, preceded by "pointer X Y" when
// the pointer is to rest at that point of the screen (a marker, the plot), and quits after
// a minute. Scenes: window, zoomed, deep, typed, pole, explain, methods, dialog, check.
#include <QApplication>
#include <QChart>
#include <QFileDialog>
#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <cstdio>
#include <cstring>

#include "form/form_fixture.h"
#include "regional/locale_decimal_separator.h"
#include "regional/translation.h"
#include "solver/solver.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"
#include "window/check/table_check_command.h"
#include "window/check/table_check_window.h"
#include "window/explain/details_window.h"
#include "window/explain/explanation_overlay.h"
#include "window/explain/methods_panel.h"
#include "window/explain/root_explainer.h"
#include "window/form/entry_field.h"
#include "window/form/qt_translations.h"

namespace {

using rootscan::TForm1;

void Settle() {
  QTest::qWait(100);
}

// `searchStep` as written in Russian; typed with the locale's decimal symbol.
void Solve(TForm1& form, const char* searchStep) {
  form.Edit3->setText(
      QString::fromUtf8(searchStep)
          .replace(QLatin1Char(','), QLatin1Char(rootscan::LocaleDecimalSeparator())));
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  Settle();
}

// Where the value (x, y) of the chart is drawn: in the chart's view, and on the screen.
QPoint InView(TForm1& form, double x, double y) {
  rootscan::ChartView& view = *form.Chart1;
  const QPointF value = form.Series1->ToChartValue({x, y});
  return view.mapFromScene(view.chart()->mapToScene(view.chart()->mapToPosition(value)));
}

bool Shows(const rootscan::ViewBox& view, double x, double y) {
  const double marginX = (view.xMax - view.xMin) * 0.15, marginY = (view.yMax - view.yMin) * 0.15;
  return x > view.xMin + marginX && x < view.xMax - marginX && y > view.yMin + marginY &&
         y < view.yMax - marginY;
}

void Wheel(TForm1& form, QPoint at, int notches) {
  rootscan::ChartView& view = *form.Chart1;
  QWheelEvent wheel(at, view.mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(view.viewport(), &wheel);
  QTest::qWait(5);
}

// The view panned onto the first line's marker and the root beside it, and the wheel turned
// at the point between them, aimed anew before every notch, as long as both stay well
// inside the view.
int ZoomOntoTheFirstRoot(TForm1& form) {
  const rootscan::SolveExplanation& e = form.Explainer->Explanation();
  const double markerX = static_cast<double>(*e.records.front().run.value);
  const double markerY = static_cast<double>(*e.records.front().run.residual);
  const auto& root = e.certification.roots.front();
  const double rootX = static_cast<double>(root.low + (root.high - root.low) / 2);
  const double aimX = (markerX + rootX) / 2, aimY = markerY / 2;
  // Panned first so that the point is in the middle, as a right drag would put it.
  const rootscan::ViewBox start = form.Series1->View();
  const double halfWidth = (start.xMax - start.xMin) / 2,
               halfHeight = (start.yMax - start.yMin) / 2;
  form.Series1->ShowView(
      {aimX - halfWidth, aimX + halfWidth, aimY - halfHeight, aimY + halfHeight});
  Settle();
  int notches = 0;
  while (notches < 200) {
    Wheel(form, InView(form, aimX, aimY), 1);
    ++notches;
    const rootscan::ViewBox view = form.Series1->View();
    if (!Shows(view, markerX, markerY) || !Shows(view, rootX, 0)) {
      Wheel(form, InView(form, aimX, aimY), -1);
      --notches;
      break;
    }
  }
  Settle();
  return notches;
}

void Ready(TForm1& form, std::optional<QPoint> pointerInChart = std::nullopt) {
  if (pointerInChart) {
    const QPoint global = form.Chart1->mapToGlobal(*pointerInChart);
    std::printf("pointer %d %d\n", global.x(), global.y());
  }
  std::printf("ready\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  // The language as the program takes it: Russian, or the English of an English desktop.
  rootscan::UseUserLanguageForTexts();
  QApplication app(argc, argv);
  rootscan::InstallQtTranslations(app);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/rootscan/pictures/rootscan.png")));
  const char* scene = argc > 1 ? argv[1] : "window";
  ShownForm shown;
  TForm1& form = shown.form;
  form.move(24, 24);
  if (!QTest::qWaitForWindowExposed(&form))
    return 1;
  Settle();
  QTimer::singleShot(60000, &app, &QApplication::quit);

  if (std::strcmp(scene, "window") == 0) {
    Solve(form, "0,01");
    Ready(form);
  } else if (std::strcmp(scene, "zoomed") == 0) {
    Solve(form, "0,01");
    form.Series1->ShowView({4.48, 4.73, -0.17, 0.17});
    Settle();
    Ready(form, InView(form, 4.6127, 0.06));
  } else if (std::strcmp(scene, "deep") == 0) {
    Solve(form, "0,01");
    const int notches = ZoomOntoTheFirstRoot(form);
    std::fprintf(stderr, "deep: %d notches\n", notches);
    const rootscan::ViewBox view = form.Series1->View();
    Ready(form, InView(form, view.xMin + (view.xMax - view.xMin) * 0.8,
                       view.yMin + (view.yMax - view.yMin) * 0.25));
  } else if (std::strcmp(scene, "typed") == 0) {
    Solve(form, "0,01");
    form.SetEquation(rootscan::Equation::Parse("sin(2x)=0,5", ','));
    Solve(form, "0,01");
    const rootscan::RefinementRecord& first = form.Explainer->Explanation().records.front();
    Ready(form, InView(form, static_cast<double>(*first.run.value),
                       static_cast<double>(*first.run.residual)));
  } else if (std::strcmp(scene, "pole") == 0) {
    // At the screen's right edge: the tooltip of the marker at the chart's right end then
    // opens to its left, within the window.
    const QRect screen = form.screen()->availableGeometry();
    form.move(screen.right() + 1 - form.frameGeometry().width(), 24);
    form.SetEquation(rootscan::Equation::Parse("1/(x-1)", ','));
    form.Edit1->setText(QStringLiteral("0"));
    form.Edit2->setText(QStringLiteral("2"));
    Solve(form, "0,01");
    // The marker of the line across the pole, whose tooltip says where the pole is.
    const QPointF marker = form.Series1->FromChartValue(
        form.Explainer->Overlay().Markers(rootscan::Verdict::kPole)->at(0));
    Ready(form, InView(form, marker.x(), marker.y()));
  } else if (std::strcmp(scene, "explain") == 0) {
    Solve(form, "0,5");
    form.Explainer->OpenDetails(1);
    rootscan::DetailsWindow* details = form.Explainer->Details();
    details->resize(720, 620);
    details->move(form.frameGeometry().right() + 24, 24);
    Settle();
    Ready(form);
  } else if (std::strcmp(scene, "methods") == 0) {
    Solve(form, "0,01");
    form.Explainer->OpenDetails(0);
    rootscan::DetailsWindow* details = form.Explainer->Details();
    details->resize(760, form.height());
    details->move(form.frameGeometry().right() + 24, 24);
    form.Series1->ShowView({4.5885, 4.6015, -0.005, 0.004});
    rootscan::MethodsPanel* panel = details->Methods();
    panel->SelectMethod(rootscan::MethodId::kBisection);
    for (int step = 1; step < 4; ++step)
      panel->StepForward();
    Settle();
    Ready(form);
  } else if (std::strcmp(scene, "dialog") == 0) {
    Solve(form, "0,01");
    // The dialog runs its own event loop: the scene is ready once it shows.
    QTimer* shown = new QTimer(&app);
    QObject::connect(shown, &QTimer::timeout, [&form, shown] {
      if (qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr) {
        shown->stop();
        QTimer::singleShot(300, [&form] { Ready(form); });
      }
    });
    shown->start(50);
    QTimer::singleShot(0, [&form] { form.Chart1->SaveChart(); });
  } else if (std::strcmp(scene, "check") == 0) {
    // A student's Newton table for x³ − 2x − 5 = 0 from 2: a slip at n = 2, the next step
    // taken right from it, and one step more than the stopping test asked for.
    form.SetEquation(rootscan::Equation::Parse("x^3-2x-5=0", ','));
    form.Edit1->setText(QStringLiteral("1"));
    form.Edit2->setText(QStringLiteral("3"));
    Solve(form, "0,01");
    form.TableCheck->Open();
    rootscan::TableCheckWindow* check = form.TableCheck->Window();
    check->move(form.frameGeometry().right() + 24, 24);
    check->TableText()->setPlainText(QStringLiteral(
        "n\tx\n0\t2,000000\n1\t2,100000\n2\t2,094586\n3\t2,0945515\n4\t2,0945515\n"));
    check->SelectMethod(rootscan::MethodId::kNewton);
    QTest::mouseClick(check->CheckButton(), Qt::LeftButton);
    if (!QTest::qWaitFor([check] { return check->CopyButton()->isEnabled(); }, 20000))
      return 1;
    Settle();
    Ready(form);
  } else {
    std::fprintf(stderr, "unknown scene %s\n", scene);
    return 64;
  }
  return app.exec();
}
