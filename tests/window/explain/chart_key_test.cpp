// The chart's colours as a user meets them: the line of a typed equation is never drawn in
// a colour that means a verdict, and «Обозначения» in the chart's menu shows what every
// marker colour and axis mark means, each drawn beside its words.
#include <QChart>
#include <QLabel>
#include <QLegend>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <map>

#include "../form/form_fixture.h"
#include "equation/equation.h"
#include "solver/verdicts.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"
#include "window/explain/marker_key.h"
#include "window/explain/verdict_look.h"
#include "window/form/entry_field.h"
#include "window/form/equation_lines.h"

namespace {

using rootscan::Verdict;

constexpr Verdict kVerdicts[] = {Verdict::kPole,      Verdict::kFault, Verdict::kNotConverged,
                                 Verdict::kOutside,   Verdict::kRoot,  Verdict::kOtherRoot,
                                 Verdict::kUndecided, Verdict::kNoRoot};

// CIE L*a*b* of an sRGB colour (D65), for distances as the eye sees them.
std::array<double, 3> Lab(const QColor& colour) {
  const auto linear = [](int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double r = linear(colour.red()), g = linear(colour.green()), b = linear(colour.blue());
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(const QColor& a, const QColor& b) {
  const auto p = Lab(a), q = Lab(b);
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Colours that mean something on the chart besides a line.
std::vector<std::pair<QString, QColor>> MeaningfulColours() {
  std::vector<std::pair<QString, QColor>> colours;
  for (const Verdict verdict : kVerdicts)
    colours.emplace_back(rootscan::VerdictWords(verdict), rootscan::VerdictColour(verdict));
  colours.emplace_back(QStringLiteral("root mark"), rootscan::RootMarkColour(false));
  colours.emplace_back(QStringLiteral("missed root mark"), rootscan::RootMarkColour(true));
  colours.emplace_back(QStringLiteral("pole"), rootscan::PoleColour());
  colours.emplace_back(QStringLiteral("red of f"), QColor(255, 0, 0));
  return colours;
}

void SolveEquation(rootscan::TForm1& form, const char* text) {
  form.SetEquation(rootscan::Equation::Parse(text, ','));
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QTest::qWait(20);
}

// The colour drawn at the current line's points: the most frequent colour around them in
// the chart's picture, the plot's background aside.
QColor ColourAtThePoints(rootscan::TForm1& form) {
  const QImage picture = form.Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QChart* chart = form.Chart1->chart();
  const QRect plot = form.Chart1->mapFromScene(chart->mapToScene(chart->plotArea())).boundingRect();
  std::map<QRgb, int> all;
  for (int y = plot.top(); y <= plot.bottom(); ++y)
    for (int x = plot.left(); x <= plot.right(); ++x)
      ++all[picture.pixel(x, y)];
  const QRgb background =
      std::max_element(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  std::map<QRgb, int> near;
  const rootscan::OrderedPoints& points = form.Series1->Points();
  for (std::size_t i = 0; i < points.Committed(); ++i) {
    const QPoint at = form.Chart1->mapFromScene(chart->mapToScene(
        chart->mapToPosition(form.Series1->ToChartValue({points.Xs()[i], points.Ys()[i]}))));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (plot.contains(at + QPoint(dx, dy)))
          ++near[picture.pixel(at + QPoint(dx, dy))];
  }
  near.erase(background);
  return QColor::fromRgb(
      std::max_element(near.begin(), near.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first);
}

}  // namespace

class ChartKeyTest : public QObject {
  Q_OBJECT

 private slots:
  // The colour the second typed equation's line is drawn in, read off the picture at its
  // points, stands apart from every colour with a meaning, and from the first one's.
  void SecondTypedLineIsDrawnApartFromTheVerdictColours() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    SolveEquation(form, "cos(x)");
    const QColor first = ColourAtThePoints(form);
    SolveEquation(form, "sin(2x)=0,5");  // two roots on [4; 7]: verdict markers beside it
    const QColor second = ColourAtThePoints(form);
    QCOMPARE(form.Series1->CurrentLine(), 2);
    // What the picture shows is the line's own colour, not a marker's or the grid's.
    QCOMPARE(second, rootscan::EquationLines::ColourOfLine(2));
    for (const auto& [meaning, colour] : MeaningfulColours()) {
      for (const QColor& drawn : {first, second}) {
        QVERIFY2(
            Distance(drawn, colour) > 35,
            qPrintable(
                QStringLiteral("line %1 near %2 %3").arg(drawn.name(), meaning, colour.name())));
      }
    }
    QVERIFY2(Distance(first, second) > 35, qPrintable(first.name() + " " + second.name()));
  }

  // Right click on the chart, «Обозначения»: a row for each verdict, its marker drawn in its
  // colour beside its words, and the axis marks likewise.
  void KeyFromTheChartsMenuShowsEveryColour() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::mouseClick(form.Chart1->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(300, 100));
    QMenu* menu = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
    QAction* key = nullptr;
    for (QAction* action : menu->actions())
      key = action->text() == QStringLiteral("Обозначения") ? action : key;
    QVERIFY(key != nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(key).center());
    rootscan::MarkerKey* window = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
      window = form.findChild<rootscan::MarkerKey*>();
      return window != nullptr && window->isVisible();
    }));
    QCOMPARE(window->windowTitle(), QStringLiteral("Обозначения"));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The fewest pixels of `colour` left of a label that reads `words`, on its line; -1
    // when there is no such label.
    const auto beside = [&](const QString& words, const QColor& colour) {
      int fewest = -1;
      for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() != QStringLiteral("<b>%1</b>").arg(words))
          continue;
        const QRect place(label->mapTo(window, QPoint()), label->size());
        int count = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
          for (int x = 0; x < place.left(); ++x)
            count += picture.pixelColor(x, y) == colour ? 1 : 0;
        fewest = fewest < 0 ? count : std::min(fewest, count);
      }
      return fewest;
    };
    for (const Verdict verdict : kVerdicts) {
      const int pixels = beside(rootscan::VerdictWords(verdict), rootscan::VerdictColour(verdict));
      QVERIFY2(pixels >= 20,
               qPrintable(rootscan::VerdictWords(verdict) + ": " + QString::number(pixels)));
    }
    QVERIFY(beside(QStringLiteral("доказанный корень"), rootscan::RootMarkColour(false)) >= 20);
    QVERIFY(beside(QStringLiteral("пропущенный корень"), rootscan::RootMarkColour(true)) >= 20);
    // Both rows of the pole: its marker, and its mark with the dashed line.
    QVERIFY(beside(QStringLiteral("полюс"), rootscan::PoleColour()) >= 20);
  }
};

QTEST_MAIN(ChartKeyTest)
#include "chart_key_test.moc"
