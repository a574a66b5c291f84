// «Проверить таблицу…» driven as a teacher drives it: a right click on the report box after
// a solve, the entry chosen in the menu that opens, the student's table pasted (or opened),
// the method picked by its name, «Проверить»; then what is drawn is read: the tint of each
// row, the reasons as shown, the stopping and answer lines, and the clipboard after
// «Копировать». The words are those of rootscan-cli --check, which each test runs on the
// same table as the reference.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolTip>

#include "../form/form_fixture.h"
#include "solver/methods/method_id.h"
#include "window/check/table_check_command.h"
#include "window/check/table_check_window.h"
#include "window/explain/root_explainer.h"
#include "window/form/entry_field.h"

namespace {

using rootscan::MethodId;
using rootscan::TableCheckWindow;
using rootscan::TForm1;

constexpr char kEquation[] = "x^3-2x-5=0";

// x³ − 2x − 5 = 0 by Newton's method from 2, as a student handed it in, with a slip at
// n = 2 (2,094586 for 2,094568); n = 3 is Newton's step from the student's own 2,094586.
const QString kSlipTable =
    QStringLiteral("n\tx\n0\t2,000000\n1\t2,100000\n2\t2,094586\n3\t2,0945515\n");
// The same by x + f(x)/f′(x): the sign of the step wrong from the first row on.
const QString kWrongSignTable = QStringLiteral("0;2,000000\n1;1,900000\n2;1,680181\n");
// x₁ written with one decimal: half a unit of it is more than the tolerance.
const QString kShortTable = QStringLiteral("0 2,000000\n1 2,1\n2 2,094568\n");
// A line in the middle that is no row.
const QString kNotARowTable = QStringLiteral("0 2\n1 2,1\nитого два шага\n2 2,094568\n");

struct CliAnswer {
  int status = -1;
  QString out, err;
};

// rootscan-cli --check on `table`, with the window's equation, separator and tolerance.
CliAnswer CliCheck(const QString& table, MethodId method, const QString& tolerance) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("table.txt"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(table.toUtf8()) < 0)
    return {};
  file.close();
  QProcess cli;
  cli.start(QStringLiteral(ROOTSCAN_CLI_PATH),
            {QStringLiteral("--check"), path, QStringLiteral("--method"),
             QString::fromUtf8(rootscan::MethodKey(method)), QStringLiteral("--equation"),
             QString::fromUtf8(kEquation), QStringLiteral("--separator"), QStringLiteral(","),
             QStringLiteral("--"), tolerance});
  if (!cli.waitForFinished(30000))
    return {};
  return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
          QString::fromUtf8(cli.readAllStandardError())};
}

// The window after a solve of x³ − 2x − 5 on 1..3, its tolerance field holding `tolerance`.
std::unique_ptr<ShownForm> SolvedForm(const QString& tolerance = QStringLiteral("0,0001")) {
  auto shown = ShowForm();
  TForm1& form = shown->form;
  form.SetEquation(rootscan::Equation::Parse(kEquation, ','));
  form.Edit1->setText(QStringLiteral("1"));
  form.Edit2->setText(QStringLiteral("3"));
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QTest::qWait(0);
  form.Edit4->setText(tolerance);
  return shown;
}

// A right click on the report box through the window, as the pointer would, and a click on
// «Проверить таблицу…» in the menu that opens; the window it opens, or null.
TableCheckWindow* OpenFromTheReportMenu(TForm1& form) {
  bool chosen = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
      return;
    for (QAction* action : menu->actions()) {
      if (action->text() == QStringLiteral("Проверить таблицу…")) {
        chosen = true;
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(action).center());
        return;
      }
    }
    menu->close();
  });
  QWidget* window = form.Memo1->window();
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                    form.Memo1->mapTo(window, form.Memo1->rect().center()));
  QCoreApplication::processEvents();
  TableCheckWindow* check = form.TableCheck->Window();
  if (!chosen || check == nullptr || !QTest::qWaitForWindowExposed(check))
    return nullptr;
  return check;
}

