// What the window shows around its controls: each entry field whole, its lower border
// drawn; «Решить» with its focus frame once the Enter chain has brought the focus to it;
// and the method in force, named on the window with a tooltip that says what it is.
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

#include "form_fixture.h"
#include "solver/methods/method_id.h"
#include "window/explain/root_explainer.h"
#include "window/form/entry_field.h"

namespace {

// The client area as it is drawn, every control in its stacking order.
QImage Client(rootscan::TForm1& form) {
  QCoreApplication::processEvents();
  return form.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int Lightness(const QColor& c) {
  return (c.red() + c.green() + c.blue()) / 3;
}

}  // namespace

class FormLookTest : public QObject {
  Q_OBJECT

 private slots:
  // The lowest row of each field is its border: darker than the button face behind the
  // field all along, not the chart's background laid over it.
  void FieldsShowTheirLowerBorder_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"})
      QTest::newRow(name) << name;
  }
  void FieldsShowTheirLowerBorder() {
    QFETCH(QString, name);
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    auto* field = shown->form.findChild<rootscan::EntryField*>(name);
    QVERIFY(field != nullptr);
    const QImage client = Client(shown->form);
    const QRect place = field->geometry();
    const int face = Lightness(shown->form.widget()->palette().color(QPalette::Button));
    int border = 0;
    const int from = place.left() + 3, to = place.right() - 3;
    for (int x = from; x <= to; ++x)
      border += Lightness(client.pixelColor(x, place.bottom())) < face - 30 ? 1 : 0;
    QVERIFY2(border == to - from + 1,
             qPrintable(QStringLiteral("%1 of %2 border pixels").arg(border).arg(to - from + 1)));
  }

  // Five Enters from Edit1 bring the focus to «Решить», as Tab would: its focus frame is
  // drawn, so the user sees that the next Enter solves.
  void EnterChainShowsTheFocusFrameOnButton1() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    QPushButton* button = shown->form.Button1;
    const QImage unfocused = button->grab().toImage();
    for (int n = 0; n < 5; ++n)
      TypeKey(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), button);
    const QImage focused = button->grab().toImage();
    QCOMPARE(focused.size(), unfocused.size());
    // The frame runs round the caption: the changed pixels stand along every side.
    int changedRows = 0, changedColumns = 0;
    for (int y = 0; y < focused.height(); ++y) {
      for (int x = 0; x < focused.width(); ++x) {
        if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
          ++changedRows;
          break;
        }
      }
    }
    for (int x = 0; x < focused.width(); ++x) {
      for (int y = 0; y < focused.height(); ++y) {
        if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
          ++changedColumns;
          break;
        }
      }
    }
    QVERIFY2(
        changedRows > focused.height() / 2 && changedColumns > focused.width() / 2,
        qPrintable(
            QStringLiteral("%1 rows, %2 columns changed").arg(changedRows).arg(changedColumns)));
  }

  // The method in force is named under the buttons, follows the choice in the report box's
  // menu, and tells in its tooltip what it is and where it is chosen.
  void MethodInForceIsShown() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    auto* caption = form.findChild<QLabel*>(QStringLiteral("MethodCaption"));
    QVERIFY(caption != nullptr);
    QVERIFY(caption->isVisible());
    QCOMPARE(caption->text(), QStringLiteral("Метод уточнения: секущих (от X и B)"));
    // Within the client area and clear of every control of the layout.
    QVERIFY(form.widget()->rect().contains(caption->geometry()));
    for (const char* name : {"Button1", "BitBtn1", "Memo1", "Chart1", "Label5", "Label6"}) {
      const QWidget* control = form.widget()->findChild<QWidget*>(QLatin1String(name));
      QVERIFY(control != nullptr);
      QVERIFY2(!control->geometry().intersects(caption->geometry()), name);
    }
    QVERIFY(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->width());

    form.Explainer->SetMethod(rootscan::MethodId::kIteration);
    QCOMPARE(caption->text(), QStringLiteral("Метод уточнения: простой итерации"));

    const QPoint at = caption->rect().center();
    QHelpEvent hover(QEvent::ToolTip, at, caption->mapToGlobal(at));
    QApplication::sendEvent(caption, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(QStringLiteral("уточняются корни")) &&
                 QToolTip::text().contains(QStringLiteral("«Метод уточнения»")),
             qPrintable(QToolTip::text()));
  }
};

QTEST_MAIN(FormLookTest)
#include "form_look_test.moc"
