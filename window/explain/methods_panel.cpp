/*
 * Shows a table of methods above the iterations of the selected one, and announces the step to
 * draw through StepShown. Selecting a method fills the lower table and goes to its first step;
 * from there clicks, buttons and arrow keys move through the rows. A row of the upper table is an
 * index into reports_, so the two must keep the same order. Rows and steps of the lower table
 * differ by RowOfStart, and code that mixes them must convert. The report pointers sent out point
 * into reports_ and last until the next Show.
 */
#include "window/explain/methods_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "solver/solve_tables.h"
#include "solver/texts/method_texts.h"
#include "window/chart/save_file_dialog.h"
#include "window/explain/iteration_csv.h"
#include "window/explain/verdict_look.h"

namespace rootscan {

namespace {

QStringList Texts(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts)
    list << QString::fromStdString(text);
  return list;
}

// Undecided conditions leave the switch and share the grey below it.
QColor ConditionsColour(ConditionsVerdict verdict) {
  switch (verdict) {
    case ConditionsVerdict::kProven:
      return QColor(0, 140, 60);
    case ConditionsVerdict::kFailed:
      return QColor(210, 0, 0);
    case ConditionsVerdict::kUndecided:
      break;
  }
  return QColor(110, 110, 110);
}

// Whole rows, one at a time: this is why the first selected item is enough to tell the selected
// row.
QTableWidget* MakeTable(QWidget* parent, const std::vector<std::string>& header) {
  auto* table = new QTableWidget(parent);
  table->setColumnCount(static_cast<int>(header.size()));
  table->setHorizontalHeaderLabels(Texts(header));
  table->verticalHeader()->setVisible(false);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  return table;
}

// The table owns its items, and setItem deletes the one it replaces, so refilling needs no
// clearing.
void SetRows(QTableWidget* table, const TextTable& cells) {
  table->setRowCount(static_cast<int>(cells.rows.size()));
  for (std::size_t row = 0; row < cells.rows.size(); ++row) {
    for (std::size_t column = 0; column < cells.rows[row].size(); ++column)
      table->setItem(static_cast<int>(row), static_cast<int>(column),
                     new QTableWidgetItem(QString::fromStdString(cells.rows[row][column])));
  }
}

}  // namespace

// The headers come from tables built of empty data, so the columns are in place before the first
// Show, and SetRows sets only rows.
MethodsPanel::MethodsPanel(QWidget* parent)
    : QWidget(parent),
      methods_(MakeTable(this, rootscan::MethodsTable({}, ',').header)),
      iterations_(MakeTable(this, rootscan::IterationTable({}, ',').header)),
      back_(new QPushButton(QCoreApplication::translate("MethodsPanel", "Шаг назад"), this)),
      forward_(new QPushButton(QCoreApplication::translate("MethodsPanel", "Шаг вперёд"), this)),
      copy_(new QPushButton(QCoreApplication::translate("MethodsPanel", "Копировать"), this)),
      save_(new QPushButton(QCoreApplication::translate("MethodsPanel", "Сохранить CSV…"), this)) {
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addStretch();
  buttons->addWidget(copy_);
  buttons->addWidget(save_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The two tables share the room as the user drags it; the buttons stay in sight below.
  auto* tables = new QSplitter(Qt::Vertical, this);
  tables->addWidget(methods_);
  tables->addWidget(iterations_);
  tables->setChildrenCollapsible(false);
  tables->setSizes({240, 200});
  layout->addWidget(tables, 1);
  layout->addLayout(buttons);
  // The tables would use the left and right keys to move between cells, so the panel has to see
  // them first.
  methods_->installEventFilter(this);
  iterations_->installEventFilter(this);

  // The iterations must be filled before GoTo, which selects one of their rows. A method without
  // steps, or no method, goes to step 0.
  connect(methods_, &QTableWidget::itemSelectionChanged, this, [this] {
    FillIterations();
    GoTo(Selected() != nullptr && !Selected()->run.steps.empty() ? 1 : 0);
  });
  connect(iterations_, &QTableWidget::itemSelectionChanged, this,
          [this] { emit StepShown(Selected(), CurrentStep()); });
  connect(forward_, &QPushButton::clicked, this, &MethodsPanel::StepForward);
  connect(back_, &QPushButton::clicked, this, &MethodsPanel::StepBack);
  connect(copy_, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(Csv()); });
  connect(save_, &QPushButton::clicked, this, [this] {
    const QString filter = QStringLiteral("CSV (*.csv)");
    QString path = AskSaveFileName(
        this, QCoreApplication::translate("MethodsPanel", "Сохранить таблицу"), filter);
    if (path.isEmpty())
      return;
    path = WithDefaultSuffix(path, DefaultSuffix(filter));  // as the chart's pictures get .png
    if (const QString failure = SaveCsv(path); !failure.isEmpty())
      QMessageBox::warning(this, QCoreApplication::translate("MethodsPanel", "Сохранить таблицу"),
                           failure);
  });
}

