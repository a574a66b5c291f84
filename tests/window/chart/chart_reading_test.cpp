// Reading the chart as a user does: the value readout after every kind of view change,
// axis labels drawn whole at every zoom down to the chart's limit, the grey curve of f
// under the red line, the empty chart after a clear, the menu's shortcuts, the picture's
// default extension, and a solve drawn outside a zoomed view.
#include <QAction>
#include <QCategoryAxis>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLegend>
#include <QLegendMarker>
#include <QMenu>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "chart_fixture.h"
#include "window/chart/true_curve.h"
#include "window/chart/value_readout.h"

using rootscan::ViewBox;

namespace {

const QColor kRed(255, 0, 0);
const double kRoot = 4.595296728;  // f's root near 4,6

// A label as a number: "4,595", "1 000", "-3E-8", "+4,5952967E0".
double LabelValue(QString label) {
  label.remove(QLatin1Char(' '));
  label.remove(QChar(0x00A0));
  label.replace(QLatin1Char(','), QLatin1Char('.'));
  label.replace(QLatin1Char('E'), QLatin1Char('e'));
  bool ok = false;
  const double value = label.toDouble(&ok);
  return ok ? value : std::nan("");
}

enum class Move { kWheelIn, kWheelOutFar, kRubberBand, kHome, kArrow, kPlusKey, kMinusKey };

QList<QAction*> MenuActions(QMenu& menu) {
  QList<QAction*> actions;
  for (QAction* action : menu.actions()) {
    if (!action->isSeparator())
      actions.append(action);
  }
  return actions;
}

QAction* MenuAction(QMenu& menu, const QString& text) {
  for (QAction* action : MenuActions(menu)) {
    if (action->text() == text)
      return action;
  }
  return nullptr;
}

// Columns of the plot where the curve's grey lies within `slack` pixels of f.
int ColumnsWithCurveOnF(ShownChart& chart, const QImage& picture, int slack) {
  const QRect plot = chart.PlotRect().adjusted(2, 2, -2, -2);
  int columns = 0;
  for (int x = plot.left(); x <= plot.right(); x += 7) {
    const double at = chart.ValueAt(QPointF(x, plot.center().y())).x();
    const int y = chart.At(at, static_cast<double>(rootscan::EquationValue(at))).y();
    if (y < plot.top() || y > plot.bottom())
      continue;
    columns +=
        CountPixels(picture, QRect(x, y - slack, 1, 2 * slack + 1), rootscan::kTrueCurveColour) > 0
            ? 1
            : 0;
  }
  return columns;
}

}  // namespace

class ChartReadingTest : public QObject {
  Q_OBJECT

 private slots:
  // After each move the readout names the point under the resting pointer, not the one
  // that was there before the move.
  void ReadoutFollowsEveryViewChange_data() {
    QTest::addColumn<Move>("move");
    QTest::newRow("one wheel notch in") << Move::kWheelIn;
    QTest::newRow("far zoom-out by the wheel") << Move::kWheelOutFar;
    QTest::newRow("rubber band") << Move::kRubberBand;
    QTest::newRow("Home") << Move::kHome;
    QTest::newRow("arrow key") << Move::kArrow;
    QTest::newRow("+ key") << Move::kPlusKey;
    QTest::newRow("- key") << Move::kMinusKey;
  }
  void ReadoutFollowsEveryViewChange() {
    QFETCH(Move, move);
    ShownChart chart(-1, 7, 0.01);
    chart.series->ShowView({4.2, 5.2, -1, 1});
    QPoint pointer = chart.At(4.5, 0.3);
    chart.Mouse(QEvent::MouseMove, pointer, Qt::NoButton, Qt::NoButton);
    const QString before = chart.view.ReadoutText();
    QVERIFY(!before.isEmpty());
    switch (move) {
      case Move::kWheelIn:
        chart.Wheel(pointer, 1);
        break;
      case Move::kWheelOutFar:
        chart.Wheel(pointer, -60);
        break;
      case Move::kRubberBand: {
        const QPoint from = chart.At(4.3, 0.8);
        chart.Drag(Qt::LeftButton, from, pointer);
        break;
      }
      case Move::kHome:
        chart.Key(Qt::Key_Home);
        break;
      case Move::kArrow:
        chart.Key(Qt::Key_Right);
        break;
      case Move::kPlusKey:
        chart.Key(Qt::Key_Plus);
        break;
      case Move::kMinusKey:
        chart.Key(Qt::Key_Minus);
        break;
    }
    QCoreApplication::processEvents();
    const QString after = chart.view.ReadoutText();
    QCOMPARE(after, rootscan::ValueReadoutText(chart.ValueAt(pointer).x(), QLatin1Char(','),
                                               rootscan::EquationValue));
    if (move != Move::kWheelIn)  // one notch keeps the point under the pointer
      QVERIFY2(after != before, qPrintable(after));
  }

