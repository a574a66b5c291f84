#include "window/form/unit1.h"

#include <QEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <array>
#include <exception>

#include "regional/locale_decimal_separator.h"
#include "solver/solver.h"
#include "window/chart/line_series.h"
#include "window/chart/true_curve.h"
#include "window/check/table_check_command.h"
#include "window/explain/marker_key.h"
#include "window/explain/root_explainer.h"
#include "window/form/entry_field.h"
#include "window/form/equation_label.h"
#include "window/form/equation_lines.h"
#include "window/form/form_view.h"
#include "window/form/handler_errors.h"
#include "window/form/keystroke_filters.h"
#include "window/form/method_caption.h"
#include "window/form/push_buttons.h"
#include "window/form/report_box.h"
#include "window/form/solve_progress.h"
#include "window/report/lab_report.h"

namespace rootscan {

TForm1::TForm1(MessagePresenter& messages, const Equation& equation, QWidget* parent)
    : QScrollArea(parent), messages_(messages), equation_(equation) {
  // Read before the layout: the default texts of the step fields are written with it.
  ReadDecimalSeparator();
  LoadLayout();
  SetEquation(equation);  // Label6, the readout and the grey curve show it from the start
  Explainer = new RootExplainer(*Chart1, *Series1, *Memo1, *this);
  Report = new LabReport(*Chart1, *Memo1, *Explainer, *this);
  TableCheck = new TableCheckCommand(
      *Explainer, messages_,
      [this] {
        return CheckInputs{equation_, Edit4->text().toStdString(), decimalSeparator_};
      },
      *this);
  new MethodCaption(*widget(), *Explainer);
  // What the markers' colours and the axis marks mean, after «Подробности».
  Chart1->AddMenuAction(MakeMarkerKeyAction(*this));
  equationLines_ = new EquationLines(*Chart1, *Series1, this);
  BindEvents();
  // The creation event comes once the whole layout is there.
  RunHandler(messages_, [this] { FormCreate(this); });
}

void TForm1::BindEvents() {
  connect(Button1, &QPushButton::clicked, this,
          [this] { RunHandler(messages_, [this] { Button1Click(Button1); }); });
  // The close kind of button closes its window; no handler of the program runs.
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

  const std::array<std::pair<EntryField*, void (TForm1::*)(QObject*, char32_t&)>, 5> filters{{
      {Edit1, &TForm1::Edit1KeyPress},
      {Edit2, &TForm1::Edit2KeyPress},
      {Edit3, &TForm1::Edit3KeyPress},
      {Edit4, &TForm1::Edit4KeyPress},
      {Edit5, &TForm1::Edit5KeyPress},
  }};
  for (const auto& [field, handler] : filters) {
    field->OnKeyPress = [this, handler](QObject* Sender, char32_t& Key) {
      RunHandler(messages_, [&] { (this->*handler)(Sender, Key); });
    };
  }
  new PushButtonKeys({Button1, BitBtn1}, this);
  Label6->judge = [this](const QString& text) { return JudgeEquationText(text); };
}

namespace {

// The index in `text` (UTF-16 units) of its code point number `codePoint`.
int IndexOfCodePoint(const QString& text, std::size_t codePoint) {
  qsizetype index = 0;
  for (std::size_t n = 0; n < codePoint && index < text.size(); ++n)
    index += text.at(index).isHighSurrogate() && index + 1 < text.size() ? 2 : 1;
  return static_cast<int>(index);
}

}  // namespace

std::optional<int> TForm1::JudgeEquationText(const QString& text) {
  try {
    SetEquation(Equation::Parse(text.toStdString(), decimalSeparator_));
    return std::nullopt;
  } catch (const EquationTextError& error) {
    messages_.ShowMessage(QString::fromStdString(error.message()));
    return IndexOfCodePoint(text, error.Position());
  }
}

void TForm1::SetEquation(const Equation& equation) {
  equation_ = equation;
  Label6->SetEquationText(QString::fromStdString(equation_.DisplayText()));
  // The readout and the grey curve follow the equation typed last, the one the next solve
  // draws: a student checks the equation before solving it. (The built-in equation values
  // itself by EquationValue, as its solve does.)
  Chart1->SetReadoutFunction([equation](Extended x) { return equation.Value(x); });
  Chart1->Curve()->SetFunction([equation](Extended x) { return equation.Value(x); });
}

void TForm1::ReadDecimalSeparator() {
  decimalSeparator_ = LocaleDecimalSeparator();
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    ReadDecimalSeparator();
    Series1->SetLabelSeparators(QLatin1Char(decimalSeparator_), QLocale().groupSeparator());
  }
  QScrollArea::changeEvent(event);
}

