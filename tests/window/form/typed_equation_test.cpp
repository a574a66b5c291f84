// The equation typed into Label6, as a user does it: a double click (or the label's menu)
// opens the entry, Enter takes the text, Escape leaves the label as it was, and a text that
// is no equation is told in a message while the entry stays open with the cursor at the
// fault. The following solves draw the equation into a line of its own, in its own colour
// and with its own legend entry, and report its roots; the readout evaluates it.
#include <QChart>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QToolTip>
#include <cmath>
#include <numbers>

#include "form_fixture.h"
#include "regional/locale_decimal_separator.h"
#include "solver/verdicts.h"
#include "window/chart/line_series.h"
#include "window/explain/details_window.h"
#include "window/explain/explanation_overlay.h"
#include "window/explain/root_explainer.h"
#include "window/form/entry_field.h"
#include "window/form/equation_label.h"
#include "window/form/equation_lines.h"

namespace {

using rootscan::Verdict;

const QString kBuiltInLabel = QStringLiteral("Исходное уравнение: e^x/x^3-sin^3(x)-2=0");
const QString kDefaultReport =
    QStringLiteral("1-й корень= 4,5952970\n2-й корень= 5,1605590\n3-й корень= 6,1320010\n");
const QColor kRed(255, 0, 0);

// Double-clicks Label6, replaces the entry's text by typing, and ends with `finish`.
void EditLabel6(rootscan::TForm1& form, const QString& text, Qt::Key finish) {
  QTest::mouseDClick(form.Label6, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
  QLineEdit* entry = form.Label6->Entry();
  QVERIFY(entry != nullptr);
  QTRY_COMPARE(QApplication::focusWidget(), entry);
  TypeKey(Qt::Key_A, Qt::ControlModifier);
  TypeText(text);
  TypeKey(finish);
}

void Solve(rootscan::TForm1& form) {
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  // The chart draws the new points when the event loop next runs.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

// Pixels of exactly `colour` inside the plotting area, as drawn.
int PlotPixelsOf(rootscan::TForm1& form, const QColor& colour) {
  const QImage picture = form.Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect area = form.Chart1->chart()->plotArea().toRect();
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      count += picture.pixelColor(x, y) == colour ? 1 : 0;
  return count;
}

// Pixels of exactly `colour` inside the legend's box: its entries' swatches.
int LegendPixelsOf(rootscan::TForm1& form, const QColor& colour) {
  const QImage picture = form.Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect box = form.Chart1->chart()->legend()->geometry().toRect() & picture.rect();
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      count += picture.pixelColor(x, y) == colour ? 1 : 0;
  return count;
}

QStringList LegendTexts(rootscan::TForm1& form) {
  QStringList texts;
  for (QLegendMarker* marker : form.Chart1->chart()->legend()->markers())
    if (marker->isVisible())
      texts << marker->label();
  return texts;
}

// The report line of a root, as the window writes it: seven decimals, a comma.
QString RootLine(int number, double root) {
  return QStringLiteral("%1-й корень= %2")
      .arg(number)
      .arg(QString::number(root, 'f', 7).replace(QLatin1Char('.'), QLatin1Char(',')));
}

}  // namespace

class TypedEquationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(rootscan::LocaleDecimalSeparator() == ',',
             "the tests need the ru_RU.UTF-8 locale (scripts/setup.sh generates it)");
  }

  void DoubleClickOpensTheEntryWithTheEquationsText() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    QVERIFY(form.Label6->Entry() == nullptr);
    QTest::mouseDClick(form.Label6, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QLineEdit* entry = form.Label6->Entry();
    QVERIFY(entry != nullptr);
    QVERIFY(entry->isVisible());
    QCOMPARE(entry->text(), QStringLiteral("e^x/x^3-sin^3(x)-2=0"));
    QCOMPARE(entry->font().pixelSize(), 24);
    // It lies over the label, so the label's place shows the text being edited.
    QVERIFY(entry->geometry().contains(form.Label6->geometry().center()));
  }

  // The typed equation's line, legend entry and report; the built-in one's line, drawn
  // first, stays red and is not joined to the new one.
  void TypedEquationIsSolvedIntoALineOfItsOwn() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    Solve(form);
    QCOMPARE(form.Memo1->toPlainText(), kDefaultReport);
    const std::size_t builtInPoints = form.Series1->Count();
    QVERIFY(PlotPixelsOf(form, kRed) > 100);