  // Every drawn label whole (never "...") and inside the widget, at most 12 characters,
  // not overlapping its neighbours; with the offset drawn once, labels plus offset read as
  // the values at their ticks.
  void LabelsAreDrawnWholeAtEveryZoom_data() {
    QTest::addColumn<double>("centre");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("yCentre");
    QTest::addColumn<double>("height");
    QTest::newRow("automatic") << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("a tenth") << 4.55 << 0.1 << 0.0 << 0.2;
    QTest::newRow("5E-4 on the root") << kRoot << 5e-4 << 0.0 << 5e-4;
    QTest::newRow("1E-4 on the root") << kRoot << 1e-4 << 0.0 << 2e-4;
    QTest::newRow("1E-5 on the root") << kRoot << 1e-5 << 0.0 << 1e-5;
    QTest::newRow("1E-6 on the root") << kRoot << 1e-6 << 0.0 << 1e-6;
    QTest::newRow("1E-7 on the root") << kRoot << 1e-7 << 0.0 << 1e-7;
    QTest::newRow("3E-8 on the root") << kRoot << 3e-8 << 0.0 << 1e-7;
    QTest::newRow("1E-9 on the root") << kRoot << 1e-9 << 0.0 << 1e-9;
    QTest::newRow("1E-10 on the root") << kRoot << 1e-10 << 0.0 << 1e-10;
    QTest::newRow("1E-11 on the root") << kRoot << 1e-11 << 0.0 << 1e-11;
    QTest::newRow("1E-12 on the root") << kRoot << 1e-12 << 0.0 << 1e-12;
    QTest::newRow("y deep above 0") << kRoot << 1e-6 << 1.648558e-7 << 1e-13;
    QTest::newRow("y deep at 1E6") << 0.01 << 1e-7 << 1e6 << 1e-3;
    QTest::newRow("huge y") << 0.0 << 2e-3 << 0.0 << 6e36;
    QTest::newRow("right end at 7") << 6.9999995 << 1e-6 << 0.0 << 2.0;
  }
  void LabelsAreDrawnWholeAtEveryZoom() {
    QFETCH(double, centre);
    QFETCH(double, width);
    QFETCH(double, yCentre);
    QFETCH(double, height);
    ShownChart chart(-1, 7, 0.01);
    if (width > 0) {
      chart.series->ShowView(
          {centre - width / 2, centre + width / 2, yCentre - height / 2, yCentre + height / 2});
    }
    QTest::qWait(20);  // the layout settles on the new labels' sizes
    const QRect widget = chart.view.rect();
    const QList<DrawnText> drawn = DrawnTexts(chart.view);
    if (qEnvironmentVariableIsSet("DUMP")) {
      chart.Picture().save(
          QString("/tmp/cf-%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
      for (const DrawnText& t : drawn)
        qDebug() << t.text << t.rect;
    }
    for (const DrawnText& text : drawn) {
      QVERIFY2(!text.text.contains(QStringLiteral("...")) && !text.text.contains(QChar(0x2026)),
               qPrintable(text.text));
      QVERIFY2(widget.contains(text.rect.toAlignedRect()),
               qPrintable(text.text + QStringLiteral(" cut at the edge")));
    }
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
      auto* axis = qobject_cast<QCategoryAxis*>(chart.view.chart()->axes(orientation).front());
      const QString offsetText = chart.series->AxisOffset(orientation);
      const double offset = offsetText.isEmpty() ? 0.0 : LabelValue(offsetText);
      if (!offsetText.isEmpty()) {
        QVERIFY2(offsetText.startsWith(QLatin1Char('+')) || offsetText.startsWith(QLatin1Char('-')),
                 qPrintable(offsetText));
        QVERIFY2(std::any_of(drawn.begin(), drawn.end(),
                             [&](const DrawnText& t) { return t.text == offsetText; }),
                 qPrintable(offsetText + QStringLiteral(" not drawn")));
      }
      const QStringList labels = axis->categoriesLabels();
      QVERIFY2(labels.size() >= 2, qPrintable(labels.join(QLatin1Char('|'))));
      const double spacing = axis->endValue(labels[1]) - axis->endValue(labels[0]);
      QList<QRectF> rects;
      for (const QString& label : labels) {
        QVERIFY2(label.size() <= 12, qPrintable(label));
        // The label as drawn beside its own axis: below the plot, or left of it.
        const QRect plot = chart.PlotRect();
        const auto found = std::find_if(drawn.begin(), drawn.end(), [&](const DrawnText& t) {
          return t.text == label &&
                 (orientation == Qt::Horizontal ? t.rect.top() >= plot.bottom() - 2
                                                : t.rect.right() <= plot.left() + 2);
        });
        QVERIFY2(found != drawn.end(), qPrintable(label + QStringLiteral(" not drawn")));
        rects.append(found->rect);
        const QPointF tick = orientation == Qt::Horizontal
                                 ? chart.series->FromChartValue({axis->endValue(label), 0})
                                 : chart.series->FromChartValue({0, axis->endValue(label)});
        const double value = orientation == Qt::Horizontal ? tick.x() : tick.y();
        const double read = LabelValue(label) + offset;
        QVERIFY2(std::abs(read - value) <= std::abs(spacing) * 1e-3 + 8e-16 * std::abs(value),
                 qPrintable(label + QStringLiteral(" + ") + offsetText + QStringLiteral(" at ") +
                            QString::number(value, 'g', 17)));
      }
      for (int i = 1; i < rects.size(); ++i)
        QVERIFY2(!rects[i].intersects(rects[i - 1]), qPrintable(labels[i]));
    }
  }

  // Dozens of wheel notches in the real chart's table (step 0,1), aimed at the root or at
  // the red line's zero, where the y range sits unevenly about 0: after every few notches
  // each label is whole and inside the widget, and wherever the red chord crosses the view
  // it is drawn there.
  void DeepWheelZoomKeepsLabelsAndLine_data() {
    QTest::addColumn<bool>("onTheChord");
    QTest::newRow("aimed at the root") << false;
    QTest::newRow("aimed at the chord's zero") << true;
  }
  void DeepWheelZoomKeepsLabelsAndLine() {
    QFETCH(bool, onTheChord);
    ShownChart chart(4, 7, 0.1);
    const double y45 = static_cast<double>(rootscan::EquationValue(4.5));
    const double y46 = static_cast<double>(rootscan::EquationValue(4.6));
    const auto chord = [&](double x) { return y45 + (y46 - y45) * (x - 4.5) / 0.1; };
    const double chordZero = 4.5 - y45 * 0.1 / (y46 - y45);
    const QPointF aim = onTheChord ? QPointF(chordZero, 0) : QPointF(kRoot, 0);
    for (int notch = 1; notch <= 96; ++notch) {
      chart.Wheel(chart.At(aim.x(), aim.y()), 1);
      if (notch % 8 != 0)
        continue;
      QTest::qWait(20);  // the layout settles on the new labels' sizes
      chart.Mouse(QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);  // no readout
      const QImage picture = chart.Picture();
      const QString at = QStringLiteral(" after %1 notches").arg(notch);
      if (qEnvironmentVariableIsSet("DUMP"))
        picture.save(QStringLiteral("/tmp/cf-wheel-%1-%2.png").arg(onTheChord).arg(notch));
      for (const DrawnText& text : DrawnTexts(chart.view)) {
        QVERIFY2(!text.text.contains(QStringLiteral("...")) && !text.text.contains(QChar(0x2026)),
                 qPrintable(text.text + at));
        QVERIFY2(chart.view.rect().contains(text.rect.toAlignedRect()),
                 qPrintable(text.text + QStringLiteral(" cut at the edge") + at));
      }
      for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        auto* axis = qobject_cast<QCategoryAxis*>(chart.view.chart()->axes(orientation).front());
        QVERIFY2(axis->categoriesLabels().size() >= 2, qPrintable(at));
      }
      // Where the chord runs through the plot, red is drawn on it.
      const ViewBox view = chart.series->View();
      const QRect plot = chart.PlotRect().adjusted(3, 3, -3, -3);
      int crossings = 0, drawn = 0;
      for (int x = plot.left(); x <= plot.right(); x += 5) {
        const double value = chart.ValueAt(QPointF(x, plot.center().y())).x();
        const int y = chart.At(value, chord(value)).y();
        if (value < 4.5 || value > 4.6 || y < plot.top() || y > plot.bottom())
          continue;
        ++crossings;
        drawn += CountPixels(picture, QRect(x, y - 2, 1, 5), kRed) > 0 ? 1 : 0;
      }
      const bool betweenTwoPoints = view.xMin > 4.5 && view.xMax < 4.6;
      const bool chordInView =
          betweenTwoPoints && chord(view.xMin) <= view.yMax && chord(view.xMax) >= view.yMin;
      if (betweenTwoPoints)
        QVERIFY2((crossings > 0) == chordInView, qPrintable(at));
      QVERIFY2(
          drawn == crossings,
          qPrintable(QStringLiteral("red on %1 of %2 columns").arg(drawn).arg(crossings) + at));
      // Nowhere else: red off the chord would show a line that is not there.
      if (betweenTwoPoints && !chordInView)
        QVERIFY2(CountPixels(picture, plot, kRed) == 0,
                 qPrintable(QStringLiteral("red off the chord") + at));
    }
    if (onTheChord)  // the chord stays in sight down to the deepest zoom
      QVERIFY(chart.series->View().xMax - chart.series->View().xMin < 1e-8);
  }

