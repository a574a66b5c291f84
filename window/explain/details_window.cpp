#include "window/explain/details_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "solver/certification_texts.h"
#include "solver/solve_tables.h"
#include "window/explain/cancellation_text.h"
#include "window/explain/methods_panel.h"
#include "window/explain/verdict_look.h"

namespace rootscan {

namespace {

QString Number(Extended x, char separator) {
  return QString::fromStdString(NumberToFixedText(x, 7, 7, separator));
}

}  // namespace

DetailsWindow::DetailsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      table_(new QTableWidget(this)),
      notes_(new QLabel(this)),
      methods_(new MethodsPanel(this)) {
  setWindowTitle(QStringLiteral("Подробности"));
  setObjectName(QStringLiteral("Details"));
  QStringList header;
  for (const std::string& name : LinesTable({}, ',').header)
    header << QString::fromStdString(name);
  table_->setColumnCount(static_cast<int>(header.size()));
  table_->setHorizontalHeaderLabels(header);
  table_->verticalHeader()->setVisible(false);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  notes_->setWordWrap(true);
  notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(notes_);
  layout->addWidget(methods_, 2);
  resize(760, 640);
  connect(table_, &QTableWidget::itemSelectionChanged, this, [this] {
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    emit RecordSelected(selected.isEmpty() ? -1 : selected.front()->row());
  });
}

void DetailsWindow::Show(const SolveExplanation& e, char separator) {
  const QSignalBlocker quiet(table_);
  table_->clearSelection();
  table_->setRowCount(static_cast<int>(e.records.size()));
  const TextTable lines = LinesTable(e, separator);
  for (std::size_t n = 0; n < lines.rows.size(); ++n) {
    for (std::size_t column = 0; column < lines.header.size(); ++column) {
      auto* item = new QTableWidgetItem(QString::fromStdString(lines.rows[n][column]));
      if (column == kLinesVerdictColumn)
        item->setForeground(VerdictColour(e.verdicts.records[n].verdict));
      table_->setItem(static_cast<int>(n), static_cast<int>(column), item);
    }
  }
  table_->resizeColumnsToContents();

  QStringList notes;
  if (const QString cancelled = CancellationText(e, separator); !cancelled.isEmpty())
    notes << cancelled;
  // Lines that stopped short of a multiple root: the verdict's column cannot say why.
  for (std::size_t n = 0; n < e.records.size(); ++n) {
    if (const auto& stoppedShort = e.verdicts.records[n].stoppedShort) {
      notes << QStringLiteral("Строка %1: %2")
                   .arg(e.records[n].index)
                   .arg(QString::fromStdString(
                       StoppedShortText(e.records[n], *stoppedShort, e.certification, separator)));
    }
  }
  for (const MissedRoot& m : e.verdicts.missed) {
    const CertifiedRoot& root = e.certification.roots[m.root];
    const std::string shared = MissReasonText(m, e.records, e.verdicts, e.certification, separator);
    notes << QStringLiteral("Пропущен корень %1: %2")
                 .arg(QString::fromStdString(CertifiedRootText(root, separator)),
                      !shared.empty() ? QString::fromStdString(shared)
                      : m.reason == MissReason::kWentElsewhere
                          ? QStringLiteral("на отрезке смены знака, но секущие ушли к другому "
                                           "значению")
                          : QStringLiteral("между двумя точками поиска с одним знаком f"));
  }
  for (const Enclosure& existence : e.certification.existence)
    notes << QString::fromStdString(ExistenceText(existence, separator));
  for (const Enclosure& region : e.certification.undecided)
    notes << QStringLiteral("Не удалось доказать, есть ли корни на [%1; %2]")
                 .arg(Number(region.low, separator), Number(region.high, separator));
  if (e.coverage)
    notes << QStringLiteral("Доказано корней на [%1; %2]: %3")
                 .arg(Number(e.coverage->start, separator), Number(e.certifiedUpTo, separator))
                 .arg(e.certification.roots.size());
  notes_->setText(notes.join(QLatin1Char('\n')));
}

void DetailsWindow::SelectRecord(std::size_t record) {
  if (record < static_cast<std::size_t>(table_->rowCount()))
    table_->selectRow(static_cast<int>(record));
}

}  // namespace rootscan