// Replaces all reports and leaves no method selected. The methods table stays silent throughout,
// because its handler would look up an old row in the new reports. What the handler would have
// done is therefore done here: the iterations are emptied, and a null report tells listeners to
// let go of pointers into the old list.
void MethodsPanel::Show(std::vector<MethodReport> reports, char separator) {
  reports_ = std::move(reports);
  separator_ = separator;
  const QSignalBlocker quiet(methods_);
  methods_->clearSelection();
  SetRows(methods_, rootscan::MethodsTable(reports_, separator));
  for (std::size_t m = 0; m < reports_.size(); ++m) {
    const MethodReport& r = reports_[m];
    const auto row = static_cast<int>(m);
    methods_->item(row, kMethodsVerdictColumn)->setForeground(VerdictColour(r.verdict.verdict));
    // The mark in a colour of its own and larger, so it reads at a glance; the tooltip says
    // which condition failed or what was proven.
    QTableWidgetItem* conditions = methods_->item(row, kMethodsConditionsColumn);
    conditions->setForeground(ConditionsColour(r.conditions.verdict));
    conditions->setTextAlignment(Qt::AlignCenter);
    QFont mark = methods_->font();
    mark.setBold(true);
    mark.setPointSizeF(mark.pointSizeF() * 1.3);
    conditions->setFont(mark);
    conditions->setToolTip(
        QString::fromStdString(ConditionsDescription(r.run.method, r.conditions, separator)));
  }
  // Comes after the fonts are set, so that the widths allow for the larger marks.
  methods_->resizeColumnsToContents();
  FillIterations();
  emit StepShown(nullptr, 0);
}

// Selecting the row sets off the same handler as a click, so the iterations and the picture
// follow. A method not among the reports leaves the selection as it is.
void MethodsPanel::SelectMethod(MethodId method) {
  for (std::size_t m = 0; m < reports_.size(); ++m) {
    if (reports_[m].run.method == method)
      methods_->selectRow(static_cast<int>(m));
  }
}

const MethodReport* MethodsPanel::Selected() const {
  const QList<QTableWidgetItem*> selected = methods_->selectedItems();
  if (selected.isEmpty())
    return nullptr;
  return &reports_.at(static_cast<std::size_t>(selected.front()->row()));
}

// The row of x_0: 1 when a second starting point stands above it, otherwise 0. Step k is in row k
// + RowOfStart(), so the secants' step 2 is in row 3.
int MethodsPanel::RowOfStart() const {
  const MethodReport* report = Selected();
  return report != nullptr && report->run.beforeStart ? 1 : 0;
}

int MethodsPanel::CurrentStep() const {
  // The secants' other starting point, above x_0, shows the picture of x_0.
  return std::max(0, CurrentRow() - RowOfStart());
}

// Signals are held back so that no step is announced from a half-filled table; the callers
// announce one afterwards. A report without a starting point leaves the table empty.
void MethodsPanel::FillIterations() {
  const QSignalBlocker quiet(iterations_);
  iterations_->clearSelection();
  const MethodReport* report = Selected();
  if (report == nullptr || !report->run.start) {
    iterations_->setRowCount(0);
    return;
  }
  SetRows(iterations_, rootscan::IterationTable(*report, separator_));
  iterations_->resizeColumnsToContents();
}

void MethodsPanel::GoTo(int step) {
  GoToRow(step + RowOfStart());
}

void MethodsPanel::GoToRow(int row) {
  // With no rows the method is still announced, at step 0, so that the steps of the one before do
  // not stay in the picture.
  if (iterations_->rowCount() == 0) {
    emit StepShown(Selected(), 0);
    return;
  }
  // Clamped, so stepping past either end stays on the end row.
  iterations_->selectRow(std::clamp(row, 0, iterations_->rowCount() - 1));
  iterations_->scrollToItem(iterations_->selectedItems().front());
  // Sent even when the row was already selected, where the table itself signals nothing. When the
  // selection does change, listeners get the same step twice and have to bear it.
  emit StepShown(Selected(), CurrentStep());
}

// Without a selection the row of x_0 counts as current, so a step forward leads to step 1.
int MethodsPanel::CurrentRow() const {
  const QList<QTableWidgetItem*> selected = iterations_->selectedItems();
  return selected.isEmpty() ? RowOfStart() : selected.front()->row();
}

void MethodsPanel::StepForward() {
  GoToRow(CurrentRow() + 1);
}

void MethodsPanel::StepBack() {
  GoToRow(CurrentRow() - 1);
}

// Goes back to the report instead of reading the cells, so separator_ has no effect on the CSV.
QString MethodsPanel::Csv() const {
  const MethodReport* report = Selected();
  return report != nullptr ? IterationTableCsv(*report) : QString();
}

// Follows SaveIterationTableCsv: an empty string means success, so a missing selection has to
// return a text.
QString MethodsPanel::SaveCsv(const QString& path) const {
  const MethodReport* report = Selected();
  if (report == nullptr)
    return QCoreApplication::translate("MethodsPanel", "Метод не выбран");
  return SaveIterationTableCsv(*report, path);
}

// Left and right step through the iterations from either table, and returning true keeps the table
// from also moving its cell. Other keys pass on, so up and down still change the row.
bool MethodsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == methods_ || watched == iterations_)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Right) {
      StepForward();
      return true;
    }
    if (key == Qt::Key_Left) {
      StepBack();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace rootscan