  // With a coarse table the red chords leave f between the table points: the grey curve
  // shows f itself, beneath the red line, follows a zoom, leaves gaps where f faults, and
  // the menu hides it.
  void GreyCurveShowsTrueFBeneathTheLine() {
    ShownChart chart(4, 7, 0.5);
    rootscan::TrueCurve& curve = *chart.view.Curve();
    curve.SetFunction([](rootscan::Extended x) { return rootscan::EquationValue(x); });
    chart.series->ShowView({4.4, 4.8, -0.4, 0.4});
    QImage picture = chart.Picture();
    if (qEnvironmentVariableIsSet("DUMP"))
      picture.save("/tmp/cf-curve.png");
    const int onF = ColumnsWithCurveOnF(chart, picture, 1);
    QVERIFY2(onF >= 60, qPrintable(QString::number(onF)));
    // At a table point the red line lies on f and is drawn over the grey.
    const QPoint tablePoint = chart.At(4.5, static_cast<double>(rootscan::EquationValue(4.5)));
    QVERIFY(CountPixels(picture, QRect(tablePoint - QPoint(1, 1), QSize(3, 3)), kRed) > 0);

    // A deeper zoom: the curve is sampled anew, still on f.
    chart.Wheel(chart.At(kRoot, 0), 10);
    chart.Mouse(QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);  // no readout
    picture = chart.Picture();
    QVERIFY(ColumnsWithCurveOnF(chart, picture, 1) >= 60);

    // Where the function faults, no grey.
    curve.SetFunction([](rootscan::Extended x) -> rootscan::Extended {
      if (x > kRoot)
        throw std::domain_error("fault");
      return rootscan::EquationValue(x);
    });
    picture = chart.Picture();
    const QRect plot = chart.PlotRect();
    const int rootColumn = chart.At(kRoot, 0).x();
    QCOMPARE(
        CountPixels(picture,
                    QRect(rootColumn + 3, plot.top(), plot.right() - rootColumn - 3, plot.height()),
                    rootscan::kTrueCurveColour),
        0);
    QVERIFY(CountPixels(picture,
                        QRect(plot.left(), plot.top(), rootColumn - 3 - plot.left(), plot.height()),
                        rootscan::kTrueCurveColour) > 20);

    // The menu's entry hides it, and shows it again.
    std::unique_ptr<QMenu> menu(chart.view.MakeContextMenu());
    QAction* entry = MenuAction(*menu, QStringLiteral("Кривая f(x)"));
    QVERIFY(entry != nullptr && entry->isCheckable() && entry->isChecked());
    entry->trigger();
    if (qEnvironmentVariableIsSet("DUMP"))
      chart.Picture().save("/tmp/cf-hidden.png");
    QCOMPARE(CountPixels(chart.Picture(), plot, rootscan::kTrueCurveColour), 0);
    menu.reset(chart.view.MakeContextMenu());
    entry = MenuAction(*menu, QStringLiteral("Кривая f(x)"));
    QVERIFY(!entry->isChecked());
    entry->trigger();
    QVERIFY(CountPixels(chart.Picture(), plot, rootscan::kTrueCurveColour) > 20);

    // Only the red line has a legend entry, and the points are the table's.
    int visible = 0;
    for (QLegendMarker* marker : chart.view.chart()->legend()->markers())
      visible += marker->isVisible() ? 1 : 0;
    QCOMPARE(visible, 1);
    QCOMPARE(chart.series->Count(), std::size_t{7});
  }

