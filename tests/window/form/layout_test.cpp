// The window as it first shows: its components' places, sizes, texts and fonts, the
// chart's settings, the start-up state, the tab order and the scrolling client area.
#include <QAbstractButton>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "form_fixture.h"
#include "regional/locale_decimal_separator.h"
#include "window/chart/line_series.h"
#include "window/form/entry_field.h"
#include "window/form/equation_label.h"
#include "window/form/push_buttons.h"

// Compares a freshly shown window with literal expected values, first as data held by its widgets
// and then, for label colours and stacking, as what is drawn or hit at a point. The checks run on
// a window of their own from ShowForm(), so nothing one of them types, resizes or scrolls reaches
// the next. The table-driven checks take their rows from the slot of the same name ending in
// _data, which Qt Test runs first. Where focus or typing matters, Active() has to succeed before
// anything else, because keys go to whatever widget holds the application's focus.
class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // The expected field texts, such as "0,01", are written with a comma, and the form writes its
  // defaults with the locale's separator. A failure here makes Qt Test skip the remaining tests,
  // so a wrong locale shows as one clear message instead of many text mismatches.
  void initTestCase() {
    QVERIFY2(rootscan::LocaleDecimalSeparator() == ',',
             "the tests need the ru_RU.UTF-8 locale (scripts/setup.sh generates it)");
  }

  // The name is the object name used for the lookup, and the place is x, y, width and height
  // within the parent. What the text means depends on the kind of widget: a caption, a field's or
  // memo's contents, or the chart's title. The pixel height belongs to the font that draws that
  // text.
  void Components_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelHeight");
    QTest::newRow("Label1") << "Label1" << QRect(16, 8, 137, 37) << "Интервал" << 32;
    QTest::newRow("Label2") << "Label2" << QRect(192, 8, 159, 37) << "Шаг поиска" << 32;
    QTest::newRow("Label3") << "Label3" << QRect(392, 8, 182, 37) << "Погрешность" << 32;
    QTest::newRow("Label4") << "Label4" << QRect(608, 8, 175, 37) << "Шаг таблицы" << 32;
    QTest::newRow("Label5") << "Label5" << QRect(512, 368, 210, 29) << "Корни уравнения:" << 24;
    QTest::newRow("Label6") << "Label6" << QRect(8, 360, 470, 29)
                            << "Исходное уравнение: e^x/x^3-sin^3(x)-2=0" << 24;
    QTest::newRow("Edit1") << "Edit1" << QRect(24, 40, 49, 37) << "4" << 24;
    QTest::newRow("Edit2") << "Edit2" << QRect(96, 40, 49, 37) << "7" << 24;
    QTest::newRow("Edit3") << "Edit3" << QRect(232, 40, 73, 37) << "0,01" << 24;
    QTest::newRow("Edit4") << "Edit4" << QRect(424, 40, 121, 37) << "0,0001" << 24;
    QTest::newRow("Edit5") << "Edit5" << QRect(656, 40, 73, 37) << "0,1" << 24;
    QTest::newRow("Chart1") << "Chart1" << QRect(16, 72, 777, 281) << "TChart" << 11;
    QTest::newRow("Button1") << "Button1" << QRect(24, 416, 169, 81) << "Решить" << 35;
    QTest::newRow("Memo1") << "Memo1" << QRect(456, 400, 329, 121) << "" << 16;
    // The ampersand marks the keyboard mnemonic; text() returns it along with the caption, so the
    // expected value keeps it.
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(248, 416, 169, 81) << "&Close" << 32;
  }
  // Labels and entry fields have sizes that depend on the font, so they get looser size checks and
  // return early. The other kinds must match the stated rectangle exactly.
  void Components() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(int, pixelHeight);
    auto shown = ShowForm();
    auto* widget = shown->form.findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);

    if (auto* label = qobject_cast<QLabel*>(widget)) {
      // Labels size themselves to their text: the stated size, or more where the face
      // standing in for the designed one is wider; never clipped.
      QCOMPARE(label->pos(), place.topLeft());
      // Together with the upper limit below, this lets Label1, stated as 137 wide, be 137 to 167
      // wide.
      QVERIFY(label->width() >= place.width() && label->height() >= place.height());
      QVERIFY(label->width() >= label->sizeHint().width());
      QVERIFY(label->width() <= place.width() + 30);  // near the designed extent
      QCOMPARE(label->text(), text);
      QCOMPARE(label->font().pixelSize(), pixelHeight);
      return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      // A field's height follows its font (the stated one is the designed face's).
      QCOMPARE(edit->geometry(),
               QRect(place.topLeft(), QSize(place.width(), edit->sizeHint().height())));
      QCOMPARE(edit->text(), text);
      QCOMPARE(edit->font().pixelSize(), pixelHeight);
      return;
    }
    QCOMPARE(widget->geometry(), place);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      QCOMPARE(button->text(), text);
      QCOMPARE(button->font().pixelSize(), pixelHeight);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
      QCOMPARE(memo->toPlainText(), text);
      QCOMPARE(memo->font().pixelSize(), pixelHeight);
    } else if (auto* chart = qobject_cast<QChartView*>(widget)) {
      QCOMPARE(chart->chart()->title(), text);
      QCOMPARE(chart->chart()->titleFont().pixelSize(), pixelHeight);
    } else {
      // A row naming some other kind of widget fails here, rather than passing with only its
      // geometry compared.
      QFAIL("unexpected kind of component");
    }
  }

  void WindowAndColours() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(form.pos(), QPoint(160, 178));
    QCOMPARE(form.Label6->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Compared with the window's own text colour, not a fixed black: these labels must have no
    // colour of their own, whatever the palette is.
    for (QLabel* label : {form.Label1, form.Label2, form.Label3, form.Label4, form.Label5})
      QCOMPARE(label->palette().color(QPalette::WindowText),
               form.palette().color(QPalette::WindowText));
    QVERIFY(!form.BitBtn1->icon().isNull());
    QCOMPARE(form.BitBtn1->iconSize(), QSize(18, 18));
    QCOMPARE(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(form.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(form.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!form.Memo1->isReadOnly());
  }

  // What is drawn, not the palette: the text's own pixels (the ink, far from the
  // background) are told apart by colour. Label6's are blue; the other captions' black.
  void LabelsDrawTheirTextInTheirColour_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("blue");
    QTest::newRow("Label6") << "Label6" << true;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"})
      QTest::newRow(name) << name << false;
  }

  void LabelsDrawTheirTextInTheirColour() {
    QFETCH(QString, name);
    QFETCH(bool, blue);
    auto shown = ShowForm();
    auto* label = shown->form.findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    const QImage picture = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int blueInk = 0;
    int blackInk = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QColor pixel = picture.pixelColor(x, y);
        // Ink is counted only when it is nearly pure, so the blended pixels at glyph edges fall
        // into neither count. Pure blue (0, 0, 255) gives 255 and counts as blue; a half blend
        // with a light grey, say (120, 120, 247), gives 127 and is too bright for black, so it is
        // ignored.
        if (pixel.blue() - std::max(pixel.red(), pixel.green()) > 150)
          ++blueInk;
        else if (std::max({pixel.red(), pixel.green(), pixel.blue()}) < 80)
          ++blackInk;
      }
    }
    // A caption's glyphs cover some hundreds of pixels at this size.
    QVERIFY2((blue ? blueInk : blackInk) > 100,
             qPrintable(QStringLiteral("blue %1, black %2").arg(blueInk).arg(blackInk)));
    // One pixel of the other ink is enough to fail.
    QCOMPARE(blue ? blackInk : blueInk, 0);
  }

  // Where a field reaches into the chart's top margin, the field lies on top, whole; below
  // it the chart is at the top again.
  void FieldsLieOverTheChartsMargin() {
    // Edit1 and Edit5 are the leftmost and rightmost fields, so both ends of the row are probed.
    auto shown = ShowForm();
    QWidget* client = shown->form.widget();
    for (QWidget* field :
         {static_cast<QWidget*>(shown->form.Edit1), static_cast<QWidget*>(shown->form.Edit5)}) {
      const QRect place = field->geometry();
      // A field's real height follows its font, so the overlap is checked first. With the stated
      // height of 37, a field at y 40 ends at row 76, while the chart starts at 72.
      QVERIFY(place.bottom() >= shown->form.Chart1->y());  // they do overlap
      // childAt() gives the topmost widget at the point, here in the middle of the field's last
      // row, so a chart stacked above the field would be returned instead.
      QCOMPARE(client->childAt(QPoint(place.center().x(), place.bottom())), field);
      QWidget* below = client->childAt(QPoint(place.center().x(), place.bottom() + 2));
      // childAt() goes down to the innermost child, so over the chart it may return the view's
      // viewport instead of Chart1 itself.
      QVERIFY(below == shown->form.Chart1 || shown->form.Chart1->isAncestorOf(below));
    }
  }

  void ChartSettings() {
    auto shown = ShowForm();
    QChart* chart = shown->form.Chart1->chart();
    QCOMPARE(chart->title(), QStringLiteral("TChart"));
    QCOMPARE(chart->titleBrush().color(), QColor(0, 0, 255));
    QVERIFY(!chart->isPlotAreaBackgroundVisible());
    QCOMPARE(chart->series().size(), 1);
    auto* line = qobject_cast<QLineSeries*>(chart->series().front());
    QVERIFY(line != nullptr);
    QCOMPARE(line->name(), QStringLiteral("Функция f(x)"));
    QCOMPARE(line->pen().color(), QColor(255, 0, 0));
    QVERIFY(!line->pointsVisible());
    QVERIFY(!line->pointLabelsVisible());
    QCOMPARE(line->count(), 0);
    // The form's own Series1 must be as empty as the Qt series that draws it.
    QCOMPARE(shown->form.Series1->Points().Count(), 0u);

    QLegend* legend = chart->legend();
    QVERIFY(legend->isVisible());
    QCOMPARE(legend->font().pixelSize(), 19);
    QCOMPARE(legend->labelColor(), QColor(Qt::black));
    QCOMPARE(legend->brush().color(), QColor(Qt::white));
    const QList<QLegendMarker*> markers = legend->markers();
    QCOMPARE(markers.size(), 1);
    QCOMPARE(markers.front()->label(), QStringLiteral("Функция f(x)"));
    QCOMPARE(markers.front()->brush().color(), QColor(255, 0, 0));
    // Below the plotting area, which leaves it room.
    QVERIFY(legend->geometry().top() >= chart->plotArea().bottom());
    // Heights grow downwards, so this keeps the legend from being cut off at the view's lower
    // edge.
    QVERIFY(legend->geometry().bottom() <= shown->form.Chart1->height());

    QCOMPARE(chart->axes(Qt::Horizontal).size(), 1);
    QCOMPARE(chart->axes(Qt::Vertical).size(), 1);
    QCOMPARE(chart->axes(Qt::Horizontal).front()->alignment(), Qt::AlignBottom);
    QCOMPARE(chart->axes(Qt::Vertical).front()->alignment(), Qt::AlignLeft);
    QCOMPARE(shown->form.Chart1->focusPolicy(), Qt::ClickFocus);  // never by Tab
  }

  void StartsEmptyWithTheFocusInEdit1() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    QCOMPARE(shown->form.Memo1->toPlainText(), QString());
    QCOMPARE(QApplication::focusWidget(), shown->form.Edit1);
    // With the initial text selected, the first character typed replaces it.
    QCOMPARE(shown->form.Edit1->selectedText(), QStringLiteral("4"));
  }

  // The ring has eight stops and each row lists nine visits from Edit1, so the eighth returns to
  // Edit1 and the ninth proves that the order wraps round. Passing Memo1 also shows that Tab
  // leaves the memo; a plain text edit by default takes Tab as a character.
  void TabOrder_data() {
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("visits");
    QTest::newRow("Tab") << false << QStringList{"Edit2", "Edit3",   "Edit4", "Edit5", "Button1",
                                                 "Memo1", "BitBtn1", "Edit1", "Edit2"};
    QTest::newRow("Shift+Tab") << true
                               << QStringList{"BitBtn1", "Memo1", "Button1", "Edit5",  "Edit4",
                                              "Edit3",   "Edit2", "Edit1",   "BitBtn1"};
  }
  void TabOrder() {
    QFETCH(bool, backwards);
    QFETCH(QStringList, visits);
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    QStringList visited;
    // Each key goes to the widget the previous one reached, so a single wrong step shifts the
    // visits after it.
    for (qsizetype i = 0; i < visits.size(); ++i) {
      if (backwards)
        TypeKey(Qt::Key_Backtab, Qt::ShiftModifier);
      else
        TypeKey(Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, visits);
  }

  // A field reached from the keyboard selects its whole text.
  void TabSelectsTheFieldsText() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    TypeKey(Qt::Key_Tab);
    TypeKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), shown->form.Edit3);
    QCOMPARE(shown->form.Edit3->selectedText(), QStringLiteral("0,01"));
  }

  void ScrollsWhenSmallerAndShowsBackgroundWhenLarger() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    // Relative to the client area, not the window, so neither scrolling nor resizing may change
    // it.
    const QRect memoPlace = form.Memo1->geometry();

    form.resize(400, 300);
    // Lets the pending resize and layout events run before sizes and scroll bars are read.
    QCoreApplication::processEvents();
    QCOMPARE(form.size(), QSize(400, 300));
    QVERIFY(form.horizontalScrollBar()->isVisible());
    QVERIFY(form.verticalScrollBar()->isVisible());
    QCOMPARE(form.Memo1->geometry(), memoPlace);
    form.horizontalScrollBar()->setValue(form.horizontalScrollBar()->maximum());
    form.verticalScrollBar()->setValue(form.verticalScrollBar()->maximum());
    // Scrolled fully to the end, the memo's last pixel, (784, 520) in the client area, must be
    // within reach; mapTo() takes the scroll offset into account.
    QVERIFY(form.viewport()->rect().contains(
        form.Memo1->mapTo(form.viewport(), form.Memo1->rect().bottomRight())));

    form.resize(1100, 800);
    QCoreApplication::processEvents();
    QCOMPARE(form.size(), QSize(1100, 800));
    QVERIFY(!form.horizontalScrollBar()->isVisible());
    QVERIFY(!form.verticalScrollBar()->isVisible());
    QCOMPARE(form.Memo1->geometry(), memoPlace);
    // The window was scrolled to its end just before, so this also shows that growing it brings
    // the client area back to the top left corner, not centred.
    QCOMPARE(form.widget()->pos(), QPoint(0, 0));
    QVERIFY(form.widget()->width() < 1100 && form.widget()->height() < 800);
  }

  // The window shows every control: the client area holds them all.
  void ClientAreaShowsEveryControl() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    const QRect visible = shown->form.viewport()->rect();
    // Only direct children, since their geometry is relative to the client area; deeper widgets,
    // such as a view's viewport, count from their own parent. Unscrolled, these coordinates match
    // the viewport's, so the chart alone, 777 wide from x 16, needs a viewport at least 793 wide.
    for (QWidget* child :
         shown->form.widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      QVERIFY2(visible.contains(child->geometry()),
               qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside %6x%7")
                              .arg(child->objectName())
                              .arg(child->x())
                              .arg(child->y())
                              .arg(child->width())
                              .arg(child->height())
                              .arg(visible.width())
                              .arg(visible.height())));
    QVERIFY(!shown->form.horizontalScrollBar()->isVisible());
    QVERIFY(!shown->form.verticalScrollBar()->isVisible());
  }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
