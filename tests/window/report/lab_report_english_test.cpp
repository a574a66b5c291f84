// «Сохранить отчёт…» for a reader whose desktop is English, started as the program starts:
// the command in the chart's and the report box's menus, the save dialog's caption and
// filter, the error box of a name that is no report's, and the report itself (its title in
// the viewer's title bar too) with the error that ended a solve.
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <regex>

#include "../form/form_fixture.h"
#include "regional/translation.h"
#include "tests/window/report/report_tools.h"
#include "window/chart/chart_view.h"
#include "window/explain/root_explainer.h"
#include "window/form/entry_field.h"
#include "window/form/qt_translations.h"
#include "window/report/lab_report.h"

namespace {

QAction* Find(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text)
      return action;
  }
  return nullptr;
}

struct EnglishForm {
  std::unique_ptr<ShownForm> shown = ShowForm();
  rootscan::TForm1& form = shown->form;
  QString nextFileName;
  QStringList questions;  // caption and filter of each
  int savesEnded = 0;

  EnglishForm() {
    form.Chart1->askSaveFileName = [this](const QString& caption, const QString& filter) {
      questions << caption << filter;
      return nextFileName;
    };
    QObject::connect(form.Report, &rootscan::LabReport::SaveEnded, [this] { ++savesEnded; });
  }
  // The fields with the point of the English locale.
  void Solve(const QStringList& fields) {
    rootscan::EntryField* entries[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5};
    for (int n = 0; n < 5; ++n)
      entries[n]->setText(fields[n]);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::qWait(50);
  }
  [[nodiscard]] bool SaveEnds(int count) {
    return QTest::qWaitFor([&] { return savesEnded == count; }, 60000);
  }
};

}  // namespace

class LabReportInEnglish : public QObject {
  Q_OBJECT

 private slots:
  void CommandAndQuestionsInEnglish() {
    EnglishForm f;
    QVERIFY(f.shown->Active());
    f.Solve({"4", "7", "0.5", "0.0001", "0.1"});
    const std::unique_ptr<QMenu> chartMenu(f.form.Chart1->MakeContextMenu());
    QAction* inChart = Find(*chartMenu, QStringLiteral("Save report…"));
    QVERIFY(inChart != nullptr);
    QVERIFY(inChart->isEnabled());
    const std::unique_ptr<QMenu> boxMenu = f.form.Explainer->ReportMenu();
    QVERIFY(Find(*boxMenu, QStringLiteral("Save report…")) != nullptr);

    QTemporaryDir dir;
    f.nextFileName = dir.filePath(QStringLiteral("lab.txt"));
    QTest::keyClick(&f.form, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(f.SaveEnds(1));
    QCOMPARE(f.questions,
             (QStringList{QStringLiteral("Save report"), QStringLiteral("Report (*.pdf *.odt)")}));
    QCOMPARE(f.shown->presenter.errors.size(), 1);
    QVERIFY2(f.shown->presenter.errors.front().contains(
                 QStringLiteral("a report is written only as PDF (.pdf) or ODT (.odt)")),
             qPrintable(f.shown->presenter.errors.front()));

    f.nextFileName = dir.filePath(QStringLiteral("lab.pdf"));
    QTest::keyClick(&f.form, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(f.SaveEnds(2));
    const std::string pdf = f.nextFileName.toStdString();
    const std::string info =
        rootscan::RunProcess("/usr/bin/pdfinfo", {pdf}, rootscan::kToolEnvironment).out;
    QVERIFY2(std::regex_search(info, std::regex(R"(Title:\s+Report on solving an equation\n)")),
             info.c_str());
    const std::string page = rootscan::PdfText(pdf, 1, 1);
    QVERIFY2(page.starts_with("Report on solving an equation\n"), page.c_str());
    QVERIFY2(rootscan::HasLineWith(page, {"Search step", "0.5"}), page.c_str());
  }

  // The report of a solve that a fault ended says so in English, with the error box's text.
  void FaultIsToldInEnglish() {
    EnglishForm f;
    QVERIFY(f.shown->Active());
    f.Solve({"-1", "1", "0.5", "0.0001", "0.5"});
    QCOMPARE(f.shown->presenter.errors.size(), 1);
    const QString error = f.shown->presenter.errors.front();
    QTemporaryDir dir;
    f.nextFileName = dir.filePath(QStringLiteral("fault.pdf"));
    QTest::keyClick(&f.form, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(f.SaveEnds(1));
    const std::string text = std::regex_replace(rootscan::PdfText(f.nextFileName.toStdString()),
                                                std::regex(R"(\s+)"), " ");
    const std::string told = "The solve was ended by an error: " + error.toStdString();
    QVERIFY2(text.find(told) != std::string::npos, text.c_str());
  }
};

// As the program starts: the language from the environment, then the catalogues.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  rootscan::UseUserLanguageForTexts();
  rootscan::InstallQtTranslations(application);
  LabReportInEnglish test;
  return QTest::qExec(&test, argc, argv);
}

#include "lab_report_english_test.moc"