  // Without points there is nothing to sample for: the empty chart shows no curve.
  void NoCurveWithoutPoints() {
    ShownChart chart(1, 0, 1);
    chart.view.Curve()->SetFunction(
        [](rootscan::Extended x) { return rootscan::EquationValue(x); });
    QCOMPARE(CountPixels(chart.Picture(), chart.PlotRect().adjusted(1, 1, -1, -1),
                         rootscan::kTrueCurveColour),
             0);
  }

  // A clear leaves the chart as it was at the start: axes, labels, grid and all.
  void ClearedChartLooksLikeTheEmptyOne() {
    ShownChart empty(1, 0, 1);
    const QImage start = empty.Picture();
    ShownChart chart(4, 7, 0.01);
    chart.view.Curve()->SetFunction(
        [](rootscan::Extended x) { return rootscan::EquationValue(x); });
    chart.series->ShowView({5, 6, -0.5, 0.5});
    chart.view.ClearChart();
    QTest::qWait(20);
    if (qEnvironmentVariableIsSet("DUMP")) {
      start.save("/tmp/cf-start.png");
      chart.Picture().save("/tmp/cf-cleared.png");
    }
    QCOMPARE(chart.Picture(), start);
  }

  // The menu names the keys that do the same as its entries, and draws them.
  void MenuShowsItsShortcuts() {
    ShownChart chart(4, 7, 0.1);
    std::unique_ptr<QMenu> menu(chart.view.MakeContextMenu());
    QAction* save = MenuAction(*menu, QStringLiteral("Сохранить график…"));
    QAction* copy = MenuAction(*menu, QStringLiteral("Копировать график"));
    QVERIFY(save != nullptr && copy != nullptr);
    QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(copy->shortcut(), QKeySequence(QKeySequence::Copy));
    menu->adjustSize();
    const QImage withKeys = menu->grab().toImage();
    save->setShortcut({});
    copy->setShortcut({});
    menu->adjustSize();
    QVERIFY(menu->grab().toImage() != withKeys);
  }

