#include "window/explain/methods_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "solver/methods/method_texts.h"
#include "window/chart/save_file_dialog.h"
#include "window/explain/iteration_csv.h"
#include "window/explain/verdict_look.h"

namespace rootscan {

namespace {

QString Value(Extended x, char separator) {
  return QString::fromStdString(NumberToFixedText(x, 15, 12, separator));
}

QString Short(Extended x, char separator) {
  return QString::asprintf("%.2Le", x).replace(QLatin1Char('.'), QLatin1Char(separator));
}

const QString kNone = QStringLiteral("—");

constexpr int kVerdictColumn = 5;
constexpr int kConditionsColumn = 6;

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

// ✓ proven, ✗ failed, ? undecided, each in a colour of its own so the mark reads at a glance.
QString ConditionsMark(ConditionsVerdict verdict) {
  switch (verdict) {
    case ConditionsVerdict::kProven:
      return QStringLiteral("✓");
    case ConditionsVerdict::kFailed:
      return QStringLiteral("✗");
    case ConditionsVerdict::kUndecided:
      break;
  }
  return QStringLiteral("?");
}

QTableWidget* MakeTable(QWidget* parent, const QStringList& header) {
  auto* table = new QTableWidget(parent);
  table->setColumnCount(static_cast<int>(header.size()));
  table->setHorizontalHeaderLabels(header);
  table->verticalHeader()->setVisible(false);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  return table;
}

void SetRow(QTableWidget* table, int row, const QStringList& cells) {
  for (int column = 0; column < cells.size(); ++column)
    table->setItem(row, column, new QTableWidgetItem(cells[column]));
}

}  // namespace

MethodsPanel::MethodsPanel(QWidget* parent)
    : QWidget(parent),
      methods_(MakeTable(
          this, {QStringLiteral("Метод"), QStringLiteral("Итераций"), QStringLiteral("Вычислений"),
                 QStringLiteral("Значение"), QStringLiteral("До корня"), QStringLiteral("Вердикт"),
                 QStringLiteral("Условия"), QStringLiteral("Порядок"), QStringLiteral("C")})),
      iterations_(MakeTable(this, {QStringLiteral("n"), QStringLiteral("xₙ"),
                                   QStringLiteral("f(xₙ)"), QStringLiteral("|xₙ − xₙ₋₁|"),
                                   QStringLiteral("Погрешность"), QStringLiteral("Оценка")})),
      back_(new QPushButton(QStringLiteral("Шаг назад"), this)),
      forward_(new QPushButton(QStringLiteral("Шаг вперёд"), this)),
      copy_(new QPushButton(QStringLiteral("Копировать"), this)),
      save_(new QPushButton(QStringLiteral("Сохранить CSV…"), this)) {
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
  methods_->installEventFilter(this);
  iterations_->installEventFilter(this);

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
    QString path = AskSaveFileName(this, QStringLiteral("Сохранить таблицу"), filter);
    if (path.isEmpty())
      return;
    path = WithDefaultSuffix(path, DefaultSuffix(filter));  // as the chart's pictures get .png
    if (const QString failure = SaveCsv(path); !failure.isEmpty())
      QMessageBox::warning(this, QStringLiteral("Сохранить таблицу"), failure);
  });
}

void MethodsPanel::Show(std::vector<MethodReport> reports, char separator) {
  reports_ = std::move(reports);
  separator_ = separator;
  const QSignalBlocker quiet(methods_);
  methods_->clearSelection();
  methods_->setRowCount(static_cast<int>(reports_.size()));
  for (std::size_t m = 0; m < reports_.size(); ++m) {
    const MethodReport& r = reports_[m];
    QString evaluations = QString::number(r.run.evaluations);
    if (r.run.derivativeEvaluations > 0)
      evaluations += QStringLiteral("/%1").arg(r.run.derivativeEvaluations);
    const auto row = static_cast<int>(m);
    SetRow(methods_, row,
           {QString::fromUtf8(MethodRussianName(r.run.method)), QString::number(r.run.iterations),
            evaluations, r.run.value ? Value(*r.run.value, separator) : kNone,
            r.verdict.distance ? Short(*r.verdict.distance, separator) : kNone,
            VerdictWords(r.verdict.verdict), ConditionsMark(r.conditions.verdict),
            QString::fromStdString(OrderText(r, separator, kNone.toStdString())),
            QString::fromStdString(RateText(r, separator, kNone.toStdString()))});
    methods_->item(row, kVerdictColumn)->setForeground(VerdictColour(r.verdict.verdict));
    QTableWidgetItem* conditions = methods_->item(row, kConditionsColumn);
    conditions->setForeground(ConditionsColour(r.conditions.verdict));
    conditions->setTextAlignment(Qt::AlignCenter);
    QFont mark = methods_->font();
    mark.setBold(true);
    mark.setPointSizeF(mark.pointSizeF() * 1.3);
    conditions->setFont(mark);
    conditions->setToolTip(
        QString::fromStdString(ConditionsDescription(r.run.method, r.conditions, separator)));
  }
  methods_->resizeColumnsToContents();
  FillIterations();
  emit StepShown(nullptr, 0);
}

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

int MethodsPanel::CurrentStep() const {
  const QList<QTableWidgetItem*> selected = iterations_->selectedItems();
  return selected.isEmpty() ? 0 : selected.front()->row();
}

void MethodsPanel::FillIterations() {
  const QSignalBlocker quiet(iterations_);
  iterations_->clearSelection();
  const MethodReport* report = Selected();
  if (report == nullptr || !report->run.start) {
    iterations_->setRowCount(0);
    return;
  }
  const MethodRun& run = report->run;
  const auto error = [&](std::size_t n) {
    return n < report->errors.size() ? Short(report->errors[n], separator_) : kNone;
  };
  const auto bound = [&](std::size_t n) {
    return n < report->bounds.size() && report->bounds[n] ? Short(*report->bounds[n], separator_)
                                                          : kNone;
  };
  iterations_->setRowCount(static_cast<int>(run.steps.size()) + 1);
  SetRow(iterations_, 0,
         {QStringLiteral("0"), Value(run.start->x, separator_), Short(run.start->fx, separator_),
          kNone, error(0), bound(0)});
  for (const MethodStep& step : run.steps) {
    const auto n = static_cast<std::size_t>(step.n);
    SetRow(iterations_, step.n,
           {QString::number(step.n), Value(step.x, separator_),
            step.fx ? Short(*step.fx, separator_) : kNone, Short(step.step, separator_), error(n),
            bound(n)});
  }
  iterations_->resizeColumnsToContents();
}

void MethodsPanel::GoTo(int step) {
  if (iterations_->rowCount() == 0) {
    emit StepShown(Selected(), 0);
    return;
  }
  iterations_->selectRow(std::clamp(step, 0, iterations_->rowCount() - 1));
  iterations_->scrollToItem(iterations_->item(CurrentStep(), 0));
  emit StepShown(Selected(), CurrentStep());
}

void MethodsPanel::StepForward() {
  GoTo(CurrentStep() + 1);
}

void MethodsPanel::StepBack() {
  GoTo(CurrentStep() - 1);
}

QString MethodsPanel::Csv() const {
  const MethodReport* report = Selected();
  return report != nullptr ? IterationTableCsv(*report) : QString();
}

QString MethodsPanel::SaveCsv(const QString& path) const {
  const MethodReport* report = Selected();
  if (report == nullptr)
    return QStringLiteral("Метод не выбран");
  return SaveIterationTableCsv(*report, path);
}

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
