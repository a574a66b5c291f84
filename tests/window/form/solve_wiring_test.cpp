// Button1Click through the window's five operations: report lines, chart points and
// their order, the single redraw after the action, the input messages, and the error
// box for errors that escape the action.
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>

#include "form_fixture.h"
#include "regional/locale_decimal_separator.h"
#include "window/chart/line_series.h"
#include "window/form/entry_field.h"
#include "window/form/modal_presenter.h"

namespace {

// Expected report for the interval 4 to 7 under the Russian locale: seven decimals, a decimal
// comma, and a newline after the last root as well, since toPlainText() is compared whole.
const QString kDefaultReport =
    QStringLiteral("1-й корень= 4,5952970\n2-й корень= 5,1605590\n3-й корень= 6,1320010\n");

// Relies on the equation's line being the first series in the chart. The cast gives null if
// another kind of series stands there.
QLineSeries* ShownLine(rootscan::TForm1& form) {
  return qobject_cast<QLineSeries*>(form.Chart1->chart()->series().front());
}

// Takes the first axis of that orientation; the cast gives null unless it is a QCategoryAxis,
// whose labels the tests read.
QCategoryAxis* Axis(rootscan::TForm1& form, Qt::Orientation orientation) {
  return qobject_cast<QCategoryAxis*>(form.Chart1->chart()->axes(orientation).front());
}

// Fills Edit1 to Edit5 in that order: interval start, interval end, two further settings, and the
// table step last. The list needs at least five texts, because at() does not accept an index past
// its end.
void SetFields(rootscan::TForm1& form, const QStringList& texts) {
  const std::array<rootscan::EntryField*, 5> fields{form.Edit1, form.Edit2, form.Edit3, form.Edit4,
                                                    form.Edit5};
  for (std::size_t i = 0; i < fields.size(); ++i)
    fields[i]->setText(texts.at(qsizetype(i)));
}

// Returns a copy, so a vector taken before a further solve does not follow the series; read it
// again after each solve.
std::vector<double> StoredXs(rootscan::TForm1& form) {
  const auto xs = form.Series1->Points().Xs();
  return {xs.begin(), xs.end()};
}

// The series' points in x order, and all of them red.
bool Ascending(const std::vector<double>& xs) {
  // Equal neighbours count as ascending, which the tests need: solving the same interval twice
  // stores every x twice.
  return std::is_sorted(xs.begin(), xs.end());
}

}  // namespace