// Pasted as Ctrl+V pastes, over whatever the box held.
void Paste(TableCheckWindow& window, const QString& text) {
  QApplication::clipboard()->setText(text);
  window.TableText()->setFocus();
  QTest::keyClick(window.TableText(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window.TableText(), Qt::Key_V, Qt::ControlModifier);
}

// Picks the method in the list by its name, with the keyboard as a user can.
bool Pick(TableCheckWindow& window, MethodId method) {
  QComboBox* box = window.MethodChoice();
  box->setFocus();
  const QString name = QString::fromUtf8(rootscan::MethodRussianName(method));
  for (int tries = 0; tries < box->count() && box->currentText() != name; ++tries)
    QTest::keyClick(box, Qt::Key_Down);
  return box->currentText() == name;
}

// «Проверить», and the wait for what it draws: the rows with their end lines, or the line
// that is no row.
bool RunCheck(TableCheckWindow& window) {
  QTest::mouseClick(window.CheckButton(), Qt::LeftButton);
  return QTest::qWaitFor(
      [&] {
        return window.CheckButton()->isEnabled() &&
               (window.CopyButton()->isEnabled() || !window.Summary()->text().isEmpty());
      },
      20000);
}

int ColumnOf(QTableView* table, const QString& header) {
  for (int column = 0; column < table->model()->columnCount(); ++column) {
    if (table->model()->headerData(column, Qt::Horizontal).toString() == header)
      return column;
  }
  return -1;
}

QModelIndex CellIndex(QTableView* table, int row, const QString& header) {
  return table->model()->index(row, ColumnOf(table, header));
}

// The text the cell shows.
QString Cell(QTableView* table, int row, const QString& header) {
  return CellIndex(table, row, header).data().toString();
}

// The tooltip the cell shows once the pointer rests on it: the event Qt sends after the
// rest, sent at once (under the offscreen platform the pointer may land on the main window,
// which lies beneath at the same place).
QString CellTooltip(QTableView* table, const QModelIndex& index) {
  table->scrollTo(index);
  const QPoint at = table->visualRect(index).center();
  QHelpEvent rest(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
  QApplication::sendEvent(table->viewport(), &rest);
  if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000))
    return {};
  return QToolTip::text();
}

int RowCount(QTableView* table) {
  return table->model()->rowCount();
}

// The colour row `row` is drawn in: a pixel of its first cell inside the padding, where no
// text or grid line is.
QColor RowColour(QTableView* table, int row) {
  const QModelIndex first = table->model()->index(row, 0);
  table->scrollTo(first);
  QTest::qWait(0);
  const QImage image = table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect cell = table->visualRect(first);
  return image.pixelColor(cell.left() + 1, cell.top() + 2);
}

bool Greenish(const QColor& c) {
  return c.green() > c.red() + 15 && c.green() > c.blue() + 15;
}
bool Reddish(const QColor& c) {
  return c.red() > c.green() + 30 && c.red() > c.blue() + 30 && std::abs(c.green() - c.blue()) < 20;
}
// The table's own background: a row nothing is judged in.
bool Plain(const QColor& c) {
  return std::min({c.red(), c.green(), c.blue()}) > 240;
}
bool Orange(const QColor& c) {
  return c.red() > c.green() + 15 && c.green() > c.blue() + 30;
}
bool Bluish(const QColor& c) {
  return c.blue() > c.red() + 30 && c.blue() > c.green() + 15;
}

