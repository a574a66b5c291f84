// The window's layout: every component with its place, size, text and font, in the
// layout's order, which is also the stacking order (a later control lies on top, but for
// the fields over the chart's margin; the labels lie beneath all the others). Places and sizes are
// pixels in the client area.
#include <QChartView>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>

#include "window/chart/chart_layout.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"
#include "window/form/entry_field.h"
#include "window/form/equation_label.h"
#include "window/form/push_buttons.h"
#include "window/form/unit1.h"
#include "window/form/window_fonts.h"

namespace rootscan {

namespace {

// The window's place on the screen and the size of its client area: the outer size
// 819 x 569 less a frame of 4 pixels on each side and a caption bar of 26.
constexpr QPoint kWindowPlace(160, 178);
constexpr QSize kClientSize(811, 535);

const QColor kBlue(0, 0, 255);

// A label sizes itself to its text; the stated size is that text's size in the designed
// face, so it is kept unless the face standing in needs more room.
QLabel* MakeLabel(QWidget* client, const char* name, const QString& text, QRect place,
                  int pixelHeight) {
  auto* label = new QLabel(text, client);
  label->setObjectName(QLatin1String(name));
  label->setFont(SansSerifFont(pixelHeight));
  label->setGeometry(QRect(place.topLeft(), place.size().expandedTo(label->sizeHint())));
  return label;
}

// A field's height follows its font, as an edit field's automatic size does: the text's
// line and the frame around it; the stated height is that of the designed face.
EntryField* MakeEdit(QWidget* client, const char* name, const QString& text, QRect place) {
  auto* edit = new EntryField(client);
  edit->setObjectName(QLatin1String(name));
  edit->setFont(SansSerifFont(24));
  edit->setText(text);
  place.setHeight(edit->sizeHint().height());
  edit->setGeometry(place);
  return edit;
}

}  // namespace

void TForm1::LoadLayout() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Form1"));
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  // The background beyond the controls is the button face, like the client area's.
  viewport()->setBackgroundRole(QPalette::Button);
  viewport()->setAutoFillBackground(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* client = new QWidget;
  client->setBackgroundRole(QPalette::Button);
  client->setAutoFillBackground(true);
  const QColor buttonFace = client->palette().color(QPalette::Button);

  Label1 = MakeLabel(client, "Label1", QCoreApplication::translate("MainWindow", "Интервал"),
                     {16, 8, 137, 37}, 32);
  Label2 = MakeLabel(client, "Label2", QCoreApplication::translate("MainWindow", "Шаг поиска"),
                     {192, 8, 159, 37}, 32);
  Label3 = MakeLabel(client, "Label3", QCoreApplication::translate("MainWindow", "Погрешность"),
                     {392, 8, 182, 37}, 32);
  Label4 = MakeLabel(client, "Label4", QCoreApplication::translate("MainWindow", "Шаг таблицы"),
                     {608, 8, 175, 37}, 32);
  Label5 =
      MakeLabel(client, "Label5", QCoreApplication::translate("MainWindow", "Корни уравнения:"),
                {512, 368, 210, 29}, 24);
  // The equation's label has room for the built-in text, whatever equation it shows; a
  // longer equation is shortened in it (EquationLabel).
  Label6 = new EquationLabel(
      QCoreApplication::translate("MainWindow", "Исходное уравнение: "),
      QString::fromUtf8(kBuiltInEquationText.data(), kBuiltInEquationText.size()), client);
  Label6->setObjectName(QStringLiteral("Label6"));
  Label6->setFont(SansSerifFont(24));
  Label6->setGeometry(QRect(QPoint(8, 360), QSize(470, 29).expandedTo(Label6->sizeHint())));
  // On the button-face client a label's text takes the button-text role, not the window
  // text's: the role is named so that the blue reaches the drawn text.
  Label6->setForegroundRole(QPalette::WindowText);
  QPalette blueText = Label6->palette();
  blueText.setColor(QPalette::WindowText, kBlue);
  Label6->setPalette(blueText);

  // The step fields' defaults are written with the separator in force, so that they are
  // numbers to the solve action under every locale.
  const QString separator = QString(QLatin1Char(decimalSeparator_));
  Edit1 = MakeEdit(client, "Edit1", QStringLiteral("4"), {24, 40, 49, 37});
  Edit2 = MakeEdit(client, "Edit2", QStringLiteral("7"), {96, 40, 49, 37});
  Edit3 = MakeEdit(client, "Edit3", QStringLiteral("0") + separator + QStringLiteral("01"),
                   {232, 40, 73, 37});
  Edit4 = MakeEdit(client, "Edit4", QStringLiteral("0") + separator + QStringLiteral("0001"),
                   {424, 40, 121, 37});
  Edit5 = MakeEdit(client, "Edit5", QStringLiteral("0") + separator + QStringLiteral("1"),
                   {656, 40, 73, 37});

  Chart1 = new ChartView(client);
  Chart1->setObjectName(QStringLiteral("Chart1"));
  Chart1->setGeometry(16, 72, 777, 281);
  Series1 = LayOutChart(*Chart1, buttonFace);
  Series1->setObjectName(QStringLiteral("Series1"));
  Series1->SetLabelSeparators(QLatin1Char(decimalSeparator_), locale().groupSeparator());
  // The fields reach a few pixels into the chart's top margin, where it draws nothing: they
  // lie over it there, or their lower border and the tails of their digits and commas
  // would be cut off.
  for (QWidget* field : {Edit1, Edit2, Edit3, Edit4, Edit5})
    field->raise();
  // A file that cannot be written is an error like any other: the error box tells why.
  Chart1->showError = [this](const QString& reason) { messages_.ShowError(reason); };

  Button1 = new QPushButton(QCoreApplication::translate("MainWindow", "Решить"), client);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setFont(SansSerifFont(35));
  Button1->setGeometry(24, 416, 169, 81);

  Memo1 = new QPlainTextEdit(QStringLiteral("Memo1"), client);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setFont(SansSerifFont(16));
  Memo1->setGeometry(456, 400, 329, 121);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setTabChangesFocus(true);

  // The close kind: its English caption with C as access key, and a close picture.
  BitBtn1 = new AccessKeyButton(QIcon(QStringLiteral(":/rootscan/pictures/close.png")),
                                QStringLiteral("&Close"), client);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setFont(SansSerifFont(32));
  BitBtn1->setIconSize(QSize(18, 18));
  BitBtn1->setGeometry(248, 416, 169, 81);

  // Tab order; the chart has a place in it but takes no focus.
  QWidget::setTabOrder(Edit1, Edit2);
  QWidget::setTabOrder(Edit2, Edit3);
  QWidget::setTabOrder(Edit3, Edit4);
  QWidget::setTabOrder(Edit4, Edit5);
  QWidget::setTabOrder(Edit5, Button1);
  QWidget::setTabOrder(Button1, Memo1);
  QWidget::setTabOrder(Memo1, BitBtn1);

  // Scroll bars appear when the window is smaller than the controls' extent.
  const QRect extent = client->childrenRect();
  client->setFixedSize(extent.right() + 1, extent.bottom() + 1);
  setWidget(client);

  move(kWindowPlace);
  resize(kClientSize);
}

}  // namespace rootscan
