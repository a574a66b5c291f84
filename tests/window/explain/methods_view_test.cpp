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
#include <QToolTip>
#include <QWheelEvent>
#include <charconv>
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

// A CSV cell read back as the extended number it was written from, whatever the locale.
long double ReadBack(const QString& cell) {
  const QByteArray text = cell.toLatin1();
  long double value = 0;
  std::from_chars(text.constData(), text.constData() + text.size(), value);
  return value;
}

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

// Pixels of the cell (row, column), as the table draws it, that `looks` takes.
template <class Looks>
int CellPixels(QTableWidget* table, int row, int column, Looks looks) {
  table->scrollToItem(table->item(row, column));
  QTest::qWait(0);
  const QImage image = table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect cell = table->visualItemRect(table->item(row, column)).intersected(image.rect());
  int count = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
      count += looks(image.pixelColor(x, y)) ? 1 : 0;
    }
  }
  return count;
}

// Rests the pointer on a cell, as a user does, and waits for its tooltip.
QString CellTooltip(QTableWidget* table, int row, int column) {
  table->scrollToItem(table->item(row, column));
  const QPoint at = table->visualItemRect(table->item(row, column)).center();
  QTest::mouseMove(table->viewport(), at);
  QTest::qWait(50);
  QTest::mouseMove(table->viewport(), at + QPoint(1, 0));
  if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000))
    return {};
  return QToolTip::text();
}

int ColumnOf(QTableWidget* table, const QString& header) {
  for (int column = 0; column < table->columnCount(); ++column) {
    if (table->horizontalHeaderItem(column)->text() == header)
      return column;
  }
  return -1;
}

