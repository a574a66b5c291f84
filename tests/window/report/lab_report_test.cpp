// «Сохранить отчёт…» driven as a user drives it: nothing to report before a solve; after one,
// Ctrl+R with the chart zoomed writes a PDF whose chart is the zoomed view, drawn in lines;
// the report box's menu writes an ODT holding the window's tables; and a file that cannot be
// written, also one cut short half-way, is told in the error box and leaves no file behind.
#include <sys/resource.h>
#include <QAction>
#include <QCategoryAxis>
#include <QChart>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <csignal>

#include "../form/form_fixture.h"
#include "solver/solve_tables.h"
#include "tests/window/report/report_tools.h"
#include "window/chart/chart_export.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"
#include "window/explain/root_explainer.h"
#include "window/form/application_title.h"
#include "window/form/entry_field.h"
#include "window/report/lab_report.h"

namespace {

constexpr char kCommand[] = "Сохранить отчёт…";

QAction* Find(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text)
      return action;
  }
  return nullptr;
}

// The form with its file name question answered from `nextFileName`, and every question
// counted.
struct ReportingForm {
  std::unique_ptr<ShownForm> shown = ShowForm();
  rootscan::TForm1& form = shown->form;
  QString nextFileName;
  QStringList captions;
  int savesEnded = 0;

  ReportingForm() {
    form.Chart1->askSaveFileName = [this](const QString& caption, const QString&) {
      captions << caption;
      return nextFileName;
    };
    QObject::connect(form.Report, &rootscan::LabReport::SaveEnded, [this] { ++savesEnded; });
  }
  // The report is written off the GUI thread: the window goes on while it is.
  [[nodiscard]] bool SaveEnds(int count = 1) {
    return QTest::qWaitFor([&] { return savesEnded == count; }, 60000);
  }
  void Solve(const QString& searchStep) {
    form.Edit3->setText(searchStep);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::qWait(50);  // the chart draws once the event loop runs
  }
  QStringList ReportLines() const {
    return form.Memo1->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
};

QStringList Entries(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// Pure red, the line of f, among the pixels of page 1 drawn at 100 dpi.
int RedPixelsOnPageOne(const QString& pdf) {
  const QString png = pdf + QStringLiteral("-page");
  rootscan::RunProcess("/usr/bin/pdftoppm",
                       {"-r", "100", "-f", "1", "-l", "1", "-singlefile", "-png", pdf.toStdString(),
                        png.toStdString()},
                       rootscan::kToolEnvironment);
  const QImage page(png + QStringLiteral(".png"));
  QFile::remove(png + QStringLiteral(".png"));
  int red = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      red += c.red() > 200 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
    }
  }
  return red;
}

}  // namespace

class LabReportTest : public QObject {
  Q_OBJECT