    EditLabel6(form, QStringLiteral("cos(x)"), Qt::Key_Return);
    QVERIFY(form.Label6->Entry() == nullptr);
    QCOMPARE(form.Label6->text(), QStringLiteral("Исходное уравнение: cos(x)=0"));
    QVERIFY(shown->presenter.messages.isEmpty());
    Solve(form);

    // On [4; 7] cos has the one root 3π/2.
    QCOMPARE(form.Memo1->toPlainText(), RootLine(1, 3 * std::numbers::pi / 2) + '\n');
    QCOMPARE(form.Series1->LineCount(), 2);
    const QColor own = rootscan::EquationLines::ColourOfLine(1);
    QVERIFY(own != kRed);
    QVERIFY(PlotPixelsOf(form, own) > 100);
    QVERIFY(PlotPixelsOf(form, kRed) > 100);
    QCOMPARE(LegendTexts(form),
             QStringList({QStringLiteral("Функция f(x)"), QStringLiteral("cos(x)=0")}));
    // Both swatches are drawn inside the legend's box.
    QVERIFY(LegendPixelsOf(form, own) > 20);
    QVERIFY(LegendPixelsOf(form, kRed) > 20);

    // Each line holds its own equation's values only.
    QLineSeries& red = form.Series1->QtLine(0);
    QLineSeries& typed = form.Series1->QtLine(1);
    QCOMPARE(red.color(), kRed);
    QCOMPARE(typed.color(), own);
    QVERIFY(!typed.points().isEmpty());
    for (const QPointF& point : typed.points()) {
      const QPointF at = form.Series1->FromChartValue(point);
      QVERIFY2(std::abs(at.y() - std::cos(at.x())) < 1e-9, qPrintable(QString::number(at.x())));
    }
    form.Series1->SetCurrentLine(0);
    QCOMPARE(form.Series1->Points().Committed(), builtInPoints);

