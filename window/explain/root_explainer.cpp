#include "window/explain/root_explainer.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextBlock>

#include "regional/translation.h"
#include "solver/methods/equation_function.h"
#include "window/chart/chart_view.h"
#include "window/explain/cancellation_text.h"
#include "window/explain/details_window.h"
#include "window/explain/explanation_overlay.h"
#include "window/explain/method_picture.h"
#include "window/explain/methods_panel.h"
#include "window/explain/pole_marks.h"

namespace rootscan {

QString RefinementMethodTitle() {
  return QCoreApplication::translate("RootExplainer", "Метод уточнения");
}

QString ShownMethodName(MethodId method) {
  // The solver's catalogue names the methods, for the command line and the window alike.
  return QString::fromUtf8(MethodName(method));
}

RootExplainer::RootExplainer(ChartView& chart, LineSeries& line, QPlainTextEdit& report,
                             QWidget& window)
    : QObject(&window),
      chart_(chart),
      report_(report),
      window_(window),
      explanation_(std::make_shared<const SolveExplanation>()),
      detailsAction_(
          new QAction(QCoreApplication::translate("RootExplainer", "Подробности"), this)),
      overlay_(new ExplanationOverlay(line, this)),
      picture_(new MethodPicture(line, this)),
      poles_(new PoleMarks(line, this)) {
  connect(detailsAction_, &QAction::triggered, this, [this] { OpenDetails(); });
  chart_.AddMenuAction(detailsAction_);
  overlay_->ShowTooltipsIn(chart_);
  report_.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&report_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ReportMenu()->exec(report_.viewport()->mapToGlobal(at)); });
  viewport_ = report_.viewport();
  viewport_->installEventFilter(this);
}

void RootExplainer::SolveEnded(char separator, std::function<bool()> keepGoing) {
  separator_ = separator;
  CertificationLimits limits;
  limits.keepGoing = std::move(keepGoing);
  explanation_ = std::make_shared<const SolveExplanation>(std::move(log_).Explain(limits));
  const SolveExplanation& explanation = *explanation_;
  // Grey while the box is empty, and never part of its text: the report lines stay as
  // they are.
  report_.setPlaceholderText(CancellationText(explanation, separator));
  // Qt repaints the box only when its place-holder comes or goes, not when one note
  // replaces another: the latest cancel's note would stay hidden behind the first's.
  report_.viewport()->update();
  poles_->Show(explanation);  // beneath the markers
  overlay_->Show(explanation_, separator);
  picture_->Show(nullptr, 0);
  if (details_ != nullptr) {
    details_->Show(explanation, separator);
    details_->Methods()->Show({}, separator);
  }
}

void RootExplainer::OpenDetails(std::optional<std::size_t> record) {
  if (details_ == nullptr) {
    details_ = new DetailsWindow(&window_);
    connect(details_, &DetailsWindow::RecordSelected, this, [this](int row) {
      overlay_->ShowSecants(row < 0 ? std::nullopt
                                    : std::optional<std::size_t>(static_cast<std::size_t>(row)));
      // Every method on the line's sign change, judged as the line is, for the equation
      // that line's solve was given (a row means a solve that kept records).
      const SolveExplanation& e = *explanation_;
      details_->Methods()->Show(row < 0 || !e.equation
                                    ? std::vector<MethodReport>{}
                                    : CompareMethods(EquationFunction(*e.equation),
                                                     e.records[static_cast<std::size_t>(row)], e),
                                separator_);
      // The method of the report lines is the one a student looks at first: its
      // iterations are shown without a click. The chart keeps the line's own secants
      // until a method or a step is chosen.
      if (row >= 0) {
        const QSignalBlocker keepTheSecants(details_->Methods());
        details_->Methods()->SelectMethod(method_);
      }
    });
    connect(details_->Methods(), &MethodsPanel::StepShown, this,
            [this](const MethodReport* report, int step) {
              if (report != nullptr)
                overlay_->ShowSecants(std::nullopt);  // the method's picture instead
              picture_->Show(report, step);
            });
    details_->Show(*explanation_, separator_);
  }
  // Without a line asked for, the first one: the window never opens on empty method tables.
  if (record)
    details_->SelectRecord(*record);
  else if (details_->Table()->selectedItems().isEmpty())
    details_->SelectRecord(0);
  details_->show();
  details_->raise();
  details_->activateWindow();
}

void RootExplainer::SetMethod(MethodId method) {
  if (method == method_)
    return;
  method_ = method;
  emit methodChanged(method);
}

std::unique_ptr<QMenu> RootExplainer::ReportMenu() {
  std::unique_ptr<QMenu> menu(report_.createStandardContextMenu());
  menu->addSeparator();
  menu->addAction(detailsAction_);
  QMenu* methods = menu->addMenu(RefinementMethodTitle());
  auto* group = new QActionGroup(methods);
  for (const MethodId method : kAllMethods) {
    QAction* action = methods->addAction(ShownMethodName(method));
    action->setCheckable(true);
    action->setChecked(method == method_);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, method] { SetMethod(method); });
  }
  menu->addActions(reportActions_);
  return menu;
}

bool RootExplainer::eventFilter(QObject* watched, QEvent* event) {
  // The type first: while the window is destroyed, its report box is half gone, and the
  // viewport still reports its last events.
  if (event->type() == QEvent::MouseButtonDblClick && watched == viewport_) {
    const auto* click = static_cast<QMouseEvent*>(event);
    const QTextBlock block = report_.cursorForPosition(click->position().toPoint()).block();
    // A root line stands for the record with its text; the no-roots line for none.
    for (std::size_t n = 0; n < explanation_->records.size(); ++n) {
      if (QString::fromStdString(explanation_->records[n].line) == block.text()) {
        OpenDetails(n);
        break;
      }
    }
  }
  return QObject::eventFilter(watched, event);  // the box still selects the word
}

}  // namespace rootscan
