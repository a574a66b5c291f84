#include "window/check/table_check_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTextBlock>
#include <QVBoxLayout>

#include "window/chart/save_file_dialog.h"
#include "window/check/check_status_look.h"
#include "window/check/checked_rows_model.h"
#include "window/explain/root_explainer.h"

namespace rootscan {

namespace {

// Room for a table of a dozen rows and its reasons side by side with their numbers.
constexpr QSize kPreferredSize(820, 640);
constexpr int kTextHeight = 200, kRowsHeight = 320;
// Rows measured for their wrapped verdicts: far more than a student's table has, and few
// enough to measure in a moment. A longer table shows each verdict on one line, whole in its
// tooltip.
constexpr int kWrappedRows = 500;
// A student's table is a few kilobytes; a file far beyond that is not one.
constexpr qint64 kLargestFile = 4 << 20;

const QColor kMistakeColour(200, 0, 0);

}  // namespace

TableCheckWindow::TableCheckWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      text_(new QPlainTextEdit),
      method_(new QComboBox),
      open_(new QPushButton(QCoreApplication::translate("TableCheckWindow", "Открыть…"))),
      check_(new QPushButton(QCoreApplication::translate("TableCheckWindow", "Проверить"))),
      copy_(new QPushButton(QCoreApplication::translate("TableCheckWindow", "Копировать"))),
      rows_(new QTableView),
      model_(new CheckedRowsModel(this)),
      subject_(new QLabel),
      summary_(new QLabel) {
  setWindowTitle(QCoreApplication::translate("TableCheckWindow", "Проверка таблицы"));
  setObjectName(QStringLiteral("TableCheck"));
  askOpenFileName = [this] {
    return AskOpenFileName(this, QCoreApplication::translate("TableCheckWindow", "Открыть таблицу"),
                           QCoreApplication::translate(
                               "TableCheckWindow", "Таблица (*.txt *.csv *.tsv);;Все файлы (*)"));
  };

  // Columns of digits line up in a fixed font, as the student wrote them.
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setPlaceholderText(QCoreApplication::translate(
      "TableCheckWindow",
      "Вставьте таблицу ученика (Ctrl+V) или откройте файл: строка на итерацию, "
      "n и x, для деления пополам и хорд n, a, b и x"));
  for (const MethodId method : kAllMethods)
    method_->addItem(ShownMethodName(method), static_cast<int>(method));
  rows_->setModel(model_);
  rows_->verticalHeader()->setVisible(false);
  rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A selected row would hide its tint; «Копировать» copies the whole check.
  rows_->setSelectionMode(QAbstractItemView::NoSelection);
  subject_->setWordWrap(true);
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  check_->setDefault(true);
  copy_->setEnabled(false);

  auto* source = new QHBoxLayout;
  source->addWidget(
      new QLabel(QCoreApplication::translate("TableCheckWindow", "Таблица ученика:")));
  source->addStretch(1);
  source->addWidget(open_);
  auto* choice = new QHBoxLayout;
  choice->addWidget(new QLabel(QStringLiteral("%1:").arg(RefinementMethodTitle())));
  choice->addWidget(method_);
  choice->addStretch(1);
  choice->addWidget(check_);
  auto* input = new QWidget;
  auto* inputLayout = new QVBoxLayout(input);
  inputLayout->setContentsMargins(0, 0, 0, 0);
  inputLayout->addLayout(source);
  inputLayout->addWidget(text_, 1);
  inputLayout->addLayout(choice);
  auto* result = new QWidget;
  auto* resultLayout = new QVBoxLayout(result);
  resultLayout->setContentsMargins(0, 0, 0, 0);
  resultLayout->addWidget(subject_);
  resultLayout->addWidget(rows_, 1);
  resultLayout->addWidget(summary_);
  auto* parts = new QSplitter(Qt::Vertical);
  parts->addWidget(input);
  parts->addWidget(result);
  parts->setChildrenCollapsible(false);
  parts->setSizes({kTextHeight, kRowsHeight});
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(copy_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(parts, 1);
  layout->addLayout(buttons);
  resize(kPreferredSize);

  connect(open_, &QPushButton::clicked, this, [this] {
    const QString path = askOpenFileName();
    if (path.isEmpty())
      return;
    if (const QString failure = OpenFile(path); !failure.isEmpty() && showError)
      showError(failure);
  });
  connect(check_, &QPushButton::clicked, this,
          [this] { emit CheckAsked(text_->toPlainText(), Method()); });
  connect(copy_, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(copied_); });
  // A narrower or wider window wraps the verdicts anew.
  connect(rows_->horizontalHeader(), &QHeaderView::sectionResized, this,
          &TableCheckWindow::FitRows);
  // A check shown beside a table or a method it was not made for would mislead.
  connect(text_, &QPlainTextEdit::textChanged, this, &TableCheckWindow::Clear);
  connect(method_, &QComboBox::currentIndexChanged, this, &TableCheckWindow::Clear);
}

MethodId TableCheckWindow::Method() const {
  return static_cast<MethodId>(method_->currentData().toInt());
}

void TableCheckWindow::SelectMethod(MethodId method) {
  method_->setCurrentIndex(method_->findData(static_cast<int>(method)));
}

void TableCheckWindow::Clear() {
  model_->Clear();
  subject_->clear();
  summary_->clear();
  summary_->setStyleSheet(QString());
  text_->setExtraSelections({});
  copied_.clear();
  copy_->setEnabled(false);
}

void TableCheckWindow::ShowWorking() {
  Clear();
  check_->setEnabled(false);
  subject_->setText(QCoreApplication::translate("TableCheckWindow", "Идёт проверка…"));
}

void TableCheckWindow::ShowNothing() {
  Clear();
  check_->setEnabled(true);
}

void TableCheckWindow::ShowCheck(const ShownCheck& check) {
  Clear();
  check_->setEnabled(true);
  subject_->setText(check.subject);
  model_->Show(check.rows, check.statuses);
  // The numbers as wide as they are written; the verdicts take the rest, on more lines
  // where they need them.
  QHeaderView* columns = rows_->horizontalHeader();
  const int columnCount = model_->columnCount();
  for (int column = 0; column + 1 < columnCount; ++column)
    columns->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  if (columnCount > 0)
    columns->setSectionResizeMode(columnCount - 1, QHeaderView::Stretch);
  FitRows();
  // No cell framed as current: every row reads alike but for its tint.
  rows_->setCurrentIndex({});
  QStringList end;
  for (const std::string& line : check.endLines)
    end << QString::fromStdString(line);
  summary_->setText(end.join(QLatin1Char('\n')));
  copied_ = QString::fromStdString(check.copied);
  copy_->setEnabled(true);
}

void TableCheckWindow::FitRows() {
  const bool wrapped = model_->rowCount() <= kWrappedRows;
  rows_->setWordWrap(wrapped);
  rows_->setTextElideMode(wrapped ? Qt::ElideNone : Qt::ElideRight);
  if (wrapped)
    rows_->resizeRowsToContents();
}

void TableCheckWindow::ShowMistake(int line, const QString& message) {
  Clear();
  check_->setEnabled(true);
  summary_->setText(message);
  summary_->setStyleSheet(QStringLiteral("color: %1").arg(kMistakeColour.name()));
  MarkLine(line);
}

void TableCheckWindow::MarkLine(int line) {
  const QTextBlock block = text_->document()->findBlockByNumber(line - 1);
  if (!block.isValid())
    return;
  QTextEdit::ExtraSelection mark;
  mark.cursor = QTextCursor(block);
  mark.format.setBackground(RowStatusTint(RowStatus::kOff));
  mark.format.setProperty(QTextFormat::FullWidthSelection, true);
  text_->setExtraSelections({mark});
  // Where the teacher edits next.
  text_->setTextCursor(QTextCursor(block));
  text_->centerCursor();
}

QString TableCheckWindow::OpenFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return QCoreApplication::translate("TableCheckWindow", "Не удалось открыть «%1»: %2")
        .arg(path, file.errorString());
  if (file.size() > kLargestFile)
    return QCoreApplication::translate("TableCheckWindow",
                                       "«%1» слишком велик для таблицы итераций")
        .arg(path);
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    return QCoreApplication::translate("TableCheckWindow", "Не удалось прочитать «%1»: %2")
        .arg(path, file.errorString());
  text_->setPlainText(QString::fromUtf8(bytes));
  return {};
}

}  // namespace rootscan
