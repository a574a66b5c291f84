// The refinement methods in «Подробности», driven as a user does: a line selected, a method
// chosen in the methods table, its steps walked with the buttons and the arrow keys while
// the chart draws them; the iteration table copied and saved; and «Метод уточнения» in the
// report box's menu choosing the method of the next solve's lines.
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <cmath>

#include "../form/form_fixture.h"
#include "equation/equation.h"
#include "solver/methods/equation_function.h"
#include "solver/methods/run_method.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"
#include "window/explain/details_window.h"
#include "window/explain/method_picture.h"
#include "window/explain/methods_panel.h"
#include "window/explain/root_explainer.h"
#include "window/form/entry_field.h"

namespace {

using rootscan::MethodId;

void ClickRow(QTableWidget* table, int row) {
  const QRect cell = table->visualItemRect(table->item(row, 0));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

QAction* Find(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text)
      return action;
  }
  return nullptr;
}

// Pixels of the current step's colour in the chart as it is drawn.
int CurrentStepPixels(rootscan::TForm1& form) {
  QTest::qWait(0);
  const QImage image = form.Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QColor& mark = rootscan::MethodPicture::CurrentColour();
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      count += std::abs(c.red() - mark.red()) + std::abs(c.green() - mark.green()) +
                   std::abs(c.blue() - mark.blue()) <
               30;
    }
  }
  return count;
}

}  // namespace

class MethodsViewTest : public QObject {
  Q_OBJECT

 private slots:
  void SelectingBisectionAndSteppingThroughItOnTheChart() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QTest::mouseClick(form.Button1, Qt::LeftButton);  // the default input: three roots
    QTest::qWait(0);
    form.Explainer->OpenDetails(0);
    rootscan::MethodsPanel* panel = form.Explainer->Details()->Methods();
    QTableWidget* methods = panel->MethodsTable();
    QCOMPARE(methods->rowCount(), 7);
    QCOMPARE(methods->item(0, 0)->text(), QStringLiteral("секущих (от X и B)"));
    QCOMPARE(methods->item(2, 0)->text(), QStringLiteral("половинного деления"));
    // The program's own secant, as the report line has it.
    QVERIFY(methods->item(0, 3)->text().startsWith(QStringLiteral("4,5952969")));
    QCOMPARE(methods->item(0, 5)->text(), QStringLiteral("корень"));
    QCOMPARE(CurrentStepPixels(form), 0);

    // Bisection on [4,59; 4,6], seen close up.
    form.Series1->ShowView({4.588, 4.602, -0.02, 0.02});
    ClickRow(methods, 2);
    const rootscan::MethodReport* report = panel->Selected();
    QVERIFY(report != nullptr && report->run.method == MethodId::kBisection);
    QCOMPARE(panel->IterationTable()->rowCount(), report->run.iterations + 1);
    QCOMPARE(panel->CurrentStep(), 1);
    const rootscan::MethodPicture& picture = form.Explainer->Picture();
    // Step 1: the whole bracket below the axis and the line up to f at its midpoint.
    QCOMPARE(picture.Current().size(), std::size_t{2});
    QVERIFY(picture.Earlier().empty());
    const auto width = [&] {
      const auto& interval = picture.Current().front();
      return interval.to.x() - interval.from.x();
    };
    QVERIFY(std::abs(width() - 0.01) < 1e-12);
    const int pixelsAtStep1 = CurrentStepPixels(form);
    QVERIFY2(pixelsAtStep1 > 20, qPrintable(QString::number(pixelsAtStep1)));
    const QImage step1 = form.Chart1->grab().toImage();

    QTest::mouseClick(panel->ForwardButton(), Qt::LeftButton);
    QCOMPARE(panel->CurrentStep(), 2);
    QVERIFY(std::abs(width() - 0.005) < 1e-12);  // the interval halves
    QCOMPARE(picture.Earlier().size(), std::size_t{2});
    QVERIFY(CurrentStepPixels(form) > 0);
    QVERIFY(form.Chart1->grab().toImage() != step1);