// Red and green as a mark's strokes and their smoothed edges show them.
bool Red(const QColor& c) {
  return c.red() > c.green() + 60 && c.red() > c.blue() + 60;
}
bool Green(const QColor& c) {
  return c.green() > c.red() + 40 && c.green() > c.blue() + 20;
}
// Pixels of the cell that stand out from its background: its text as drawn.
int TextPixels(QTableWidget* table, int row, int column) {
  table->scrollToItem(table->item(row, column));
  QTest::qWait(0);
  const QImage image = table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect cell = table->visualItemRect(table->item(row, column)).intersected(image.rect());
  const QColor background = image.pixelColor(cell.topLeft() + QPoint(2, 2));
  return CellPixels(table, row, column, [&](const QColor& c) {
    return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
               std::abs(c.blue() - background.blue()) >
           150;
  });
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
    QCOMPARE(methods->rowCount(), static_cast<int>(rootscan::kAllMethods.size()));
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

  // On [4,7; 5,4] f' changes sign: the tangents' conditions fail there. The table marks them
  // with a red ✗ (and the bracketing methods with a green ✓), the ✗'s tooltip names the
  // condition, and the chosen method's steps carry their proven bounds beside the errors.
  void AMethodOutsideItsConditionsIsMarkedAndItsStepsBounded() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    form.Edit1->setText(QStringLiteral("0,5"));
    form.Edit3->setText(QStringLiteral("0,7"));
    form.Edit4->setText(QStringLiteral("0,00001"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    form.Explainer->OpenDetails(2);
    rootscan::DetailsWindow* details = form.Explainer->Details();
    // Beside the main window, not over it, where the pointer will rest on it.
    details->move(form.frameGeometry().right() + 20, 0);
    QVERIFY(QTest::qWaitForWindowActive(details));
    rootscan::MethodsPanel* panel = details->Methods();
    QTableWidget* methods = panel->MethodsTable();
    const int conditions = ColumnOf(methods, QStringLiteral("Условия"));
    const int order = ColumnOf(methods, QStringLiteral("Порядок"));
    QVERIFY(conditions >= 0 && order >= 0);
    const int newton = 4, bisection = 2;
    QCOMPARE(methods->item(newton, 0)->text(), QStringLiteral("касательных"));
    QCOMPARE(methods->item(newton, conditions)->text(), QStringLiteral("✗"));
    QVERIFY2(CellPixels(methods, newton, conditions, Red) > 5,
             qPrintable(QString::number(CellPixels(methods, newton, conditions, Red))));
    QCOMPARE(CellPixels(methods, newton, conditions, Green), 0);
    QCOMPARE(methods->item(bisection, conditions)->text(), QStringLiteral("✓"));
    QVERIFY(CellPixels(methods, bisection, conditions, Green) > 5);
    QCOMPARE(CellPixels(methods, bisection, conditions, Red), 0);
    // Observed order, then the textbook's.
    QVERIFY2(methods->item(newton, order)->text().endsWith(QStringLiteral(" (2)")),
             qPrintable(methods->item(newton, order)->text()));

    const QString tooltip = CellTooltip(methods, newton, conditions);
    QVERIFY2(tooltip.startsWith(QStringLiteral("Не выполнено: f′ сохраняет знак на [X; X′]")),
             qPrintable(tooltip));
    QVERIFY(tooltip.contains(QStringLiteral("M₂ = ")));

    ClickRow(methods, newton);
    const rootscan::MethodReport* report = panel->Selected();
    QVERIFY(report != nullptr && report->run.method == MethodId::kNewton);
    QTableWidget* steps = panel->IterationTable();
    const int bound = ColumnOf(steps, QStringLiteral("Оценка"));
    const int error = ColumnOf(steps, QStringLiteral("Погрешность"));
    QVERIFY(bound >= 0 && error >= 0);
    QCOMPARE(steps->rowCount(), report->run.iterations + 1);
    int filled = 0;
    for (int row = 0; row < steps->rowCount(); ++row) {
      const QString text = steps->item(row, bound)->text();
      if (text == QStringLiteral("—"))
        continue;
      ++filled;
      const double shown = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
      const double measured = QString(steps->item(row, error)->text())
                                  .replace(QLatin1Char(','), QLatin1Char('.'))
                                  .toDouble();
      QVERIFY2(shown >= measured, qPrintable(text));
      QVERIFY(TextPixels(steps, row, bound) > 5);  // drawn
    }
    // Every point from the first near the root on is bounded.
    QVERIFY2(filled >= steps->rowCount() - 2, qPrintable(QString::number(filled)));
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

  // The program's secant starts from the scan point X and the end B: its table shows both,
  // X above x_0 = B, so that x_1 can be recomputed from the two rows; stepping back from x_0
  // reaches X and draws nothing more, and the CSV has the same rows.
  void TheSecantsTableShowsBothStartingPoints() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QTest::mouseClick(form.Button1, Qt::LeftButton);  // the default input, 4..7
    QTest::qWait(0);
    form.Explainer->OpenDetails(0);
    rootscan::MethodsPanel* panel = form.Explainer->Details()->Methods();
    ClickRow(panel->MethodsTable(), 0);
    const rootscan::MethodReport* report = panel->Selected();
    QVERIFY(report != nullptr && report->run.method == MethodId::kSecant);
    QTableWidget* steps = panel->IterationTable();
    QCOMPARE(steps->rowCount(), report->run.iterations + 2);
    QCOMPARE(steps->item(0, 0)->text(), QStringLiteral("-1"));
    QCOMPARE(steps->item(0, 1)->text(), QStringLiteral("4,590000000000"));  // X
    QCOMPARE(steps->item(1, 0)->text(), QStringLiteral("0"));
    QCOMPARE(steps->item(1, 1)->text(), QStringLiteral("7,000000000000"));  // B
    QCOMPARE(steps->item(2, 0)->text(), QStringLiteral("1"));
    QVERIFY(TextPixels(steps, 0, 1) > 5);  // drawn
    // Step 1 is current, the secant through X and B down to the axis.
    QCOMPARE(panel->CurrentStep(), 1);
    QCOMPARE(steps->selectedItems().front()->row(), 2);
    QTest::mouseClick(panel->BackButton(), Qt::LeftButton);
    QCOMPARE(panel->CurrentStep(), 0);
    QTest::mouseClick(panel->BackButton(), Qt::LeftButton);
    QCOMPARE(steps->selectedItems().front()->row(), 0);
    QCOMPARE(panel->CurrentStep(), 0);
    QVERIFY(form.Explainer->Picture().Current().empty());
    QTest::mouseClick(panel->ForwardButton(), Qt::LeftButton);
    QCOMPARE(steps->selectedItems().front()->row(), 1);
    QTest::mouseClick(panel->ForwardButton(), Qt::LeftButton);
    QCOMPARE(panel->CurrentStep(), 1);
    const QStringList csv = panel->Csv().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(csv.size(), report->run.iterations + 3);
    const QStringList before = csv.at(1).split(QLatin1Char(','));
    QCOMPARE(before.at(0), QStringLiteral("-1"));
    QCOMPARE(ReadBack(before.at(1)), report->run.beforeStart->x);
    QVERIFY(csv.at(2).startsWith(QStringLiteral("0,7,")));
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
    QCOMPARE(rows.front(), QStringLiteral("n,x,f(x),step,error,bound"));
    QCOMPARE(rows.size(), panel->Selected()->run.iterations + 2);
    QVERIFY(rows.at(1).startsWith(QStringLiteral("0,")));
    // Full precision with "." whatever the window's separator.
    const QStringList last = rows.back().split(QLatin1Char(','));
    QCOMPARE(last.size(), 6);
    // The bound of the last point, never below its error.
    QVERIFY(!last[5].isEmpty());
    QVERIFY(last[5].toDouble() >= last[4].toDouble());
    // Every bit of the extended value, not a double's digits.
    QCOMPARE(ReadBack(last[1]), panel->Selected()->run.steps.back().x);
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
    QCOMPARE(methods->rowCount(), static_cast<int>(rootscan::kAllMethods.size()));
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
    QCOMPARE(submenu->menu()->actions().size(), static_cast<int>(rootscan::kAllMethods.size()));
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
    const auto& records = form.Explainer->Explanation().records;
    QCOMPARE(records.size(), std::size_t{3});
    for (int n = 0; n < 3; ++n) {
      const rootscan::RefinementRecord& record = records[static_cast<std::size_t>(n)];
      QCOMPARE(record.run.method, MethodId::kBisection);
      rootscan::MethodRun run;
      rootscan::RunMethod(MethodId::kBisection, rootscan::EquationFunction(equation),
                          {record.scanPoint, record.nextScanPoint, 7, 0.0001L}, run);
      QCOMPARE(
          lines[n],
          QStringLiteral("%1-й корень= %2")
              .arg(n + 1)
              .arg(QString::fromStdString(rootscan::NumberToFixedText(*run.value, 7, 7, ','))));
      QCOMPARE(*record.run.value, *run.value);
    }
    QVERIFY(form.Memo1->toPlainText() != secantLines);
  }
};

QTEST_MAIN(MethodsViewTest)
#include "methods_view_test.moc"
