// How the window tells the way a solve ended where no report line may: a solve cancelled
// with «Отмена» leaves the report box empty but shows, grey in its place and first in
// «Подробности», how far it got; and the scan point next to the pole is written so that it
// cannot be taken for the pole itself.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "../form/form_fixture.h"
#include "window/chart/line_series.h"
#include "window/explain/details_window.h"
#include "window/explain/root_explainer.h"
#include "window/form/entry_field.h"

namespace {

void SetFields(rootscan::TForm1& form, const QStringList& texts) {
  const std::array<rootscan::EntryField*, 5> fields{form.Edit1, form.Edit2, form.Edit3, form.Edit4,
                                                    form.Edit5};
  for (std::size_t i = 0; i < fields.size(); ++i)
    fields[i]->setText(texts.at(qsizetype(i)));
}

// Solves, and clicks the progress dialog's «Отмена» as soon as it is up.
bool SolveAndCancel(rootscan::TForm1& form) {
  form.solveProgressDelayMs = 0;
  bool cancelled = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr)
      return;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      if (button->text() == QStringLiteral("Отмена")) {
        QTest::mouseClick(button, Qt::LeftButton);
        cancelled = true;
      }
    }
  });
  form.Button1->click();
  QCoreApplication::processEvents();
  return cancelled;
}

// Pixels of the report box's viewport darker than its background: text drawn there.
int InkPixels(QPlainTextEdit& box) {
  const QImage image = box.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb background = image.pixel(image.width() - 2, image.height() - 2);
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      ink += qGray(image.pixel(x, y)) + 40 < qGray(background) ? 1 : 0;
  }
  return ink;
}

rootscan::DetailsWindow& OpenDetailsFromTheReportMenu(rootscan::TForm1& form) {
  const std::unique_ptr<QMenu> menu = form.Explainer->ReportMenu();
  for (QAction* action : menu->actions()) {
    if (action->text() == QStringLiteral("Подробности"))
      action->trigger();
  }
  return *form.Explainer->Details();
}

double ParseNumber(QString text) {
  return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

}  // namespace

class SolveEndsTest : public QObject {
  Q_OBJECT

 private slots:
  void CancelledScanSaysHowFarItGot() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    const int emptyInk = InkPixels(*form.Memo1);
    // 3e7 scan points: cancelled long before the end.
    SetFields(form, {"4", "7", "0,0000001", "0,0001", "0,1"});
    QVERIFY(SolveAndCancel(form));

    QCOMPARE(form.Memo1->toPlainText(), QString());  // no report line
    const QRegularExpression said(QStringLiteral(
        "^Решение прервано кнопкой «Отмена»: корни искались на \\[4,0000000; (\\d,\\d{7})\\] "
        "из \\[4,0000000; 7,0000000\\], найдено корней: 0\\.$"));
    const QString text = form.Memo1->placeholderText();
    const QRegularExpressionMatch match = said.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    const double reached = ParseNumber(match.captured(1));
    QVERIFY2(reached >= 4 && reached < 4.5952967, qPrintable(text));  // before the first root
    // Drawn in the box, where the lines would stand.
    QVERIFY(InkPixels(*form.Memo1) > emptyInk + 100);

    rootscan::DetailsWindow& details = OpenDetailsFromTheReportMenu(form);
    QCOMPARE(details.Notes()->toPlainText().section(QLatin1Char('\n'), 0, 0), text);

    // The next solve, run to its end, says nothing of it.
    SetFields(form, {"4", "7", "0,01", "0,0001", "0,1"});
    form.Button1->click();
    QCoreApplication::processEvents();
    QCOMPARE(form.Memo1->placeholderText(), QString());
    QCOMPARE(form.Memo1->toPlainText().count(QLatin1Char('\n')), 3);
    QVERIFY(!details.Notes()->toPlainText().contains(QStringLiteral("прервано")));
  }

  // Each cancel's note replaces the one before, on the screen as in «Подробности».
  void EveryCancelShowsItsOwnNote() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    rootscan::DetailsWindow& details = OpenDetailsFromTheReportMenu(form);
    QString previous;
    // Tables from three starts, each cancelled at its first points.
    for (const char* start : {"1", "2", "3"}) {
      SetFields(form, {start, "7", "0,01", "0,0001", "0,000001"});
      QVERIFY(SolveAndCancel(form));
      QTest::qWait(20);
      const QString text = form.Memo1->placeholderText();
      QVERIFY2(text.contains(QStringLiteral("последняя точка x = %1,").arg(start)),
               qPrintable(text));
      QVERIFY(text != previous);
      previous = text;
      QCOMPARE(details.Notes()->toPlainText().section(QLatin1Char('\n'), 0, 0), text);
      // What the screen holds of the box is its note as drawn afresh.
      QWidget* viewport = form.Memo1->viewport();
      const QImage onScreen = form.screen()
                                  ->grabWindow(form.winId(), viewport->mapTo(&form, QPoint()).x(),
                                               viewport->mapTo(&form, QPoint()).y(),
                                               viewport->width(), viewport->height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
      const QImage drawn = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
      QCOMPARE(onScreen.size(), drawn.size());
      QVERIFY2(onScreen == drawn, start);
    }
  }

  void CancelledTableSaysWhereItsLastPointIs() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    // 3e6 table points: cancelled while the chart is drawn, before the scan.
    SetFields(form, {"4", "7", "0,01", "0,0001", "0,000001"});
    QVERIFY(SolveAndCancel(form));

    QCOMPARE(form.Memo1->toPlainText(), QString());
    const QRegularExpression said(
        QStringLiteral("^Решение прервано кнопкой «Отмена» при построении графика: последняя "
                       "точка x = (\\d,\\d{7}); корни не искались\\.$"));
    const QString text = form.Memo1->placeholderText();
    const QRegularExpressionMatch match = said.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    // The last point drawn.
    const auto xs = form.Series1->Points().Xs();
    QVERIFY(xs.size() > 1 && xs.size() < 3000000);
    QVERIFY(std::abs(ParseNumber(match.captured(1)) - xs.back()) < 1e-7);
    QCOMPARE(
        OpenDetailsFromTheReportMenu(form).Notes()->toPlainText().section(QLatin1Char('\n'), 0, 0),
        text);
  }

  // -1 + 10 · 0,1 in extended arithmetic is 6,78E-20, not 0.
  void PoleBracketTellsTheScanPointFromThePole() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    SetFields(form, {"-1", "1", "0,1", "0,0001", "0,1"});
    form.Button1->click();
    QCoreApplication::processEvents();
    QTableWidget* table = OpenDetailsFromTheReportMenu(form).Table();
    QVERIFY(table->rowCount() >= 1);
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("полюс"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("[-0,1000000; 6,776264E-20]"));
  }
};

QTEST_MAIN(SolveEndsTest)
#include "solve_ends_test.moc"
