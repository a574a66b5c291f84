// Long solves: the progress dialog and its Cancel, the chart point budget over all solves,
// and drawing many points, or points of huge magnitude, through the reduced polyline.
#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <random>

#include "form_fixture.h"
#include "testkit/recording_view.h"
#include "window/chart/line_series.h"
#include "window/form/entry_field.h"

namespace {

void SetFields(rootscan::TForm1& form, const QStringList& texts) {
  const std::array<rootscan::EntryField*, 5> fields{form.Edit1, form.Edit2, form.Edit3, form.Edit4,
                                                    form.Edit5};
  for (std::size_t i = 0; i < fields.size(); ++i)
    fields[i]->setText(texts.at(qsizetype(i)));
}

QLineSeries* ShownLine(rootscan::TForm1& form) {
  return qobject_cast<QLineSeries*>(form.Chart1->chart()->series().front());
}

QProgressDialog* OpenProgressDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible())
      return dialog;
  }
  return nullptr;
}

bool IsRed(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return c.red() > 200 && c.green() < 120 && c.blue() < 120;
}

// Pixels of the chart that are clearly red.
int RedPixels(const QImage& image) {
  int red = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      red += IsRed(image, x, y) ? 1 : 0;
  }
  return red;
}

// Red pixels of `a` with no red pixel of `b` at or next to them.
int RedPixelsAwayFrom(const QImage& a, const QImage& b) {
  int away = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (!IsRed(a, x, y))
        continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < b.width() && ny < b.height() && IsRed(b, nx, ny);
        }
      }
      away += near ? 0 : 1;
    }
  }
  return away;
}

QImage Picture(rootscan::TForm1& form) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  return form.Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

const QString kTableTooLarge = QStringLiteral(
    "Ошибка ввода данных!\rШаг таблицы слишком мал для такого интервала: график не поместится "
    "в памяти!");
const QString kTableTooLargeWithEarlierPoints = QStringLiteral(
    "Ошибка ввода данных!\rШаг таблицы слишком мал для такого интервала: вместе с точками "
    "прежних решений график не поместится в памяти!\rОсвободите память командой «Очистить "
    "график» в меню графика (правая кнопка мыши на графике).");

}  // namespace

class LongSolveTest : public QObject {
  Q_OBJECT