// Each test builds a form of its own, so points, report and field texts do not carry over from one
// test to the next. Qt Test runs the private slots, and a slot named with _data supplies the rows
// for the slot of the same name.
class SolveWiringTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this first and skips the tests if it fails. Without the comma, texts such as
  // "0,01" would not be read as numbers and the expected reports would not match.
  void initTestCase() {
    QVERIFY2(rootscan::LocaleDecimalSeparator() == ',',
             "the tests need the ru_RU.UTF-8 locale (scripts/setup.sh generates it)");
  }

  // From 4 to 7 in steps of 0,1 there are 30 steps, and the start makes 31 points.
  void DefaultInputFindsThreeRootsAnd31Points() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Memo1->toPlainText(), kDefaultReport);
    QCOMPARE(form.Series1->Points().Count(), 31u);
    const std::vector<double> xs = StoredXs(form);
    QVERIFY(Ascending(xs));
    QCOMPARE(xs.front(), 4.0);
    // 0,1 has no exact binary form, so the last x may miss 7 by a rounding error, while the start
    // is exact.
    QVERIFY(std::abs(xs.back() - 7.0) < 1e-9);
    const rootscan::OrderedPoints& points = form.Series1->Points();
    for (std::size_t i = 0; i < points.Committed(); ++i) {
      QCOMPARE(points[i].colour, 255u);
      QCOMPARE(points[i].label, std::string());
    }
    QCOMPARE(shown->presenter.messages, QStringList());
    QCOMPARE(shown->presenter.errors, QStringList());
  }

  // Points are stored during the action and drawn once when the event loop runs again.
  void ChartRedrawsOnceAfterTheAction() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QLineSeries* line = ShownLine(form);
    // Both spies must be connected before the click. One pointsReplaced and no pointAdded show
    // that the line is handed over whole, not point by point.
    QSignalSpy replaced(line, &QXYSeries::pointsReplaced);
    QSignalSpy added(line, &QXYSeries::pointAdded);
    // click() runs the handler directly without returning to the event loop, so the points are
    // stored while the line is still empty.
    form.Button1->click();
    QCOMPARE(line->count(), 0);
    // Delivers what is already posted, the pending redraw included, without waiting for timers or
    // user input.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(line->count(), 31);
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(added.count(), 0);
    QCOMPARE(line->at(0), QPointF(4.0, form.Series1->Points()[0].y));

    // Axes span all points; labels in the window's number format.
    QCategoryAxis* axisX = Axis(form, Qt::Horizontal);
    QCOMPARE(axisX->min(), 4.0);
    QVERIFY(std::abs(axisX->max() - 7.0) < 1e-9);
    QVERIFY(axisX->categoriesLabels().contains(QStringLiteral("4,2")));
    QVERIFY(axisX->categoriesLabels().contains(QStringLiteral("5")));
    QCategoryAxis* axisY = Axis(form, Qt::Vertical);
    const auto ys = form.Series1->Points().Ys();
    const auto [low, high] = std::minmax_element(ys.begin(), ys.end());
    QCOMPARE(axisY->min(), *low);
    QCOMPARE(axisY->max(), *high);
  }

  // A solve replaces the report but adds to the points: two solves leave one report and 2 * 31 =
  // 62 points.
  void SolvingTwiceDoublesEveryPointAndReportsOnce() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    form.Button1->click();
    form.Button1->click();
    QCOMPARE(form.Memo1->toPlainText(), kDefaultReport);
    QCOMPARE(form.Series1->Points().Count(), 62u);
    const std::vector<double> xs = StoredXs(form);
    // Both solves compute the same x values, so they end up in pairs: xs[0] and xs[1] are both 4,
    // and so on.
    for (std::size_t i = 0; i < xs.size(); i += 2)
      QCOMPARE(xs[i], xs[i + 1]);
    QVERIFY(Ascending(xs));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(ShownLine(form)->count(), 62);
  }

  // The y axis spans the values themselves: on 7..8 f stays between about 0,3 and 3,2,
  // and an axis drawn down to 0 would squeeze the line into the top of the chart.
  // A view zoomed by hand away from the roots gives way to the automatic ranges at the next
  // solve: the axes span its points again, and its roots are in sight.
  void SolveReturnsToTheAutomaticRanges() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::qWait(0);
    // After this the series no longer follows its points; the check below makes sure the test
    // really starts from a manual view.
    form.Series1->ShowView({4.02, 4.08, -1, 1});  // beside the new points, not on a root
    QVERIFY(!form.Series1->FollowsPoints());
    // The step 0,05 puts a new point at 4,05, inside the zoomed range 4,02 to 4,08, while all
    // three roots lie outside it.
    SetFields(form, {"4", "7", "0,01", "0,0001", "0,05"});
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::qWait(0);
    QVERIFY(form.Series1->FollowsPoints());
    const QCategoryAxis* x = Axis(form, Qt::Horizontal);
    const QCategoryAxis* y = Axis(form, Qt::Vertical);
    // Axis limits are chart values; FromChartValue turns them back into x and f(x), the terms in
    // which the roots are given.
    const QPointF low = form.Series1->FromChartValue({x->min(), y->min()});
    const QPointF high = form.Series1->FromChartValue({x->max(), y->max()});
    for (const double root : {4.5952970, 5.1605590, 6.1320010})
      QVERIFY2(low.x() < root && root < high.x(), qPrintable(QString::number(root)));
    QVERIFY(low.y() < 0 && 0 < high.y());
  }

  void VerticalAxisSpansExactlyTheValues() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    SetFields(form, {"7", "8", "0,01", "0,0001", "0,1"});
    form.Button1->click();
    QCoreApplication::sendPostedEvents();
    const auto ys = form.Series1->Points().Ys();
    const auto [low, high] = std::minmax_element(ys.begin(), ys.end());
    // The next check tells an exact span from one stretched to 0 only if the lowest value is above
    // 0.
    QVERIFY(*low > 0);
    QCOMPARE(Axis(form, Qt::Vertical)->min(), *low);
    QCOMPARE(Axis(form, Qt::Vertical)->max(), *high);
  }

  void DisjointIntervalsMergeInXOrder() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    form.Button1->click();  // 4 to 7
    SetFields(form, {"8", "9", "0,01", "0,0001", "0,1"});
    form.Button1->click();
    // 8 to 9 in steps of 0,1 gives 11 points, added to the 31 already there.
    QCOMPARE(form.Series1->Points().Count(), 31u + 11u);
    QCOMPARE(form.Memo1->toPlainText(),
             QStringLiteral("На заданном интервале простых корней нет\n"));
    std::vector<double> xs = StoredXs(form);
    QVERIFY(Ascending(xs));
    // Index 30 is the last point of the first table and index 31 the first of the second.
    QVERIFY(xs[30] < 7.0 + 1e-9 && xs[31] == 8.0);  // a straight segment joins 7 to 8
    QCoreApplication::sendPostedEvents();
    QCOMPARE(Axis(form, Qt::Horizontal)->min(), 4.0);
    QVERIFY(std::abs(Axis(form, Qt::Horizontal)->max() - 9.0) < 1e-9);

    SetFields(form, {"2", "3", "0,01", "0,0001", "0,1"});  // below both
    form.Button1->click();
    xs = StoredXs(form);
    QCOMPARE(xs.size(), 42u + 11u);
    QVERIFY(Ascending(xs));
    QCOMPARE(xs.front(), 2.0);
    // The 11 points from 2 to 3 take indices 0 to 10, which moves the old first point, 4, to index
    // 11.
    QCOMPARE(xs[11], 4.0);
  }

  void InputMessages_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");
    const QString empty = QStringLiteral("Ошибка ввода данных!\rВсе поля должны быть заполнены!");
    const QString interval = QStringLiteral("Ошибка ввода данных!\rИнтервал задан неправильно!");
    QTest::newRow("Edit1 empty") << QStringList{"", "7", "0,01", "0,0001", "0,1"} << empty;
    QTest::newRow("Edit2 empty") << QStringList{"4", "", "0,01", "0,0001", "0,1"} << empty;
    QTest::newRow("Edit3 empty") << QStringList{"4", "7", "", "0,0001", "0,1"} << empty;
    QTest::newRow("Edit4 empty") << QStringList{"4", "7", "0,01", "", "0,1"} << empty;
    // The empty field wins over the "x" in Edit1: emptiness is checked before any text is read as
    // a number.
    QTest::newRow("Edit5 empty, another no number")
        << QStringList{"x", "7", "0,01", "0,0001", ""} << empty;
    QTest::newRow("start equals end") << QStringList{"7", "7", "0,01", "0,0001", "0,1"} << interval;
    QTest::newRow("end below start") << QStringList{"7", "4", "0,01", "0,0001", "0,1"} << interval;
  }
  void InputMessages() {
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    SetFields(form, fields);
    // Text put in beforehand shows that a refused input still empties the report.
    form.Memo1->setPlainText(QStringLiteral("left over"));
    form.Button1->click();
    QCOMPARE(shown->presenter.messages, QStringList{message});
    QCOMPARE(shown->presenter.errors, QStringList());
    QCOMPARE(form.Memo1->toPlainText(), QString());
    QCOMPARE(form.Series1->Points().Count(), 0u);
  }

  // Errors that escape the action go to the error box; what the action had added stays,
  // and the window goes on working.
  void ErrorBox_data() {
    // pointsAdded is the number of points stored before the error stops the action.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("pointsAdded");
    QTest::newRow("no number in Edit1") << QStringList{"1.5", "7", "0,01", "0,0001", "0,1"}
                                        << "'1.5' is not a valid floating point value." << 0;
    QTest::newRow("no number in Edit4") << QStringList{"4", "7", "0,01", "0.0001", "0,1"}
                                        << "'0.0001' is not a valid floating point value." << 0;
    // The step is read after the point at 4 is stored, so that one point remains.
    QTest::newRow("table step no number: after the first point")
        << QStringList{"4", "7", "0,01", "0,0001", "1,2,3"}
        << "'1,2,3' is not a valid floating point value." << 1;
    // The built-in f divides by x^3, so it already fails at x = 0, before a point is stored.
    QTest::newRow("division by zero at the start") << QStringList{"0", "1", "0,01", "0,0001", "0,1"}
                                                   << "Floating point division by zero." << 0;
    // The table is complete before the error: 4 to 4,5 in steps of 0,1 makes 6 points.
    QTest::newRow("refinement from the end twice")
        << QStringList{"4", "4,5", "0,5", "0,0001", "0,1"} << "Invalid floating point operation."
        << 6;
  }
  void ErrorBox() {
    QFETCH(QStringList, fields);
    QFETCH(QString, error);
    QFETCH(int, pointsAdded);
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    SetFields(form, fields);
    form.Button1->click();
    QCOMPARE(shown->presenter.errors, QStringList{error});
    QCOMPARE(shown->presenter.messages, QStringList());
    QCOMPARE(form.Series1->Points().Count(), std::size_t(pointsAdded));
    QCOMPARE(form.Memo1->toPlainText(), QString());
    // The points stored before the error are drawn too, although the action did not finish.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(ShownLine(form)->count(), pointsAdded);

    SetFields(form, {"4", "7", "0,01", "0,0001", "0,1"});
    form.Button1->click();
    QCOMPARE(form.Memo1->toPlainText(), kDefaultReport);
    // The next solve adds its 31 points to those left behind, for example 6 + 31 = 37 in the last
    // row.
    QCOMPARE(form.Series1->Points().Count(), std::size_t(pointsAdded + 31));
  }

  // The real error box, and the window usable once it is closed.
  void RealErrorBoxShowsTheError() {
    // Declared before the form, so it is destroyed after the form that uses it.
    rootscan::ModalPresenter boxes(QStringLiteral("Rootscan"));
    rootscan::TForm1 form(boxes, rootscan::Equation::BuiltIn());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Edit1->setText(QStringLiteral("1.5"));
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Must be set up before the click, which does not return while the modal box is open. The
    // lambda notes the box's contents and closes it with Return; for any other widget the
    // variables keep their initial values and the comparisons below fail.
    AnswerNextBox([&](QWidget* box) {
      auto* errorBox = qobject_cast<QMessageBox*>(box);
      if (errorBox == nullptr)
        return;
      caption = errorBox->windowTitle();
      text = errorBox->text();
      icon = errorBox->icon();
      QTest::keyClick(errorBox, Qt::Key_Return);
    });
    form.Button1->click();
    QCOMPARE(caption, QStringLiteral("Rootscan"));
    QCOMPARE(text, QStringLiteral("'1.5' is not a valid floating point value."));
    QCOMPARE(icon, QMessageBox::Critical);
    QVERIFY(form.isVisible());
    form.Edit1->setText(QStringLiteral("4"));
    form.Button1->click();
    QCOMPARE(form.Memo1->toPlainText(), kDefaultReport);
  }

  // The report box keeps what the user typed only until the next solve empties it.
  void ReportLinesFollowTypedText() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    SetFields(form, {"7", "8", "0,01", "0,0001", "0,1"});
    form.Button1->click();
    // Puts the typed text after the report's final newline, so a solve that merely appended would
    // leave it visible.
    form.Memo1->moveCursor(QTextCursor::End);
    form.Memo1->insertPlainText(QStringLiteral("typed"));
    form.Button1->click();
    QCOMPARE(form.Memo1->toPlainText(),
             QStringLiteral("На заданном интервале простых корней нет\n"));
  }

  void PointLocaleSolvesItsOwnDefaults() {
    // Set before the form is created, so the form's default texts use the point as well. The form
    // is destroyed first, and thus spends its whole life under this locale.
    ScopedLocale point("C.UTF-8");
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    form.Button1->click();
    QCOMPARE(form.Memo1->toPlainText(),
             QStringLiteral("1-й корень= 4.5952970\n2-й корень= 5.1605590\n"
                            "3-й корень= 6.1320010\n"));
    QCoreApplication::sendPostedEvents();
    QVERIFY(Axis(form, Qt::Horizontal)->categoriesLabels().contains(QStringLiteral("4.2")));
  }
};

// Supplies main() with a QApplication, which widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SolveWiringTest)
#include "solve_wiring_test.moc"
