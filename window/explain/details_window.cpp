#include "window/explain/details_window.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "solver/solve_tables.h"
#include "solver/texts/certification_texts.h"
#include "solver/texts/method_subject.h"
#include "solver/texts/no_roots_line_text.h"
#include "window/explain/cancellation_text.h"
#include "window/explain/methods_panel.h"
#include "window/explain/verdict_look.h"

namespace rootscan {

namespace {

QString Number(Extended x, char separator) {
  return QString::fromStdString(ReportNumberText(x, separator));
}

// A root the method passed by: the whole clause, its verb agreeing with the method's name.
QString WentElsewhereText(MethodId method) {
  const char* pattern = Agreeing(
      method,
      QT_TRANSLATE_NOOP("DetailsWindow", "на отрезке смены знака, но %1 ушли к другому значению"),
      QT_TRANSLATE_NOOP("DetailsWindow", "на отрезке смены знака, но %1 ушёл к другому значению"));
  return QCoreApplication::translate("DetailsWindow", pattern)
      .arg(QString::fromStdString(MethodSubject(method)));
}

// Room for a few lines, a few notes, every method and a dozen steps; less on a
// smaller screen.
constexpr QSize kPreferredSize(800, 720);
constexpr int kLinesHeight = 150, kNotesHeight = 90, kMethodsHeight = 480;

}  // namespace

DetailsWindow::DetailsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      table_(new QTableWidget(this)),
      notes_(new QPlainTextEdit),
      methods_(new MethodsPanel),
      parts_(new QSplitter(Qt::Vertical, this)) {
  setWindowTitle(QCoreApplication::translate("DetailsWindow", "Подробности"));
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
  // Hundreds of missed roots scroll here instead of growing the window past the screen. A
  // text view lays out only the notes in sight: a label laid out all of a hundred thousand
  // characters at every resize, and the window stood still for most of a second.
  notes_->setReadOnly(true);
  notes_->setFrameShape(QFrame::NoFrame);
  QPalette look = notes_->palette();
  look.setColor(QPalette::Base, look.color(QPalette::Window));  // read as text, not an entry
  notes_->setPalette(look);
  parts_->addWidget(table_);
  parts_->addWidget(notes_);
  parts_->addWidget(methods_);
  parts_->setChildrenCollapsible(false);
  parts_->setSizes({kLinesHeight, kNotesHeight, kMethodsHeight});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(parts_);
  resize(kPreferredSize);
  // The methods' columns are sized to their content once shown: then the window fits them.
  connect(methods_->MethodsTable()->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this] { QTimer::singleShot(0, this, &DetailsWindow::FitMethodsTable); });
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
  // Hidden, the table would measure every one of its lines (Qt measures only the visible
  // ones and a thousand more once it is shown): thousands of lines froze the window at
  // the end of each solve. The columns fit their texts when the window opens.
  if (isVisible())
    table_->resizeColumnsToContents();
  else
    linesToFit_ = true;

  QStringList notes;
  if (const QString cancelled = CancellationText(e, separator); !cancelled.isEmpty())
    notes << cancelled;
  // Lines that stopped short of a multiple root: the verdict's column cannot say why.
  for (std::size_t n = 0; n < e.records.size(); ++n) {
    if (const auto& stoppedShort = e.verdicts.records[n].stoppedShort) {
      notes << QCoreApplication::translate("DetailsWindow", "Строка %1: %2")
                   .arg(e.records[n].index)
                   .arg(QString::fromStdString(
                       StoppedShortText(e.records[n], *stoppedShort, e.certification, separator)));
    }
  }
  // One method refines every line of a solve.
  const MethodId method = e.records.empty() ? MethodId::kSecant : e.records.front().run.method;
  for (const MissedRoot& m : e.verdicts.missed) {
    const CertifiedRoot& root = e.certification.roots[m.root];
    const std::string shared = MissReasonText(m, e.records, e.verdicts, e.certification, separator);
    notes << QCoreApplication::translate("DetailsWindow", "Пропущен корень %1: %2")
                 .arg(QString::fromStdString(CertifiedRootText(root, separator)),
                      !shared.empty() ? QString::fromStdString(shared)
                      : m.reason == MissReason::kWentElsewhere
                          ? WentElsewhereText(method)
                          : QCoreApplication::translate(
                                "DetailsWindow", "между двумя точками поиска с одним знаком f"));
  }
  for (const Enclosure& existence : e.certification.existence)
    notes << QString::fromStdString(ExistenceText(existence, separator));
  for (const Enclosure& region : e.certification.undecided)
    notes << QString::fromStdString(UndecidedText(region, e.certification, separator));
  if (e.coverage)
    notes << QCoreApplication::translate("DetailsWindow", "Доказано корней на [%1; %2]: %3")
                 .arg(Number(e.coverage->start, separator), Number(e.certifiedUpTo, separator))
                 .arg(e.certification.roots.size());
  if (const std::optional<std::string> wrong = NoRootsLineContradiction(e, separator))
    notes << QString::fromStdString(*wrong);
  notes_->setPlainText(notes.join(QLatin1Char('\n')));
}

QAbstractScrollArea* DetailsWindow::NotesArea() const {
  return notes_;
}

void DetailsWindow::showEvent(QShowEvent* event) {
  if (linesToFit_) {
    table_->resizeColumnsToContents();
    linesToFit_ = false;
  }
  // The frame comes on top of the size: the whole window, frame included, stays on the
  // screen it opens on.
  if (const QScreen* shown = screen()) {
    const QRect room = shown->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize fits = size().boundedTo(room.size() - frame);
    if (fits != size())
      resize(fits);
    const QRect outer(frameGeometry().topLeft(), fits + frame);
    if (!room.contains(outer)) {
      move(std::clamp(outer.left(), room.left(), room.right() - outer.width() + 1),
           std::clamp(outer.top(), room.top(), room.bottom() - outer.height() + 1));
    }
  }
  QWidget::showEvent(event);
}

void DetailsWindow::FitMethodsTable() {
  QTableWidget* table = methods_->MethodsTable();
  if (table->rowCount() == 0)
    return;
  const int frame = 2 * table->frameWidth();
  const QSize content(
      table->horizontalHeader()->length() + frame,
      table->horizontalHeader()->height() + table->verticalHeader()->length() + frame);
  const QRect room = screen() != nullptr ? screen()->availableGeometry() : QRect(QPoint(), size());
  const QSize frameExtra = frameGeometry().size() - geometry().size();

  // Wider by what the table lacks, within the screen.
  const int wanted = width() + content.width() - table->viewport()->width() - frame;
  if (wanted > width())
    resize(std::min(wanted, room.width() - frameExtra.width()), height());
  // Every row in sight: the splitters give the table this much at least, taking it from
  // the parts above and from the iterations; at most half the screen, which leaves them
  // their room.
  table->setMinimumHeight(std::min(content.height(), room.height() / 2));
}

void DetailsWindow::SelectRecord(std::size_t record) {
  if (record < static_cast<std::size_t>(table_->rowCount()))
    table_->selectRow(static_cast<int>(record));
}

}  // namespace rootscan