    // The built-in equation typed back draws into Series1 again.
    EditLabel6(form, QStringLiteral("e^x/x^3-sin^3(x)-2"), Qt::Key_Enter);
    QCOMPARE(form.Label6->text(), kBuiltInLabel);
    Solve(form);
    QCOMPARE(form.Memo1->toPlainText(), kDefaultReport);
    QCOMPARE(form.Series1->LineCount(), 2);
    QCOMPARE(form.Series1->Points().Committed(), 2 * builtInPoints);
  }

  void ReadoutEvaluatesTheTypedEquation() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    EditLabel6(form, QStringLiteral("x^2-2x"), Qt::Key_Return);
    Solve(form);
    const QPoint middle = form.Chart1->mapFromScene(
        form.Chart1->chart()->mapToScene(form.Chart1->chart()->plotArea().center()));
    QTest::mouseMove(form.Chart1->viewport(), middle);
    const QString text = form.Chart1->ReadoutText();
    // "x = 5,49   f(x) = 19,1"
    const QStringList parts = text.split(QStringLiteral("   "));
    QCOMPARE(parts.size(), 2);
    QVERIFY(parts[0].startsWith(QStringLiteral("x = ")));
    QVERIFY(parts[1].startsWith(QStringLiteral("f(x) = ")));
    const QLocale russian(QLocale::Russian);
    bool ok = false;
    const double x = russian.toDouble(parts[0].mid(4), &ok);
    QVERIFY(ok);
    const double fx = russian.toDouble(parts[1].mid(7), &ok);
    QVERIFY(ok);
    QVERIFY(x > 4 && x < 7);
    QVERIFY2(std::abs(fx - (x * x - 2 * x)) < 1e-9 * std::abs(fx), qPrintable(text));
  }

  // The markers, the marks of the certified roots and «Подробности» explain the typed f:
  // cos has the one root 3π/2 on [4; 7], where the built-in f has three.
  void ExplanationCertifiesTheTypedEquation() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    EditLabel6(form, QStringLiteral("cos(x)"), Qt::Key_Return);
    Solve(form);
    const rootscan::ExplanationOverlay& overlay = form.Explainer->Overlay();
    QCOMPARE(overlay.Markers(Verdict::kRoot)->count(), 1);
    QCOMPARE(overlay.RootMarks(false)->count(), 1);
    QCOMPARE(overlay.RootMarks(true)->count(), 0);
    const double root = 3 * std::numbers::pi / 2;
    const QPointF mark = form.Series1->FromChartValue(overlay.RootMarks(false)->at(0));
    QVERIFY2(std::abs(mark.x() - root) < 1e-9, qPrintable(QString::number(mark.x(), 'g', 17)));
    form.Explainer->OpenDetails();
    QTableWidget* table = form.Explainer->Details()->Table();
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("корень"));
    form.Explainer->Details()->close();
  }

  // A sign change across a zero denominator of the typed f is a pole, not a root.
  void PoleOfTheTypedEquationIsExplained() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    EditLabel6(form, QStringLiteral("1/(x-5,055)"), Qt::Key_Return);
    Solve(form);
    QVERIFY2(shown->presenter.errors.isEmpty(), qPrintable(shown->presenter.errors.join('\n')));
    const rootscan::ExplanationOverlay& overlay = form.Explainer->Overlay();
    QCOMPARE(overlay.Markers(Verdict::kPole)->count(), 1);
    QCOMPARE(overlay.Markers(Verdict::kRoot)->count(), 0);
    QCOMPARE(overlay.RootMarks(false)->count(), 0);
  }

  // ln faults at the table's first point, so its line gets no point: the legend is drawn
  // as it was, without an empty entry, until a solve gives the line its points.
  void FaultingSolveLeavesNoEmptyLegendEntry() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    const auto legend = [&form] {
      const QRect box = form.Chart1->chart()->legend()->geometry().toAlignedRect();
      return form.Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(box);
    };
    QCoreApplication::processEvents();
    const QImage empty = legend();
    EditLabel6(form, QStringLiteral("ln(x)"), Qt::Key_Return);
    form.Edit1->setText(QStringLiteral("-1"));
    form.Edit2->setText(QStringLiteral("2"));
    Solve(form);
    QCOMPARE(shown->presenter.errors,
             QStringList({QStringLiteral("Invalid floating point operation.")}));
    QCOMPARE(form.Series1->Count(), std::size_t{0});
    QCOMPARE(LegendPixelsOf(form, rootscan::EquationLines::ColourOfLine(1)), 0);
    QCOMPARE(legend(), empty);

    form.Edit1->setText(QStringLiteral("0,5"));
    Solve(form);
    QCOMPARE(form.Memo1->toPlainText(), QStringLiteral("1-й корень= 1,0000000\n"));
    QVERIFY(LegendPixelsOf(form, rootscan::EquationLines::ColourOfLine(1)) > 20);
    QCOMPARE(LegendTexts(form),
             QStringList({QStringLiteral("Функция f(x)"), QStringLiteral("ln(x)=0")}));
  }

  void EscapeLeavesTheEquationAsItWas() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    EditLabel6(form, QStringLiteral("x^2-1"), Qt::Key_Escape);
    QVERIFY(form.Label6->Entry() == nullptr);
    QCOMPARE(form.Label6->text(), kBuiltInLabel);
    QVERIFY(shown->presenter.messages.isEmpty());
    Solve(form);
    QCOMPARE(form.Memo1->toPlainText(), kDefaultReport);
    QCOMPARE(form.Series1->LineCount(), 1);
  }

  void ContextMenuOpensTheEntry() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 10),
                            form.Label6->mapToGlobal(QPoint(20, 10)));
    QApplication::sendEvent(form.Label6, &click);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    QAction* edit = nullptr;
    for (QAction* action : menu->actions())
      if (action->text() == QStringLiteral("Изменить уравнение…"))
        edit = action;
    QVERIFY(edit != nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(edit).center());
    QTRY_VERIFY(form.Label6->Entry() != nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), form.Label6->Entry());
    TypeKey(Qt::Key_A, Qt::ControlModifier);
    TypeText(QStringLiteral("e^x=3x"));
    TypeKey(Qt::Key_Return);
    QCOMPARE(form.Label6->text(), QStringLiteral("Исходное уравнение: e^x=3x"));
  }

  // The message names the reason and the position; the cursor stands at that position.
  void WrongTextKeepsTheEntryOpenAtTheFault_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reasonPart");
    QTest::newRow("unknown name") << "x^2+foo(x)" << 4 << "foo";
    QTest::newRow("after pi") << "2π+zz" << 3 << "zz";
    QTest::newRow("second equals") << "x^2=1=x" << 5 << "=";
  }

  void WrongTextKeepsTheEntryOpenAtTheFault() {
    QFETCH(QString, text);
    QFETCH(int, fault);
    QFETCH(QString, reasonPart);
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    EditLabel6(form, text, Qt::Key_Return);
    QCOMPARE(shown->presenter.messages.size(), 1);
    const QString message = shown->presenter.messages.front();
    QVERIFY2(message.contains(reasonPart), qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral("(позиция %1)").arg(fault + 1)), qPrintable(message));
    QLineEdit* entry = form.Label6->Entry();
    QVERIFY(entry != nullptr);
    QVERIFY(entry->isVisible());
    QCOMPARE(entry->text(), text);
    QCOMPARE(entry->cursorPosition(), fault);
    QCOMPARE(QApplication::focusWidget(), entry);
    QCOMPARE(form.Label6->text(), kBuiltInLabel);
    QVERIFY(form.CurrentEquation() == rootscan::Equation::BuiltIn());
    // Typing goes on where the fault is; Escape then gives up.
    TypeKey(Qt::Key_Escape);
    QVERIFY(form.Label6->Entry() == nullptr);
    QCOMPARE(form.Label6->text(), kBuiltInLabel);
  }

  void LongEquationIsShortenedWithItsWholeTextInTheTooltip() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    const QString text = QStringLiteral(
        "x^3-2x-5+0,001sin(x)^2+0,002cos(x)^2-0,003tg(x)+0,004ln(x)-0,005sqrt(x)+0,006abs(x)=0");
    const QRect place = form.Label6->geometry();
    EditLabel6(form, text, Qt::Key_Return);
    const QString whole = QStringLiteral("Исходное уравнение: ") + text;
    QCOMPARE(form.Label6->geometry(), place);
    QVERIFY(form.Label6->text() != whole);
    QVERIFY(form.Label6->text().endsWith(QChar(0x2026)));
    QVERIFY(form.Label6->fontMetrics().horizontalAdvance(form.Label6->text()) <=
            form.Label6->contentsRect().width());
    // The tooltip appears where the pointer rests, with the whole text.
    const QPoint at(40, 10);
    QTest::mouseMove(form.Label6, at);
    QHelpEvent help(QEvent::ToolTip, at, form.Label6->mapToGlobal(at));
    QApplication::sendEvent(form.Label6, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), whole);
    // Its legend entry is shortened so that the legend stays within the chart.
    Solve(form);
    const QRectF legend = form.Chart1->chart()->legend()->geometry();
    QVERIFY(legend.left() >= 0 && legend.right() <= form.Chart1->width());
    QVERIFY(LegendPixelsOf(form, rootscan::EquationLines::ColourOfLine(1)) > 20);
    // The entry opens with the whole text, not the shortened one.
    QTest::mouseDClick(form.Label6, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(form.Label6->Entry() != nullptr);
    QCOMPARE(form.Label6->Entry()->text(), text);
  }

  // An equation copied from a task sheet, pasted with Ctrl+V: its minus signs, spaces and
  // superscripts are taken, the label draws it as pasted, and the solve finds its root.
  void PastedEquationIsTakenAndDrawnAsPasted() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    const QString pasted = QStringLiteral("x³ \u2212 2x \u2212 5 = 0");
    QGuiApplication::clipboard()->setText(pasted);
    QTest::mouseDClick(form.Label6, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QVERIFY(form.Label6->Entry() != nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), form.Label6->Entry());
    TypeKey(Qt::Key_A, Qt::ControlModifier);
    TypeKey(Qt::Key_V, Qt::ControlModifier);
    TypeKey(Qt::Key_Return);
    QVERIFY2(shown->presenter.messages.isEmpty(), qPrintable(shown->presenter.messages.join('|')));
    QVERIFY(form.Label6->Entry() == nullptr);

    // The label's pixels are those of a label that shows the pasted text itself.
    const auto drawnAs = [&form](const QString& text) {
      QLabel label(text);
      label.setFont(form.Label6->font());
      label.setPalette(form.Label6->palette());
      label.setAlignment(form.Label6->alignment());
      label.setContentsMargins(form.Label6->contentsMargins());
      label.resize(form.Label6->size());
      return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage drawn = form.Label6->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn, drawnAs(QStringLiteral("Исходное уравнение: ") + pasted));
    QVERIFY(drawn != drawnAs(QStringLiteral("Исходное уравнение: x^3-2x-5=0")));

    form.Edit1->setText(QStringLiteral("0"));
    form.Edit2->setText(QStringLiteral("3"));
    Solve(form);
    QCOMPARE(form.Memo1->toPlainText(), QStringLiteral("1-й корень= 2,0945510\n"));
    QCOMPARE(LegendTexts(form), QStringList({QStringLiteral("Функция f(x)"), pasted}));
  }

  // One f spaced anew is still one line; another f gets the next one.
  void SameEquationRespacedDrawsIntoItsLine() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    form.Edit1->setText(QStringLiteral("0"));
    form.Edit2->setText(QStringLiteral("3"));
    const QColor first = rootscan::EquationLines::ColourOfLine(1);
    const QColor second = rootscan::EquationLines::ColourOfLine(2);
    for (const QString& text : {QStringLiteral("x^3-2x-5"), QStringLiteral("x^3 - 2x - 5")}) {
      EditLabel6(form, text, Qt::Key_Return);
      Solve(form);
      QCOMPARE(form.Memo1->toPlainText(), QStringLiteral("1-й корень= 2,0945510\n"));
      QCOMPARE(form.Series1->LineCount(), 2);
      QCOMPARE(LegendTexts(form),
               QStringList({QStringLiteral("Функция f(x)"), QStringLiteral("x^3-2x-5=0")}));
      QVERIFY(PlotPixelsOf(form, first) > 100);
      QCOMPARE(PlotPixelsOf(form, second), 0);
    }
    EditLabel6(form, QStringLiteral("x^3-2x-4"), Qt::Key_Return);
    Solve(form);
    QCOMPARE(form.Series1->LineCount(), 3);
    QVERIFY(PlotPixelsOf(form, second) > 100);
  }

  // Several lines keep zoom, clearing and the point budget working over all of them.
  void ClearRemovesEveryEquationsLine() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    Solve(form);
    const std::size_t builtInPoints = form.Series1->Count();
    EditLabel6(form, QStringLiteral("sin(x)"), Qt::Key_Return);
    Solve(form);
    QCOMPARE(form.Series1->Count(), 2 * builtInPoints);
    form.Chart1->ClearChart();
    QCoreApplication::processEvents();
    QCOMPARE(form.Series1->Count(), std::size_t{0});
    QCOMPARE(form.Series1->LineCount(), 1);
    QCOMPARE(LegendTexts(form), QStringList({QStringLiteral("Функция f(x)")}));
    // The equation is still the typed one, and gets a line again.
    Solve(form);
    QCOMPARE(form.Series1->LineCount(), 2);
    QCOMPARE(form.Series1->Count(), builtInPoints);
    QVERIFY(PlotPixelsOf(form, rootscan::EquationLines::ColourOfLine(1)) > 100);
  }

  // The budget counts the points of every line: the built-in equation's table that does
  // not fit beside a typed one's is refused.
  void BudgetCountsEveryLine() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    EditLabel6(form, QStringLiteral("sin(x)"), Qt::Key_Return);
    Solve(form);
    const std::size_t typedPoints = form.Series1->Points().Committed();
    QVERIFY(typedPoints > 10);
    form.chartPointBudget = typedPoints + typedPoints / 2;
    EditLabel6(form, QStringLiteral("e^x/x^3-sin^3(x)-2=0"), Qt::Key_Return);
    QVERIFY(shown->presenter.messages.isEmpty());
    Solve(form);
    // Refused for the earlier points, after the table's first point went in.
    QCOMPARE(shown->presenter.messages.size(), 1);
    QVERIFY2(shown->presenter.messages.front().contains(QStringLiteral("прежних решений")),
             qPrintable(shown->presenter.messages.front()));
    QCOMPARE(form.Series1->Points().Committed(), std::size_t{1});
  }
};

QTEST_MAIN(TypedEquationTest)
#include "typed_equation_test.moc"