void TForm1::FormCreate(QObject* /*Sender*/) {
  ClearReportBox(*Memo1);
}

void TForm1::Button1Click(QObject* /*Sender*/) {
  // The solve keeps its own copy: the label may take another equation while the progress
  // dialog lets events through.
  const Equation solved = equation_;
  SolveProgress progress(*this, solveProgressDelayMs);
  FormView view(
      {Edit1, Edit2, Edit3, Edit4, Edit5}, *Memo1, *Series1, messages_,
      [&progress](double shareDone) { return progress.KeepGoing(shareDone); }, chartPointBudget,
      &Explainer->Log());
  view.SetRefinementMethod(Explainer->Method());
  // The chart shows the solve's points once the action has returned, by error or not.
  struct HoldChart {
    LineSeries& series;
    explicit HoldChart(LineSeries& s) : series(s) { series.Hold(); }
    ~HoldChart() { series.Release(); }
  } hold(*Series1);
  // The explanation follows the solve, however it ends; its markers are drawn with the
  // points when the chart is released. While its roots are proven, the window repaints and
  // the dialog's «Отмена» ends the proof.
  struct ExplainAfterwards {
    RootExplainer& explainer;
    char separator;
    SolveProgress& progress;
    ~ExplainAfterwards() {
      explainer.SolveEnded(separator, [this] { return progress.KeepGoingAfterScan(); });
    }
  } explain{*Explainer, decimalSeparator_, progress};
  // The report keeps the fields as typed, and the lines once the solve has ended.
  Report->SolveStarted({Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text()},
                       decimalSeparator_, solved, Explainer->Method());
  struct ReportAfterwards {
    LabReport& report;
    ~ReportAfterwards() { report.SolveEnded(); }
  } reported{*Report};
  // Each equation draws into a line of its own.
  equationLines_->Select(solved);
  // The new roots are what the user asked to see: a view set by hand could leave them out.
  Series1->RestoreAutomaticRanges();
  // The solve clears the report first thing: the records of the one before go with it.
  Explainer->Log().Begin(solved);
  try {
    Solve(view, decimalSeparator_, solved);
  } catch (const std::exception& error) {
    Report->SolveFailed(QString::fromStdString(ErrorBoxText(error)));
    throw;
  }
}

void TForm1::FilterKey(char32_t& key, bool minusAllowed, const char* message,
                       QWidget& enterTarget) {
  switch (JudgeKeystroke(key, minusAllowed, decimalSeparator_)) {
    case KeystrokeVerdict::LetThrough:
      return;
    case KeystrokeVerdict::MoveFocus:
      // Enter stays 13 and goes on to the field it was typed in, which adds nothing. The
      // focus moves by the keyboard, as with Tab: the styles then draw the focus frame, so
      // «Решить» shows that the next Enter solves.
      enterTarget.window()->setAttribute(Qt::WA_KeyboardFocusChange);
      enterTarget.setFocus(Qt::OtherFocusReason);
      return;
    case KeystrokeVerdict::Refuse:
      messages_.ShowMessage(KeystrokeMessage(message));
      key = 0;
      return;
  }
}

// The Enter chain runs through the fields to Button1; it is written here, not taken from
// the tab order.
void TForm1::Edit1KeyPress(QObject* /*Sender*/, char32_t& Key) {
  FilterKey(Key, true, kDigitsCommaMinusMessage, *Edit2);
}

void TForm1::Edit2KeyPress(QObject* /*Sender*/, char32_t& Key) {
  FilterKey(Key, true, kDigitsCommaMinusMessage, *Edit3);
}

void TForm1::Edit3KeyPress(QObject* /*Sender*/, char32_t& Key) {
  FilterKey(Key, false, kDigitsCommaMessage, *Edit4);
}

void TForm1::Edit4KeyPress(QObject* /*Sender*/, char32_t& Key) {
  FilterKey(Key, false, kDigitsCommaMessage, *Edit5);
}

void TForm1::Edit5KeyPress(QObject* /*Sender*/, char32_t& Key) {
  FilterKey(Key, false, kDigitsCommaMessage, *Button1);
}

}  // namespace rootscan