 private slots:
  void NothingToReportBeforeASolve() {
    ReportingForm f;
    QVERIFY(f.shown->Active());
    std::unique_ptr<QMenu> chartMenu(f.form.Chart1->MakeContextMenu());
    QAction* inChart = Find(*chartMenu, QString::fromUtf8(kCommand));
    QVERIFY(inChart != nullptr);
    QVERIFY(!inChart->isEnabled());
    QCOMPARE(inChart->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    QTest::keyClick(&f.form, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(f.captions.isEmpty());

    f.Solve(QStringLiteral("0,5"));
    chartMenu.reset(f.form.Chart1->MakeContextMenu());
    QVERIFY(Find(*chartMenu, QString::fromUtf8(kCommand))->isEnabled());
    const std::unique_ptr<QMenu> boxMenu = f.form.Explainer->ReportMenu();
    QAction* inBox = Find(*boxMenu, QString::fromUtf8(kCommand));
    QVERIFY(inBox != nullptr);
    QVERIFY(inBox->isEnabled());
  }

  // The chart in the report is the view on screen: its tick labels are those the zoomed
  // axes show, its red line is drawn, and no image of pixels stands for it.
  void CtrlRSavesTheZoomedChartAsPdf() {
    QTemporaryDir dir;
    ReportingForm f;
    QVERIFY(f.shown->Active());
    f.Solve(QStringLiteral("0,5"));
    f.form.Series1->ShowView({4.55, 4.65, -0.03, 0.03});
    QTest::qWait(50);
    f.nextFileName = dir.filePath(QStringLiteral("lab"));  // no extension: a PDF
    QTest::keyClick(&f.form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(f.captions, QStringList{QStringLiteral("Сохранить отчёт")});
    QVERIFY(f.SaveEnds());
    QCOMPARE(Entries(dir), QStringList{QStringLiteral("lab.pdf")});
    const std::string pdf = dir.filePath(QStringLiteral("lab.pdf")).toStdString();
    const std::string page = rootscan::PdfText(pdf, 1, 1);

    QStringList labels;
    for (QAbstractAxis* axis : f.form.Chart1->chart()->axes()) {
      if (auto* category = qobject_cast<QCategoryAxis*>(axis))
        labels << category->categoriesLabels();
    }
    QVERIFY(labels.size() >= 6);
    for (const QString& label : labels)
      QVERIFY2(page.find(label.toStdString()) != std::string::npos, qPrintable(label));
    QVERIFY2(page.find("6,8") == std::string::npos, "the automatic view's labels");
    for (const QString& line : f.ReportLines())
      QVERIFY2(rootscan::PdfText(pdf).find(line.toStdString()) != std::string::npos,
               qPrintable(line));
    QCOMPARE(rootscan::PdfImageCount(pdf), 0);
    QVERIFY(RedPixelsOnPageOne(QString::fromStdString(pdf)) > 100);
  }

  // The report box's menu writes an ODT; its tables are those of «Подробности», and its
  // chart, drawn from the SVG it keeps, is the chart on screen.
  void ReportBoxMenuSavesOdt() {
    QTemporaryDir dir;
    ReportingForm f;
    QVERIFY(f.shown->Active());
    f.Solve(QStringLiteral("0,5"));
    f.nextFileName = dir.filePath(QStringLiteral("lab.odt"));
    const std::unique_ptr<QMenu> menu = f.form.Explainer->ReportMenu();
    Find(*menu, QString::fromUtf8(kCommand))->trigger();
    QVERIFY(f.SaveEnds());
    QCOMPARE(Entries(dir), QStringList{QStringLiteral("lab.odt")});
    const auto tables = rootscan::OdtTables(rootscan::OdtContent(f.nextFileName.toStdString()));
    const rootscan::TextTable lines =
        rootscan::LinesTable(f.form.Explainer->Explanation(), f.form.DecimalSeparator());
    QCOMPARE(lines.rows.size(), std::size_t{3});
    std::vector<std::vector<std::string>> wanted{lines.header};
    wanted.insert(wanted.end(), lines.rows.begin(), lines.rows.end());
    QVERIFY(std::find(tables.begin(), tables.end(), wanted) != tables.end());

    const QImage onScreen = rootscan::ChartPicture(*f.form.Chart1);
    QSvgRenderer svg(QByteArray::fromStdString(
        rootscan::RunProcess("/usr/bin/unzip", {"-p", f.nextFileName.toStdString(), "Pictures/*"},
                             rootscan::kToolEnvironment)
            .out));
    QVERIFY(svg.isValid());
    QImage kept(onScreen.size(), QImage::Format_ARGB32_Premultiplied);
    kept.fill(Qt::white);
    QPainter painter(&kept);
    svg.render(&painter);
    painter.end();
    int differing = 0, red = 0;
    for (int y = 0; y < kept.height(); ++y) {
      for (int x = 0; x < kept.width(); ++x) {
        const QColor a = kept.pixelColor(x, y), b = onScreen.pixelColor(x, y);
        differing += std::abs(qGray(a.rgb()) - qGray(b.rgb())) > 64 ? 1 : 0;
        red += a.red() > 200 && a.green() < 90 && a.blue() < 90 ? 1 : 0;
      }
    }
    QVERIFY2(red > 500, qPrintable(QString::number(red)));
    // The picture is drawn with antialiasing, the window without: a few edge pixels differ.
    QVERIFY2(differing < kept.width() * kept.height() * 3 / 100,
             qPrintable(QString::number(differing)));
  }

  // A report of hundreds of sign changes takes seconds to lay out: meanwhile the window
  // answers and draws a progress dialog, whose «Отмена» leaves no file and no error; asked
  // again, the report is written whole.
  void LongSaveShowsItsProgressAndCancels() {
    QTemporaryDir dir;
    ReportingForm f;
    QVERIFY(f.shown->Active());
    f.form.SetEquation(rootscan::Equation::Parse("sin(x)", ','));
    const std::array<rootscan::EntryField*, 5> edits{f.form.Edit1, f.form.Edit2, f.form.Edit3,
                                                     f.form.Edit4, f.form.Edit5};
    const QStringList fields{"0", "1000", "1", "0,0000000001", "0,1"};
    for (std::size_t n = 0; n < edits.size(); ++n)
      edits[n]->setText(fields[static_cast<qsizetype>(n)]);
    QTest::mouseClick(f.form.Button1, Qt::LeftButton);
    QCOMPARE(f.ReportLines().size(), 318);
    f.nextFileName = dir.filePath(QStringLiteral("lab.pdf"));

    // A slow solve (the sanitizer build) shows its own progress dialog; without a window
    // manager the window is not given the focus back by itself when it closes.
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QTest::keyClick(&f.form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(f.captions.size(), 1);
    QProgressDialog* progress = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
      progress = f.form.findChild<QProgressDialog*>(QStringLiteral("SaveProgress"));
      return progress != nullptr && progress->isVisible();
    }));
    QCOMPARE(f.savesEnded, 0);
    QCOMPARE(progress->labelText(), rootscan::LabReport::SavingText());
    // Captioned as the window's other boxes, not as the window.
    QCOMPARE(progress->windowTitle(),
             rootscan::ApplicationTitle(QCoreApplication::applicationFilePath()));
    QVERIFY(QTest::qWaitForWindowExposed(progress));
    const QImage drawn = progress->grab().toImage();
    int dark = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        dark += qGray(drawn.pixel(x, y)) < 100 ? 1 : 0;
    QVERIFY2(dark > 50, "the dialog's words are drawn");
    auto* cancel = progress->findChild<QPushButton*>();
    QVERIFY(cancel != nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(f.SaveEnds());
    QCOMPARE(Entries(dir), QStringList{});
    QVERIFY(f.shown->presenter.errors.isEmpty());
    QVERIFY(f.form.findChild<QProgressDialog*>(QStringLiteral("SaveProgress")) == nullptr);

    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QTest::keyClick(&f.form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(f.captions.size(), 2);
    QVERIFY(f.SaveEnds(2));
    QCOMPARE(Entries(dir), QStringList{QStringLiteral("lab.pdf")});
    const std::string text = rootscan::PdfText(f.nextFileName.toStdString());
    QVERIFY(text.find("318-й корень=") != std::string::npos);
    QVERIFY(f.shown->presenter.errors.isEmpty());
    // The worker threads end here, as they do when idle for a while: whatever they kept
    // is freed (the sanitizer build reports a leak at exit otherwise).
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
  }

  void FailureIsShownAndLeavesNoFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cutShort");
    QTest::newRow("missing folder") << "missing/lab.pdf" << false;
    QTest::newRow("a folder's name") << "folder" << false;
    QTest::newRow("unknown format") << "lab.docx" << false;
    QTest::newRow("PDF cut short by the size limit") << "existing.pdf" << true;
    QTest::newRow("ODT cut short by the size limit") << "existing.odt" << true;
  }
  void FailureIsShownAndLeavesNoFile() {
    QFETCH(QString, name);
    QFETCH(bool, cutShort);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    for (const char* existing : {"existing.pdf", "existing.odt"}) {
      QFile file(dir.filePath(QString::fromUtf8(existing)));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("kept");
    }
    const QStringList before = Entries(dir);
    ReportingForm f;
    f.Solve(QStringLiteral("0,5"));
    f.nextFileName = dir.filePath(name);

    // Writes beyond 4 KiB fail with EFBIG, as on a full disk; the signal that would end the
    // process instead is ignored for the while.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    if (cutShort) {
      rlimit small = saved;
      small.rlim_cur = 4096;
      setrlimit(RLIMIT_FSIZE, &small);
    }
    f.form.Report->SaveAsked();
    const bool ended = f.SaveEnds();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    QVERIFY(ended);

    QCOMPARE(f.shown->presenter.errors.size(), 1);
    QVERIFY2(f.shown->presenter.errors.front().contains(dir.filePath(name)),
             qPrintable(f.shown->presenter.errors.front()));
    QCOMPARE(Entries(dir), before);
    QVERIFY(QDir(dir.filePath(QStringLiteral("folder"))).isEmpty());
    for (const char* existing : {"existing.pdf", "existing.odt"}) {
      QFile file(dir.filePath(QString::fromUtf8(existing)));
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), QByteArray("kept"));
    }
  }
};

QTEST_MAIN(LabReportTest)
#include "lab_report_test.moc"
