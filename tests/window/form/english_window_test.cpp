// The window under an English desktop (run with LANG=en_US.UTF-8 LANGUAGE=en on a laptop's
// 1366×768 screen), started as the program starts it: the captions are English and drawn
// whole, a solve typed as a user types it fills the report box with "Root 1 = …" lines, and
// no text on the screen holds a Russian letter, in the window, the chart's menu,
// «Подробности» and «Обозначения».
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "form_fixture.h"
#include "regional/translation.h"
#include "window/chart/chart_view.h"
#include "window/explain/details_window.h"
#include "window/explain/marker_key.h"
#include "window/explain/root_explainer.h"
#include "window/form/entry_field.h"
#include "window/form/equation_label.h"
#include "window/form/qt_translations.h"

namespace {

bool HasCyrillic(const QString& text) {
  static const QRegularExpression russian(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  return text.contains(russian);
}

// The columns of `image` inside `place` that hold a pixel darker than the background: the
// first and the last, or {-1, -1} when none does. The captions are black or blue, both dark
// beside the light button face.
std::pair<int, int> InkColumns(const QImage& image, const QRect& place) {
  int first = -1, last = -1;
  for (int x = place.left(); x <= place.right(); ++x) {
    for (int y = place.top(); y <= place.bottom(); ++y) {
      if (qGray(image.pixel(x, y)) < 128) {
        first = first < 0 ? x : first;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

// Every text a person reads in `widget` and the widgets inside it that are shown: captions,
// titles, tooltips, fields, tables with their headers, combo boxes, the chart's legend.
QStringList ShownTexts(QWidget* top) {
  QStringList texts;
  QList<QWidget*> widgets = top->findChildren<QWidget*>();
  widgets.prepend(top);
  for (QWidget* w : widgets) {
    if (!w->isVisibleTo(top) && w != top)
      continue;
    texts << w->windowTitle() << w->toolTip();
    if (auto* label = qobject_cast<QLabel*>(w))
      texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      texts << button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
      texts << edit->text() << edit->placeholderText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
      texts << memo->toPlainText() << memo->placeholderText();
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
      const QAbstractItemModel* model = view->model();
      for (int c = 0; c < model->columnCount(); ++c)
        texts << model->headerData(c, Qt::Horizontal).toString();
      for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
          texts << model->index(r, c).data().toString()
                << model->index(r, c).data(Qt::ToolTipRole).toString();
        }
      }
    }
    if (auto* chart = qobject_cast<QChartView*>(w)) {
      for (QAbstractSeries* series : chart->chart()->series())
        texts << series->name();
    }
    if (auto* menu = qobject_cast<QMenu*>(w)) {
      for (QAction* action : menu->actions())
        texts << action->text() << action->toolTip();
    }
  }
  texts.removeAll(QString());
  return texts;
}

QStringList Russian(const QStringList& texts) {
  QStringList found;
  for (const QString& text : texts) {
    if (HasCyrillic(text))
      found << text;
  }
  return found;
}

QAction* ActionNamed(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    if (action->text() == text)
      return action;
  }
  return nullptr;
}

QMenu* OpenChartMenu(rootscan::TForm1& form) {
  QTest::mouseClick(form.Chart1->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(300, 100));
  QMenu* menu = nullptr;
  if (!QTest::qWaitFor(
          [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }))
    return nullptr;
  return menu;
}

// Types the default input's fields anew, as a user does, and presses Enter through them.
void TypeSolve(rootscan::TForm1& form) {
  const QStringList fields = {"4", "7", "0.01", "0.0001", "0.1"};
  QList<rootscan::EntryField*> edits = {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5};
  edits[0]->setFocus();
  for (int i = 0; i < edits.size(); ++i) {
    QTest::keyClick(edits[i], Qt::Key_A, Qt::ControlModifier);
    TypeKey(Qt::Key_Backspace);
    TypeText(fields[i]);
    TypeKey(Qt::Key_Return);
  }
  TypeKey(Qt::Key_Return);  // on «Solve»
}

}  // namespace

class EnglishWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QString::fromStdString(rootscan::TextLanguage()), QStringLiteral("en"));
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
  }

  // Each caption is the English one, it fits the place the layout gives it on the screen,
  // and the grabbed window shows it drawn whole: its ink spans the text's width, beside no
  // other control.
  void CaptionsAreEnglishAndWhole() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const struct {
      QWidget* widget;
      QString text;
    } captions[] = {
        {form.Label1, QStringLiteral("Interval")},
        {form.Label2, QStringLiteral("Search step")},
        {form.Label3, QStringLiteral("Tolerance")},
        {form.Label4, QStringLiteral("Table step")},
        {form.Label5, QStringLiteral("Roots of the equation:")},
        {form.Label6, QStringLiteral("Equation: e^x/x^3-sin^3(x)-2=0")},
        {form.Button1, QStringLiteral("Solve")},
    };
    QWidget* client = form.Label1->parentWidget();
    const QImage screen = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect seen = QRect(QPoint(), form.viewport()->size());
    for (const auto& [widget, text] : captions) {
      const QString shownText = qobject_cast<QLabel*>(widget)
                                    ? qobject_cast<QLabel*>(widget)->text()
                                    : qobject_cast<QAbstractButton*>(widget)->text();
      QCOMPARE(shownText, text);
      const QRect place = widget->geometry();
      QVERIFY2(seen.contains(place), qPrintable(text));
      const int width = QFontMetrics(widget->font()).horizontalAdvance(text);
      QVERIFY2(
          width <= widget->contentsRect().width(),
          qPrintable(QStringLiteral("%1: %2 px in %3").arg(text).arg(width).arg(place.width())));
      // No other control lies over the letters (the tails below the line may pass beneath a
      // field, as the layout has them).
      const QFontMetrics metrics(widget->font());
      const int baseline = place.top() + (place.height() - metrics.height()) / 2 + metrics.ascent();
      const QRect letters(place.left(), baseline - metrics.capHeight(), width, metrics.capHeight());
      for (QWidget* other : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != widget && other->isVisible())
          QVERIFY2(!other->geometry().intersects(letters),
                   qPrintable(text + QStringLiteral(" under ") + other->objectName()));
      }
      if (widget == form.Button1)
        continue;  // drawn by the style, centred on its face: the width above says it fits
      // Above the line only: below it the fields' frames begin.
      const QRect line(place.left(), baseline - metrics.ascent(), place.width(), metrics.ascent());
      const auto [first, last] = InkColumns(screen, line);
      const QRect ink = QFontMetrics(widget->font()).tightBoundingRect(text);
      QVERIFY2(first >= place.left() && last - first + 1 >= ink.width() - 3 &&
                   last - first + 1 <= ink.width() + 3,
               qPrintable(QStringLiteral("%1: ink over %2..%3, the text is %4 px")
                              .arg(text)
                              .arg(first)
                              .arg(last)
                              .arg(ink.width())));
    }
  }

  // A solve typed from the keyboard: the report box lists English lines with the numbers in
  // the locale's form, each on a line of its own within the box, and nothing in the window
  // or the chart's menu reads Russian.
  void SolveShowsEnglishReport() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QVERIFY(shown->Active());
    TypeSolve(form);
    QCOMPARE(form.Memo1->toPlainText(),
             QStringLiteral("Root 1 = 4.5952970\nRoot 2 = 5.1605590\nRoot 3 = 6.1320010\n"));
    const QFontMetrics metrics(form.Memo1->font());
    for (QTextBlock block = form.Memo1->document()->begin(); block.isValid();
         block = block.next()) {
      if (block.text().isEmpty())
        continue;
      QCOMPARE(block.layout()->lineCount(), 1);
      QVERIFY(metrics.horizontalAdvance(block.text()) <= form.Memo1->viewport()->width());
    }
    QVERIFY2(Russian(ShownTexts(&form)).isEmpty(),
             qPrintable(Russian(ShownTexts(&form)).join('\n')));

    QMenu* menu = OpenChartMenu(form);
    QVERIFY(menu != nullptr);
    QVERIFY2(Russian(ShownTexts(menu)).isEmpty(), qPrintable(Russian(ShownTexts(menu)).join('\n')));
    QVERIFY(ActionNamed(menu, QStringLiteral("Save chart…")) != nullptr);
    QVERIFY(ActionNamed(menu, QStringLiteral("Details")) != nullptr);
    // Every entry is drawn whole within the menu, which lies on the screen.
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(menu->geometry()));
    for (QAction* action : menu->actions()) {
      if (action->isSeparator())
        continue;
      QString text = action->text();
      text.remove(QLatin1Char('&'));
      QVERIFY2(
          QFontMetrics(menu->font()).horizontalAdvance(text) < menu->actionGeometry(action).width(),
          qPrintable(text));
    }
    menu->close();
  }

  // «Подробности» and «Обозначения» after a solve: English throughout, on the screen whole.
  void DetailsAndKeyAreEnglish() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QVERIFY(shown->Active());
    TypeSolve(form);
    for (const QString& entry : {QStringLiteral("Details"), QStringLiteral("Chart key")}) {
      QMenu* menu = OpenChartMenu(form);
      QVERIFY(menu != nullptr);
      QAction* action = ActionNamed(menu, entry);
      QVERIFY2(action != nullptr, qPrintable(entry));
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                        menu->actionGeometry(action).center());
    }
    QWidget* details = form.Explainer->Details();
    auto* key = form.findChild<rootscan::MarkerKey*>();
    QVERIFY(details != nullptr && key != nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget* window : std::initializer_list<QWidget*>{details, key}) {
      QVERIFY(QTest::qWaitForWindowExposed(window));
      QVERIFY2(screen.contains(window->frameGeometry()), qPrintable(window->windowTitle()));
      // Each caption is drawn whole in its label and button: its text's width fits.
      for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty())
          continue;
        QTextDocument rendered;
        rendered.setDefaultFont(label->font());
        rendered.setHtml(label->text());
        QVERIFY2(rendered.idealWidth() - 2 * rendered.documentMargin() <=
                     label->contentsRect().width() + 1,
                 qPrintable(label->text()));
      }
      for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isVisible())
          QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) < button->width(),
                   qPrintable(button->text()));
      }
    }
    QCOMPARE(details->windowTitle(), QStringLiteral("Details"));
    QCOMPARE(key->windowTitle(), QStringLiteral("Chart key"));
    for (QWidget* window : std::initializer_list<QWidget*>{details, key}) {
      QVERIFY2(Russian(ShownTexts(window)).isEmpty(),
               qPrintable(Russian(ShownTexts(window)).join('\n')));
    }
  }
};

// As the program starts: the language from the environment, then the window's catalogue.
int main(int argc, char** argv) {
  rootscan::UseUserLanguageForTexts();
  QApplication application(argc, argv);
  rootscan::InstallQtTranslations(application);
  EnglishWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "english_window_test.moc"
