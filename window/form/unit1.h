// The main window: the sixteen components of the layout and the seven event handlers.
// The window scrolls its client area when made smaller than its controls, and shows more
// of its background when made larger; no control moves or stretches.
#pragma once

#include <QScrollArea>
#include <cstdint>
#include <optional>

#include "equation/equation.h"
#include "solver/solver.h"
#include "window/chart/chart_view.h"
#include "window/form/message_presenter.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace rootscan {

class AccessKeyButton;
class EntryField;
class EquationLabel;
class EquationLines;
class LabReport;
class LineSeries;
class RootExplainer;
class TableCheckCommand;

class TForm1 : public QScrollArea {
  Q_OBJECT

 public:
  // Messages and errors go to `messages`, which must outlive the window. The solves use
  // `equation` until the user edits Label6.
  TForm1(MessagePresenter& messages, const Equation& equation, QWidget* parent = nullptr);

  // The components, in the layout's order of declaration; the window owns them all.
  EntryField* Edit1;
  EntryField* Edit2;
  EntryField* Edit3;
  EntryField* Edit4;
  EntryField* Edit5;
  ChartView* Chart1;
  QPushButton* Button1;
  QPlainTextEdit* Memo1;
  AccessKeyButton* BitBtn1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  LineSeries* Series1;
  QLabel* Label5;
  EquationLabel* Label6;

  // The handlers. `Sender` is the component whose event it is; none of them reads it.
  void Button1Click(QObject* Sender);
  void FormCreate(QObject* Sender);
  void Edit1KeyPress(QObject* Sender, char32_t& Key);
  void Edit2KeyPress(QObject* Sender, char32_t& Key);
  void Edit3KeyPress(QObject* Sender, char32_t& Key);
  void Edit4KeyPress(QObject* Sender, char32_t& Key);
  void Edit5KeyPress(QObject* Sender, char32_t& Key);

  // Explains the latest solve's roots: chart markers and «Подробности».
  RootExplainer* Explainer;
  // «Сохранить отчёт…»: the latest solve as a lab report.
  LabReport* Report;
  // «Проверить таблицу…»: a student's iteration table checked against this window's
  // equation and tolerance.
  TableCheckCommand* TableCheck;

  // The equation that solves use: the window's first until the user edits Label6.
  const Equation& CurrentEquation() const { return equation_; }
  // Takes `equation` for the following solves, and shows it in Label6.
  void SetEquation(const Equation& equation);

  // The locale's decimal separator as it was last read.
  char DecimalSeparator() const { return decimalSeparator_; }

  // How long a solve runs before its progress dialog appears.
  int solveProgressDelayMs = 250;
  // How many points the chart keeps at most, over all solves (16 bytes each).
  std::uint64_t chartPointBudget = SolveView::kChartPointBudget;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void LoadLayout();  // unit1_layout.cpp
  void BindEvents();
  void ReadDecimalSeparator();
  void FilterKey(char32_t& key, bool minusAllowed, const char* message, QWidget& enterTarget);

  std::optional<int> JudgeEquationText(const QString& text);

  MessagePresenter& messages_;
  char decimalSeparator_ = '.';
  Equation equation_;
  EquationLines* equationLines_ = nullptr;
};

}  // namespace rootscan