    QTest::keyClick(panel->IterationTable(), Qt::Key_Right);
    QCOMPARE(panel->CurrentStep(), 3);
    QVERIFY(std::abs(width() - 0.0025) < 1e-12);
    QTest::keyClick(panel->IterationTable(), Qt::Key_Left);
    QCOMPARE(panel->CurrentStep(), 2);
    QTest::mouseClick(panel->BackButton(), Qt::LeftButton);
    QCOMPARE(panel->CurrentStep(), 1);
    QTest::mouseClick(panel->BackButton(), Qt::LeftButton);
    QCOMPARE(panel->CurrentStep(), 0);  // x_0 alone: no step drawn
    QVERIFY(picture.Current().empty());

    // Newton: one tangent from the end where f f'' > 0 down to the axis, then up to f.
    ClickRow(methods, 4);
    QCOMPARE(panel->Selected()->run.method, MethodId::kNewton);
    QCOMPARE(picture.Current().size(), std::size_t{2});
    const auto tangent = picture.Current().front();
    QCOMPARE(tangent.to.y(), 0.0);
    QCOMPARE(tangent.to.x(), static_cast<double>(panel->Selected()->run.steps[0].x));
    QVERIFY(CurrentStepPixels(form) > 0);
  }

  // Bisection chosen in the whole view, then the wheel zooms deep onto the root: the
  // intervals are drawn inside the view being shown, not where the first view had them.
  void BisectionIntervalsFollowTheZoom() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::qWait(0);
    form.Explainer->OpenDetails(0);
    rootscan::MethodsPanel* panel = form.Explainer->Details()->Methods();
    ClickRow(panel->MethodsTable(), 2);
    QCOMPARE(panel->Selected()->run.method, MethodId::kBisection);
    QTest::mouseClick(panel->ForwardButton(), Qt::LeftButton);
    QTest::mouseClick(panel->ForwardButton(), Qt::LeftButton);
    QCOMPARE(panel->CurrentStep(), 3);

    // Forty notches about the root on the axis: a view some hundredths of its former size.
    QChart* chart = form.Chart1->chart();
    const QPoint root = form.Chart1->mapFromScene(
        chart->mapToScene(chart->mapToPosition(form.Series1->ToChartValue({4.5953, 0}))));
    for (int notch = 0; notch < 40; ++notch) {
      QWheelEvent wheel(root, form.Chart1->viewport()->mapToGlobal(root), {}, {0, 120},
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(form.Chart1->viewport(), &wheel);
    }
    QTest::qWait(20);
    const rootscan::ViewBox view = form.Series1->View();
    QVERIFY2(view.yMax - view.yMin < 0.01, qPrintable(QString::number(view.yMax - view.yMin)));

    // The current interval: a run of its colour across the plot, inside the view.
    const QImage image = form.Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect plot =
        form.Chart1->mapFromScene(chart->mapToScene(chart->plotArea())).boundingRect();
    const QColor& mark = rootscan::MethodPicture::CurrentColour();
    const auto isMark = [&](int x, int y) {
      const QColor c = image.pixelColor(x, y);
      return std::abs(c.red() - mark.red()) + std::abs(c.green() - mark.green()) +
                 std::abs(c.blue() - mark.blue()) <
             30;
    };
    int longest = 0;
    for (int y = plot.top() + 1; y < plot.bottom(); ++y) {
      int run = 0;
      for (int x = plot.left() + 1; x < plot.right(); ++x) {
        run = isMark(x, y) ? run + 1 : 0;
        longest = std::max(longest, run);
      }
    }
    QVERIFY2(longest >= 40, qPrintable(QString::number(longest)));
    // Every interval drawn so far, the earlier ones too, lies within the view's height.
    int intervals = 0;
    for (const auto* segments :
         {&form.Explainer->Picture().Current(), &form.Explainer->Picture().Earlier()}) {
      for (const auto& segment : *segments) {
        if (segment.from.y() != segment.to.y())
          continue;  // the line up to f at the midpoint
        ++intervals;
        QVERIFY(segment.from.y() > view.yMin && segment.from.y() < view.yMax);
      }
    }
    QCOMPARE(intervals, 3);
  }

  void CopiesAndSavesTheIterationTableAsCsv() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    form.Explainer->OpenDetails(1);
    rootscan::MethodsPanel* panel = form.Explainer->Details()->Methods();
    ClickRow(panel->MethodsTable(), 5);  // the combined method
    QTest::mouseClick(panel->CopyButton(), Qt::LeftButton);
    const QString csv = QApplication::clipboard()->text();
    const QStringList rows = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(rows.front(), QStringLiteral("n,x,f(x),step,error"));
    QCOMPARE(rows.size(), panel->Selected()->run.iterations + 2);
    QVERIFY(rows.at(1).startsWith(QStringLiteral("0,")));
    // Full precision with "." whatever the window's separator.
    const QStringList last = rows.back().split(QLatin1Char(','));
    QCOMPARE(last.size(), 5);
    QCOMPARE(last[1].toStdString(),
             std::string(
                 QString::asprintf("%.21Lg", panel->Selected()->run.steps.back().x).toStdString()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("steps.csv"));
    QCOMPARE(panel->SaveCsv(path), QString());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), csv);
  }

  // The methods run on the equation that was solved, not on the built-in one: every one of
  // them lands on sqrt(2) for x^2=2 on 1..2, where the built-in f has no root.
  void TheMethodsRunOnTheTypedEquation() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    form.SetEquation(rootscan::Equation::Parse("x^2=2", ','));
    form.Edit1->setText(QStringLiteral("1"));
    form.Edit2->setText(QStringLiteral("2"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // The program's secant from X and B stops 4E-7 short at this tolerance.
    QCOMPARE(form.Memo1->toPlainText(), QStringLiteral("1-й корень= 1,4142140\n"));
    form.Explainer->OpenDetails(0);
    QTableWidget* methods = form.Explainer->Details()->Methods()->MethodsTable();
    QCOMPARE(methods->rowCount(), 7);
    for (int row = 0; row < methods->rowCount(); ++row) {
      // Within the tolerance of the root, where the built-in f would have given no root.
      const QString value = methods->item(row, 3)->text();
      QVERIFY2(std::fabs(QString(value).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() -
                         std::sqrt(2.0)) < 1e-4,
               qPrintable(methods->item(row, 0)->text() + ": " + value));
      QCOMPARE(methods->item(row, 5)->text(), QStringLiteral("корень"));
    }
  }

  void TheReportMenuChoosesTheMethodOfTheNextSolve() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const QString secantLines = form.Memo1->toPlainText();

    std::unique_ptr<QMenu> menu = form.Explainer->ReportMenu();
    QAction* submenu = Find(*menu, QStringLiteral("Метод уточнения"));
    QVERIFY(submenu != nullptr && submenu->menu() != nullptr);
    QCOMPARE(submenu->menu()->actions().size(), 7);
    QVERIFY(Find(*submenu->menu(), QStringLiteral("секущих (от X и B)"))->isChecked());
    Find(*submenu->menu(), QStringLiteral("половинного деления"))->trigger();
    QCOMPARE(form.Explainer->Method(), MethodId::kBisection);
    QVERIFY(Find(*std::unique_ptr<QMenu>(form.Explainer->ReportMenu())->findChild<QMenu*>(),
                 QStringLiteral("половинного деления"))
                ->isChecked());

    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const QStringList lines =
        form.Memo1->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // Each line is the bisection of its sign change [X, X + 0,01], and so is its record.
    const rootscan::Equation equation = rootscan::Equation::BuiltIn();
    const auto& records = form.Explainer->Log().records();
    QCOMPARE(records.size(), std::size_t{3});
    for (int n = 0; n < 3; ++n) {
      const rootscan::RefinementRecord& record = records[static_cast<std::size_t>(n)];
      QCOMPARE(record.method, MethodId::kBisection);
      rootscan::MethodRun run;
      rootscan::RunMethod(MethodId::kBisection, rootscan::EquationFunction(equation),
                          {record.scanPoint, record.nextScanPoint, 7, 0.0001L}, run);
      QCOMPARE(
          lines[n],
          QStringLiteral("%1-й корень= %2")
              .arg(n + 1)
              .arg(QString::fromStdString(rootscan::NumberToFixedText(*run.value, 7, 7, ','))));
      QCOMPARE(*record.value, *run.value);
    }
    QVERIFY(form.Memo1->toPlainText() != secantLines);
  }
};

QTEST_MAIN(MethodsViewTest)
#include "methods_view_test.moc"