QStringList Lines(const QString& text) {
  return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

class TableCheckWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QApplication::clipboard()->clear(); }

  void ASlipIsRedAtItsRowWithTheExpectedValueAndTheRowsAfterItAreJudgedFromIt() {
    auto shown = SolvedForm();
    TableCheckWindow* window = OpenFromTheReportMenu(shown->form);
    QVERIFY(window != nullptr);
    Paste(*window, kSlipTable);
    QVERIFY(Pick(*window, MethodId::kNewton));
    QVERIFY(RunCheck(*window));
    QCOMPARE(shown->presenter.messages, QStringList());
    QCOMPARE(shown->presenter.errors, QStringList());

    QTableView* rows = window->Rows();
    QCOMPARE(RowCount(rows), 4);
    // x₀ is where the method starts: nothing in it is judged.
    QVERIFY2(Plain(RowColour(rows, 0)), qPrintable(RowColour(rows, 0).name()));
    QVERIFY2(Greenish(RowColour(rows, 1)), qPrintable(RowColour(rows, 1).name()));
    QVERIFY2(Reddish(RowColour(rows, 2)), qPrintable(RowColour(rows, 2).name()));
    QVERIFY2(Greenish(RowColour(rows, 3)), qPrintable(RowColour(rows, 3).name()));
    QCOMPARE(Cell(rows, 2, QStringLiteral("Дано")), QStringLiteral("2,094586"));
    QVERIFY2(Cell(rows, 2, QStringLiteral("Ожидалось")).startsWith(QStringLiteral("2,094568")),
             qPrintable(Cell(rows, 2, QStringLiteral("Ожидалось"))));

    // Each row's verdict in the command line's words: its line there is "n: " and what the
    // window shows beside the row.
    const CliAnswer cli = CliCheck(kSlipTable, MethodId::kNewton, QStringLiteral("0,0001"));
    QCOMPARE(cli.status, 0);
    const QStringList cliLines = Lines(cli.out);
    QCOMPARE(cliLines.size(), 6);
    for (int row = 0; row < 4; ++row) {
      QCOMPARE(Cell(rows, row, QStringLiteral("n")), QString::number(row));
      QCOMPARE(Cell(rows, row, QStringLiteral("Строка")), QString::number(row + 2));
      QCOMPARE(QStringLiteral("%1: %2").arg(row).arg(Cell(rows, row, QStringLiteral("Итог"))),
               cliLines[row]);
    }
    QVERIFY2(Cell(rows, 2, QStringLiteral("Итог")).startsWith(QStringLiteral("ошибка: ")),
             qPrintable(Cell(rows, 2, QStringLiteral("Итог"))));
    QCOMPARE(Cell(rows, 3, QStringLiteral("Итог")), QStringLiteral("верно"));
    // Then the stopping and answer lines, as the command line ends.
    QCOMPARE(Lines(window->Summary()->text()), cliLines.mid(4));
  }

  void AWrongFormulaIsOrangeWithItsReasonNamed() {
    auto shown = SolvedForm();
    TableCheckWindow* window = OpenFromTheReportMenu(shown->form);
    QVERIFY(window != nullptr);
    Paste(*window, kWrongSignTable);
    QVERIFY(Pick(*window, MethodId::kNewton));
    QVERIFY(RunCheck(*window));
    QTableView* rows = window->Rows();
    QCOMPARE(RowCount(rows), 3);
    QVERIFY2(Plain(RowColour(rows, 0)), qPrintable(RowColour(rows, 0).name()));
    QVERIFY2(Orange(RowColour(rows, 1)), qPrintable(RowColour(rows, 1).name()));
    const QString verdict = Cell(rows, 1, QStringLiteral("Итог"));
    // The command line's words, which name the derivative's sign.
    const CliAnswer cli = CliCheck(kWrongSignTable, MethodId::kNewton, QStringLiteral("0,0001"));
    QCOMPARE(cli.status, 0);
    QCOMPARE(QStringLiteral("1: ") + verdict, Lines(cli.out).value(1));
    QVERIFY2(verdict.startsWith(QStringLiteral("ошибка метода")), qPrintable(verdict));
    QVERIFY2(verdict.contains(QStringLiteral("знак")), qPrintable(verdict));
    // The whole verdict reads in its tooltip, however narrow the column.
    QCOMPARE(CellTooltip(rows, CellIndex(rows, 1, QStringLiteral("Итог"))), verdict);
  }

  void TooFewDigitsIsBlue() {
    auto shown = SolvedForm();
    TableCheckWindow* window = OpenFromTheReportMenu(shown->form);
    QVERIFY(window != nullptr);
    Paste(*window, kShortTable);
    QVERIFY(Pick(*window, MethodId::kNewton));
    QVERIFY(RunCheck(*window));
    QTableView* rows = window->Rows();
    QCOMPARE(RowCount(rows), 3);
    QVERIFY2(Bluish(RowColour(rows, 1)), qPrintable(RowColour(rows, 1).name()));
    QVERIFY2(Greenish(RowColour(rows, 2)), qPrintable(RowColour(rows, 2).name()));
    const CliAnswer cli = CliCheck(kShortTable, MethodId::kNewton, QStringLiteral("0,0001"));
    QCOMPARE(QStringLiteral("1: ") + Cell(rows, 1, QStringLiteral("Итог")),
             Lines(cli.out).value(1));
  }

  void ALineThatIsNoRowIsNamedAndNothingIsChecked() {
    auto shown = SolvedForm();
    TableCheckWindow* window = OpenFromTheReportMenu(shown->form);
    QVERIFY(window != nullptr);
    Paste(*window, kNotARowTable);
    QVERIFY(Pick(*window, MethodId::kNewton));
    QVERIFY(RunCheck(*window));
    QCOMPARE(RowCount(window->Rows()), 0);
    QVERIFY(!window->CopyButton()->isEnabled());
    const QString told = window->Summary()->text();
    QVERIFY2(told.startsWith(QStringLiteral("Строка 3")), qPrintable(told));
    // In the words the command line tells it in.
    const CliAnswer cli = CliCheck(kNotARowTable, MethodId::kNewton, QStringLiteral("0,0001"));
    QCOMPARE(cli.status, 1);
    QCOMPARE(cli.out, QString());
    QVERIFY2(cli.err.contains(told), qPrintable(cli.err + " / " + told));
    // The line is marked in the text, and the cursor waits on it.
    QPlainTextEdit* text = window->TableText();
    QCOMPARE(text->textCursor().blockNumber(), 2);
    QTest::qWait(0);
    const QImage image = text->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect third = text->cursorRect(QTextCursor(text->document()->findBlockByNumber(2)));
    const QRect first = text->cursorRect(QTextCursor(text->document()->findBlockByNumber(0)));
    const int right = text->viewport()->width() - 4;
    QVERIFY2(Reddish(image.pixelColor(right, third.center().y())),
             qPrintable(image.pixelColor(right, third.center().y()).name()));
    QVERIFY(!Reddish(image.pixelColor(right, first.center().y())));
  }

  void CopyPutsWhatTheCommandLinePrints() {
    auto shown = SolvedForm();
    TableCheckWindow* window = OpenFromTheReportMenu(shown->form);
    QVERIFY(window != nullptr);
    Paste(*window, kSlipTable);
    QVERIFY(Pick(*window, MethodId::kNewton));
    QVERIFY(RunCheck(*window));
    QVERIFY(window->CopyButton()->isEnabled());
    QTest::mouseClick(window->CopyButton(), Qt::LeftButton);
    const CliAnswer cli = CliCheck(kSlipTable, MethodId::kNewton, QStringLiteral("0,0001"));
    QCOMPARE(cli.status, 0);
    QVERIFY(!cli.out.isEmpty());
    QCOMPARE(QApplication::clipboard()->text(), cli.out);
    // What it was checked against: the window's equation and tolerance.
    QVERIFY2(window->Subject()->text().contains(QString::fromUtf8(kEquation)),
             qPrintable(window->Subject()->text()));
    QVERIFY(window->Subject()->text().contains(QStringLiteral("0,0001")));
  }

  void TheWindowsEquationAndToleranceAreReadAtEachCheck() {
    auto shown = SolvedForm();
    TForm1& form = shown->form;
    TableCheckWindow* window = OpenFromTheReportMenu(form);
    QVERIFY(window != nullptr);
    Paste(*window, kSlipTable);
    QVERIFY(Pick(*window, MethodId::kNewton));
    QVERIFY(RunCheck(*window));
    QVERIFY(Greenish(RowColour(window->Rows(), 1)));
    // Another equation typed in the window: the same table is now wrong from its first step.
    form.SetEquation(rootscan::Equation::Parse("x^3-2x-6=0", ','));
    form.Edit4->setText(QStringLiteral("0,001"));
    QVERIFY(RunCheck(*window));
    QVERIFY2(Reddish(RowColour(window->Rows(), 1)),
             qPrintable(RowColour(window->Rows(), 1).name()));
    QVERIFY(window->Subject()->text().contains(QStringLiteral("x^3-2x-6=0")));
    QVERIFY(window->Subject()->text().contains(QStringLiteral("0,001")));
  }

  void ABadToleranceIsToldAsTheWindowTellsIt_data() {
    QTest::addColumn<QString>("tolerance");
    QTest::newRow("empty") << QString();
    QTest::newRow("zero") << QStringLiteral("0");
    QTest::newRow("negative") << QStringLiteral("-0,001");
    QTest::newRow("no number") << QStringLiteral("1,2,3");
  }
  void ABadToleranceIsToldAsTheWindowTellsIt() {
    QFETCH(QString, tolerance);
    auto shown = SolvedForm(tolerance);
    TableCheckWindow* window = OpenFromTheReportMenu(shown->form);
    QVERIFY(window != nullptr);
    Paste(*window, kSlipTable);
    QVERIFY(Pick(*window, MethodId::kNewton));
    QTest::mouseClick(window->CheckButton(), Qt::LeftButton);
    QTest::qWait(50);
    // In the message box, as a field's mistake is told; nothing is checked.
    QCOMPARE(shown->presenter.messages.size(), 1);
    QCOMPARE(shown->presenter.errors, QStringList());
    QCOMPARE(RowCount(window->Rows()), 0);
    QVERIFY(window->CheckButton()->isEnabled());
    QVERIFY(!window->CopyButton()->isEnabled());
    // The command line's words, with its status for a message.
    const CliAnswer cli = CliCheck(kSlipTable, MethodId::kNewton, tolerance);
    QCOMPARE(cli.status, 1);
    QCOMPARE(cli.err, shown->presenter.messages[0] + QLatin1Char('\n'));
  }

  void TheWindowsMethodIsChosenAtFirst() {
    auto shown = SolvedForm();
    shown->form.Explainer->SetMethod(MethodId::kBisection);
    TableCheckWindow* window = OpenFromTheReportMenu(shown->form);
    QVERIFY(window != nullptr);
    QCOMPARE(window->MethodChoice()->currentText(), QStringLiteral("половинного деления"));
    QCOMPARE(window->MethodChoice()->count(), static_cast<int>(rootscan::kAllMethods.size()));
  }

  void OpenReadsTheFileIntoTheBox() {
    auto shown = SolvedForm();
    TableCheckWindow* window = OpenFromTheReportMenu(shown->form);
    QVERIFY(window != nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ученик 7.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kSlipTable.toUtf8());
    file.close();
    window->askOpenFileName = [&] { return path; };
    QTest::mouseClick(window->OpenButton(), Qt::LeftButton);
    QCOMPARE(window->TableText()->toPlainText(), kSlipTable);
    QVERIFY(Pick(*window, MethodId::kNewton));
    QVERIFY(RunCheck(*window));
    QCOMPARE(RowCount(window->Rows()), 4);
    QVERIFY(Reddish(RowColour(window->Rows(), 2)));

    // A file that is not there is told in the error box, naming it; the box keeps its text.
    window->askOpenFileName = [&] { return folder.filePath(QStringLiteral("нет.txt")); };
    QTest::mouseClick(window->OpenButton(), Qt::LeftButton);
    QCOMPARE(shown->presenter.errors.size(), 1);
    QVERIFY(shown->presenter.errors[0].contains(QStringLiteral("нет.txt")));
    QCOMPARE(window->TableText()->toPlainText(), kSlipTable);
    // Cancelled: nothing changes, nothing is told.
    window->askOpenFileName = [] { return QString(); };
    QTest::mouseClick(window->OpenButton(), Qt::LeftButton);
    QCOMPARE(shown->presenter.errors.size(), 1);
    QCOMPARE(window->TableText()->toPlainText(), kSlipTable);
  }

  void TheCheckRunsBesideTheWindowAndADroppedTableDropsIt() {
    auto shown = SolvedForm();
    TableCheckWindow* window = OpenFromTheReportMenu(shown->form);
    QVERIFY(window != nullptr);
    Paste(*window, kSlipTable);
    QVERIFY(Pick(*window, MethodId::kNewton));
    // The click returns before the check has ended: its result comes through the event
    // loop, so the window answers meanwhile.
    QTest::mouseClick(window->CheckButton(), Qt::LeftButton);
    QVERIFY(!window->CheckButton()->isEnabled());
    QCOMPARE(window->Subject()->text(), QStringLiteral("Идёт проверка…"));
    // The teacher pastes another table while it runs: the check of the first is not shown
    // beside it.
    Paste(*window, kWrongSignTable);
    QVERIFY(QTest::qWaitFor([&] { return window->CheckButton()->isEnabled(); }, 20000));
    QTest::qWait(50);
    QCOMPARE(RowCount(window->Rows()), 0);
    QVERIFY(!window->CopyButton()->isEnabled());
    QVERIFY(RunCheck(*window));
    QCOMPARE(RowCount(window->Rows()), 3);
  }
};

QTEST_MAIN(TableCheckWindowTest)
#include "table_check_window_test.moc"
