// Writing files through Qt's own file dialog, as a user does: the dialog opens wide enough
// that the size, type and date of the files beside are read whole, and a bare name typed
// into it gets its type's suffix, for the chart's picture and for the iteration table's
// CSV alike.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeView>

#include "form_fixture.h"
#include "window/chart/chart_view.h"
#include "window/explain/details_window.h"
#include "window/explain/methods_panel.h"
#include "window/explain/root_explainer.h"
#include "window/form/qt_translations.h"

namespace {

// Runs the test in a folder of its own, where the dialog opens.
class InFolder {
 public:
  InFolder() : saved_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
  ~InFolder() { QDir::setCurrent(saved_); }
  QString Path(const QString& name) const { return folder_.filePath(name); }

 private:
  QTemporaryDir folder_;
  QString saved_;
};

// Once a file dialog is open (its own event loop runs the queued call), hands it to
// `answer`, which ends it as a user would.
void WhenTheDialogOpens(std::function<void(QFileDialog*)> answer) {
  QTimer::singleShot(0, [answer = std::move(answer)] {
    QFileDialog* dialog = nullptr;
    if (QTest::qWaitFor([&] {
          return (dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
        }))
      answer(dialog);
  });
}

// Types `name` into the dialog's name field and presses Enter.
void TypeName(QFileDialog* dialog, const QString& name) {
  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  for (const QChar c : name)
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
  QTest::keyClick(edit, Qt::Key_Return);
  // A dialog that did not take the name fails the test instead of waiting for ever.
  QTimer::singleShot(5000, dialog, [dialog] { dialog->reject(); });
}

void ChooseFromTheChartsMenu(rootscan::TForm1& form, const QString& text) {
  QTest::mouseClick(form.Chart1->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(300, 100));
  QMenu* menu = nullptr;
  if (!QTest::qWaitFor(
          [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }))
    return;
  for (QAction* action : menu->actions()) {
    if (action->text() == text) {
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                        menu->actionGeometry(action).center());
      return;
    }
  }
}

}  // namespace

class SaveDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
    // The dialog's texts in Russian, as the program has them: longer than the English.
    QVERIFY(rootscan::InstallQtTranslations(*qApp));
    // Qt's dialog keeps its columns' widths in Qt's settings, this test's own: without
    // them it opens as it does the first time, with widths made for English texts.
    const QString settings = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(settings.endsWith(QStringLiteral("save_dialog_settings")));
    QFile::remove(settings + QStringLiteral("/QtProject.conf"));
  }

  // A picture of some hundred KiB beside: its size, type and date each fit their column,
  // and so do the columns' titles.
  void DialogShowsItsColumnsWhole() {
    InFolder folder;
    QImage noise(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
      for (int x = 0; x < noise.width(); ++x)
        noise.setPixel(x, y, QRandomGenerator::global()->generate());
    QVERIFY(noise.save(folder.Path(QStringLiteral("график.png"))));

    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QStringList cut;
    QRect dialogPlace;
    int columns = 0;
    WhenTheDialogOpens([&](QFileDialog* dialog) {
      dialog->setDirectory(folder.Path({}));  // the user goes where the picture lies
      auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
      QAbstractItemModel* model = files->model();
      // The folder is read in the background.
      if (!QTest::qWaitFor([&] { return model->rowCount(files->rootIndex()) > 0; }))
        cut << QStringLiteral("no files listed");
      QTest::qWait(100);
      dialogPlace = dialog->frameGeometry();
      const QFontMetrics metrics(files->font());
      const QFontMetrics titles(files->header()->font());
      for (int column = 0; column < model->columnCount(files->rootIndex()); ++column) {
        if (files->isColumnHidden(column))
          continue;
        ++columns;
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        if (titles.horizontalAdvance(title) + 8 > files->header()->sectionSize(column))
          cut << title;
        for (int row = 0; row < model->rowCount(files->rootIndex()); ++row) {
          const QModelIndex cell = model->index(row, column, files->rootIndex());
          const QString text = cell.data().toString();
          const int room =
              files->visualRect(cell).width() - (column == 0 ? files->iconSize().width() + 8 : 0);
          if (metrics.horizontalAdvance(text) + 6 > room)
            cut << text;
        }
      }
      TypeName(dialog, QStringLiteral("рисунок"));
    });
    ChooseFromTheChartsMenu(form, QStringLiteral("Сохранить график…"));
    QVERIFY(columns >= 4);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    QVERIFY2(form.screen()->availableGeometry().contains(dialogPlace),
             qPrintable(QStringLiteral("%1 wide").arg(dialogPlace.width())));
    // The bare name got the picture's suffix.
    QImage written;
    QVERIFY(written.load(folder.Path(QStringLiteral("рисунок.png")), "PNG"));
    QVERIFY(!QFile::exists(folder.Path(QStringLiteral("рисунок"))));
  }

  void IterationTableGetsTheCsvSuffix() {
    InFolder folder;
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    form.Explainer->OpenDetails(0);
    rootscan::MethodsPanel* panel = form.Explainer->Details()->Methods();
    QTableWidget* methods = panel->MethodsTable();
    QTest::mouseClick(methods->viewport(), Qt::LeftButton, Qt::NoModifier,
                      methods->visualItemRect(methods->item(3, 0)).center());  // chords
    QVERIFY(panel->Selected() != nullptr);
    // The dialog opens where the last one was left; the user goes to the folder first.
    WhenTheDialogOpens([&](QFileDialog* dialog) {
      dialog->setDirectory(folder.Path({}));
      TypeName(dialog, QStringLiteral("шаги"));
    });
    QTest::mouseClick(panel->SaveButton(), Qt::LeftButton);
    QFile saved(folder.Path(QStringLiteral("шаги.csv")));
    QVERIFY2(saved.open(QIODevice::ReadOnly),
             qPrintable(QDir(folder.Path({})).entryList().join(' ')));
    QCOMPARE(QString::fromUtf8(saved.readAll()), panel->Csv());
    QVERIFY(!QFile::exists(folder.Path(QStringLiteral("шаги"))));
  }
};

QTEST_MAIN(SaveDialogTest)
#include "save_dialog_test.moc"