 private slots:
  void CancelEndsTheActionKeepingWhatItAdded() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    form.solveProgressDelayMs = 0;
    // 3e7 scan points: seconds of work, cancelled as soon as the dialog is up.
    SetFields(form, {"4", "7", "0,0000001", "0,0001", "0,1"});
    bool dialogSeen = false, windowBlocked = false;
    QTimer::singleShot(0, [&] {
      QProgressDialog* dialog = OpenProgressDialog();
      dialogSeen = dialog != nullptr;
      windowBlocked = QApplication::activeModalWidget() == dialog;
      if (dialog)
        dialog->cancel();
    });
    form.Button1->click();
    QVERIFY(dialogSeen);
    QVERIFY(windowBlocked);
    QCOMPARE(form.Series1->Points().Count(), 31u);  // the table was done before the scan
    QCOMPARE(form.Memo1->toPlainText(), QString());
    QCOMPARE(shown->presenter.messages, QStringList());
    QCOMPARE(shown->presenter.errors, QStringList());
    QVERIFY(OpenProgressDialog() == nullptr);
    // The points it added are drawn like any others.
    QVERIFY(RedPixels(Picture(form)) > 100);
  }

  // A table of two million points goes into the chart in slices: the window repaints while
  // they are merged, showing what it had, and then draws the line, whose points are the
  // table's, every one.
  void LargeTableIsMergedWhileTheWindowRepaints() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    const QStringList fields = {"1", "7", "0,01", "0,0001", "0,000003"};
    SetFields(form, fields);
    QWidget& viewport = *form.Chart1->viewport();
    struct Probe : QObject {
      rootscan::TForm1& form;
      int paintsWhileMerging = 0;
      int linePointsWhileMerging = 0;
      explicit Probe(rootscan::TForm1& f) : form(f) {}
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && form.Series1->Merging()) {
          ++paintsWhileMerging;
          linePointsWhileMerging += static_cast<int>(ShownLine(form)->count());
        }
        return false;
      }
    } probe(form);
    viewport.installEventFilter(&probe);
    QTimer ask;
    QObject::connect(&ask, &QTimer::timeout, &viewport, [&viewport] { viewport.update(); });
    ask.start(5);

    form.Button1->click();
    QTRY_VERIFY_WITH_TIMEOUT(!form.Series1->Merging() && ShownLine(form)->count() > 0, 60000);
    ask.stop();
    QVERIFY(probe.paintsWhileMerging > 0);
    QCOMPARE(probe.linePointsWhileMerging, 0);  // the points came all at once
    QVERIFY(RedPixels(Picture(form)) > 100);

    rootscan::RecordingView table({fields[0].toStdString(), fields[1].toStdString(),
                                   fields[2].toStdString(), fields[3].toStdString(),
                                   fields[4].toStdString()});
    rootscan::Solve(table, ',', rootscan::Equation::BuiltIn());
    const rootscan::OrderedPoints& points = form.Series1->Points();
    QCOMPARE(points.Committed(), table.points.size());
    QVERIFY(points.Committed() > 1'900'000);
    for (std::size_t i = 0; i < points.Committed(); ++i) {
      if (points.Xs()[i] != table.points[i].x || points.Ys()[i] != table.points[i].y)
        QFAIL(qPrintable(QStringLiteral("point %1 differs").arg(i)));
    }
  }

  void ShortSolveShowsNoDialog() {
    auto shown = ShowForm();
    bool dialogSeen = false;
    QTimer::singleShot(0, [&] { dialogSeen = OpenProgressDialog() != nullptr; });
    shown->form.Button1->click();
    QCoreApplication::processEvents();
    QVERIFY(!dialogSeen);
    QCOMPARE(shown->form.Memo1->toPlainText().count(QLatin1Char('\n')), 3);
  }

  void BudgetCountsThePointsOfEverySolve() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    form.chartPointBudget = 100;
    for (int solve = 1; solve <= 3; ++solve) {
      form.Button1->click();
      QCOMPARE(form.Series1->Points().Count(), 31u * solve);
    }
    QCOMPARE(shown->presenter.messages, QStringList());
    // 93 points held: a fourth table of 31 would pass 100. It is refused after its first
    // point, before it grows further, and the message names the command that clears the
    // chart, since the table alone would fit.
    form.Button1->click();
    QCOMPARE(shown->presenter.messages, QStringList{kTableTooLargeWithEarlierPoints});
    QCOMPARE(form.Series1->Points().Count(), 94u);
    QCOMPARE(form.Memo1->toPlainText(), QString());
    // Cleared, the chart takes the same solve again.
    form.Chart1->ClearChart();
    QCOMPARE(form.Series1->Points().Count(), 0u);
    form.Button1->click();
    QCOMPARE(shown->presenter.messages.size(), 1);
    QCOMPARE(form.Series1->Points().Count(), 31u);
    // A table that passes the budget on its own gets the plain message.
    SetFields(form, {"4", "7", "0,01", "0,0001", "0,01"});
    form.Chart1->ClearChart();
    form.Button1->click();
    QCOMPARE(shown->presenter.messages.back(), kTableTooLarge);
  }

  // The reduced polyline draws the same line as the full one.
  void ReducedDrawingMatchesTheFullLine() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    std::mt19937 random(3);
    std::normal_distribution<double> noise(0, 1);
    double y = 0;
    for (int i = 0; i < 200000; ++i) {
      y += noise(random);
      form.Series1->AddXY(i * 0.001, y + 50 * std::sin(i * 0.0005), "", 255);
    }
    const QImage reduced = Picture(form);
    QLineSeries* line = ShownLine(form);
    QVERIFY(line->count() < 20000);

    const rootscan::OrderedPoints& points = form.Series1->Points();
    QList<QPointF> all;
    for (std::size_t i = 0; i < points.Committed(); ++i)
      all.append({points.Xs()[i], points.Ys()[i]});
    line->replace(all);
    const QImage full = Picture(form);

    if (qEnvironmentVariableIsSet("ROOTSCAN_KEEP_PICTURES")) {
      reduced.save(QStringLiteral("/tmp/reduced.png"));
      full.save(QStringLiteral("/tmp/full.png"));
    }
    QCOMPARE(reduced.size(), full.size());
    QVERIFY(RedPixels(full) > 1000);
    // The same line up to its edges: no pixel of either lies apart from the other.
    QCOMPARE(RedPixelsAwayFrom(full, reduced), 0);
    QCOMPARE(RedPixelsAwayFrom(reduced, full), 0);
  }

  // Across the pole f reaches beyond 1e40; the line is still drawn and the axes span it.
  void HugeValuesAreStillDrawn() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    SetFields(form, {"-1", "1", "0,01", "0,0001", "0,01"});
    form.Button1->click();
    QCOMPARE(shown->presenter.errors.size(), 0);
    const auto ys = form.Series1->Points().Ys();
    const auto [low, high] = std::minmax_element(ys.begin(), ys.end());
    QVERIFY(*high > 1e40 || *low < -1e40);
    QVERIFY(RedPixels(Picture(form)) > 50);
    // Then an ordinary solve: the drawing still follows, out to the new points at 4..7.
    SetFields(form, {"4", "7", "0,01", "0,0001", "0,1"});
    form.Button1->click();
    QVERIFY(RedPixels(Picture(form)) > 50);
    // The line is drawn in stretches, beside the pole at 0 and beyond it.
    QList<QPointF> drawn;
    for (const QLineSeries* piece : form.Series1->QtPieces(0))
      drawn.append(piece->points());
    const auto rightmost =
        std::max_element(drawn.begin(), drawn.end(), [](auto a, auto b) { return a.x() < b.x(); });
    QVERIFY(rightmost != drawn.end());
    QCOMPARE(rightmost->x(), 7.0);
  }
};

QTEST_MAIN(LongSolveTest)
#include "long_solve_test.moc"