  // A picture saved under a bare name gets ".png", as the save dialog would give it.
  void PictureWithoutExtensionGetsPng_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("bare name") << "picture"
                               << "picture.png";
    QTest::newRow("png kept") << "picture.png"
                              << "picture.png";
    QTest::newRow("svg kept") << "picture.svg"
                              << "picture.svg";
  }
  void PictureWithoutExtensionGetsPng() {
    QFETCH(QString, name);
    QFETCH(QString, written);
    QTemporaryDir folder;
    ShownChart chart(4, 7, 0.1);
    chart.view.askSaveFileName = [&](const QString&, const QString&) {
      return folder.filePath(name);
    };
    QString failure;
    chart.view.showError = [&](const QString& reason) { failure = reason; };
    chart.view.SaveChart();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
    const QByteArray format = QImageReader(folder.filePath(written)).format();
    QCOMPARE(format,
             written.endsWith(QLatin1String(".svg")) ? QByteArray("svg") : QByteArray("png"));
  }

  // Points drawn wholly outside a zoomed view bring back the automatic ranges; points
  // that cross it leave the zoom alone.
  void SolveOutsideTheZoomRestoresTheRanges_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("restored");
    QTest::newRow("beyond the view") << 8.0 << 9.0 << true;
    QTest::newRow("before the view") << 1.0 << 2.0 << true;
    QTest::newRow("across the view") << 4.0 << 7.0 << false;
  }
  void SolveOutsideTheZoomRestoresTheRanges() {
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, restored);
    ShownChart chart(4, 7, 0.01);
    const ViewBox zoom{4.59, 4.6, -0.01, 0.01};
    chart.series->ShowView(zoom);
    chart.AddTable(from, to, 0.01);
    chart.series->Redraw();
    QCOMPARE(chart.series->FollowsPoints(), restored);
    const ViewBox view = chart.series->View();
    if (restored) {
      QVERIFY(view.xMin <= from && view.xMin <= 4 && view.xMax >= to - 0.01);
    } else {
      QCOMPARE(view.xMin, zoom.xMin);
      QCOMPARE(view.xMax, zoom.xMax);
    }
    // Either way the red line is in sight.
    QVERIFY(CountPixels(chart.Picture(), chart.PlotRect(), kRed) > 50);
  }
};

QTEST_MAIN(ChartReadingTest)
#include "chart_reading_test.moc"
