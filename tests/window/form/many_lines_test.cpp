// A solve that lists thousands of report lines (sin(1/x) near 0, 2712 lines), as a user
// meets it: it ends with every line marked on the chart, and «Отмена» in the progress
// dialog, clicked or by Escape, ends it while the roots it found are still being proven.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScatterSeries>
#include <QTest>
#include <QTimer>

#include "form_fixture.h"
#include "window/chart/line_series.h"
#include "window/explain/details_window.h"
#include "window/explain/explanation_overlay.h"
#include "window/explain/root_explainer.h"
#include "window/form/entry_field.h"
#include "window/form/solve_progress.h"

namespace {

constexpr int kLines = 2712;

void SetUpManyLines(rootscan::TForm1& form) {
  form.SetEquation(rootscan::Equation::Parse("sin(1/x)", ','));
  const std::array<rootscan::EntryField*, 5> fields{form.Edit1, form.Edit2, form.Edit3, form.Edit4,
                                                    form.Edit5};
  const QStringList texts = {"0,000000001", "1", "0,0000001", "0,0001", "0,0001"};
  for (std::size_t i = 0; i < fields.size(); ++i)
    fields[i]->setText(texts.at(qsizetype(i)));
}

int ReportLines(rootscan::TForm1& form) {
  return form.Memo1->toPlainText().count(QLatin1Char('\n'));
}

QProgressDialog* ProgressDialog(rootscan::TForm1& form) {
  auto* dialog = form.findChild<QProgressDialog*>(QStringLiteral("SolveProgress"));
  return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

int MarkersDrawn(rootscan::TForm1& form) {
  int markers = 0;
  for (const rootscan::Verdict verdict :
       {rootscan::Verdict::kPole, rootscan::Verdict::kFault, rootscan::Verdict::kNotConverged,
        rootscan::Verdict::kOutside, rootscan::Verdict::kRoot, rootscan::Verdict::kOtherRoot,
        rootscan::Verdict::kUndecided, rootscan::Verdict::kNoRoot}) {
    if (QScatterSeries* series = form.Explainer->Overlay().Markers(verdict))
      markers += static_cast<int>(series->count());
  }
  return markers;
}

}  // namespace

class ManyLinesTest : public QObject {
  Q_OBJECT

 private slots:
  // Every line has its marker once the click's handler has returned, and the solve is not
  // told as cancelled.
  void ManyLinesEndWithEveryMarker() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    SetUpManyLines(form);
    form.Button1->click();
    QCOMPARE(ReportLines(form), kLines);
    QCOMPARE(shown->presenter.errors, QStringList());
    QCOMPARE(ProgressDialog(form), nullptr);
    // Lines that faulted before a value have none; here every line has one.
    QCOMPARE(MarkersDrawn(form), kLines);
    QVERIFY(!form.Explainer->Explanation().cancelled);
  }

  void CancelWhileTheRootsAreProven_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("«Отмена» clicked") << false;
    QTest::newRow("Escape") << true;
  }
  // The scan has listed every line, the dialog says the roots are being checked: «Отмена»
  // ends the solve there, the lines stay, and «Подробности» tells what was left unproven.
  void CancelWhileTheRootsAreProven() {
    QFETCH(bool, byEscape);
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    form.solveProgressDelayMs = 0;
    SetUpManyLines(form);
    bool cancelled = false;
    int linesAtCancel = -1;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
      QProgressDialog* dialog = ProgressDialog(form);
      if (cancelled || dialog == nullptr ||
          dialog->labelText() != rootscan::SolveProgress::ProvingText())
        return;
      cancelled = true;
      linesAtCancel = ReportLines(form);
      if (byEscape)
        QTest::keyClick(dialog, Qt::Key_Escape);
      else
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    });
    watch.start(1);
    form.Button1->click();
    watch.stop();
    QVERIFY(cancelled);
    QCOMPARE(linesAtCancel, kLines);
    QCOMPARE(ReportLines(form), kLines);
    QCOMPARE(ProgressDialog(form), nullptr);
    QCOMPARE(shown->presenter.errors, QStringList());
    QCOMPARE(MarkersDrawn(form), kLines);
    form.Explainer->OpenDetails();
    const QString notes = form.Explainer->Details()->Notes()->toPlainText();
    QVERIFY2(notes.contains(QStringLiteral("Решение прервано кнопкой «Отмена» после поиска, при "
                                           "доказательстве корней")),
             qPrintable(notes));
    QVERIFY(notes.contains(QStringLiteral("Не удалось доказать, есть ли корни на [")));
    // The window takes the next solve as usual.
    form.Edit3->setText(QStringLiteral("0,001"));
    form.Button1->click();
    QVERIFY(ReportLines(form) > 0 && ReportLines(form) < kLines);
    QVERIFY(!form.Explainer->Explanation().cancelled);
  }
};

QTEST_MAIN(ManyLinesTest)
#include "many_lines_test.moc"
