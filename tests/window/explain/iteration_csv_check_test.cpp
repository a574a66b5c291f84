// The iteration table the window saves as CSV is a table `rootscan-cli --check` reads as it
// is: for every method that shows its points, each row of the program's own run checks
// right, with its f(x) and step columns, and the run's stopping.
#include <QTest>

#include <variant>

#include "solver/check/table_check.h"
#include "solver/methods/equation_function.h"
#include "solver/methods/run_method.h"
#include "window/explain/iteration_csv.h"

class IterationCsvCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void EachMethodsCsvChecksRight_data() {
    QTest::addColumn<int>("method");
    for (const rootscan::MethodId method :
         {rootscan::MethodId::kNewton, rootscan::MethodId::kSecant,
          rootscan::MethodId::kSecantBracket, rootscan::MethodId::kIteration,
          rootscan::MethodId::kBisection, rootscan::MethodId::kChords})
      QTest::newRow(rootscan::MethodKey(method)) << static_cast<int>(method);
  }

  void EachMethodsCsvChecksRight() {
    using namespace rootscan;
    QFETCH(int, method);
    const MethodId id = static_cast<MethodId>(method);
    // The default input's first sign change, 4,59..4,60, from the interval's end 7.
    const Equation equation = Equation::BuiltIn();
    const MethodStart start{4.59L, 4.6L, 7, 1e-10L};
    MethodReport report;
    report.run = RunMethodKeepingFaults(id, EquationFunction(equation), start);
    QVERIFY(report.run.steps.size() >= 3);
    const std::string csv = IterationTableCsv(report).toStdString();
    const auto table = ReadStudentTable(csv, id, ',');
    QVERIFY2(std::holds_alternative<StudentTable>(table), csv.c_str());
    const TableCheck check =
        CheckStudentTable(equation, id, std::get<StudentTable>(table), start.tolerance);
    QCOMPARE(check.rows.size(), report.run.steps.size() + (report.run.beforeStart ? 2 : 1));
    for (const CheckedRow& row : check.rows) {
      QVERIFY2(row.status == RowStatus::kOk,
               (std::to_string(row.n) + ": " + row.reason + "\n" + csv).c_str());
    }
    QVERIFY(check.stopping == StoppingVerdict::kOk);
    QCOMPARE(check.stoppedAt, std::optional<int>(report.run.steps.back().n));
    QVERIFY(check.root.has_value());
  }
};

QTEST_GUILESS_MAIN(IterationCsvCheckTest)
#include "iteration_csv_check_test.moc"
