// «Проверка таблицы»: the teacher pastes a student's iteration table or opens it from a file,
// picks the method the student was to follow, and asks for the check; the rows come back
// tinted by their status with the reasons beside them, then the stopping and answer lines.
// «Копировать» puts the check on the clipboard as `rootscan-cli --check` prints it. A line
// that is no row is named with its number, marked in the text, and nothing is checked.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "solver/check/table_check.h"
#include "solver/solve_tables.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace rootscan {

class CheckedRowsModel;

// A check as the window shows it, its texts already written.
struct ShownCheck {
  QString subject;  // what the table was checked against
  TextTable rows;   // one row per row of the student's table
  // The status of each of those rows; none for a row the method starts from, where nothing
  // is judged.
  std::vector<std::optional<RowStatus>> statuses;
  std::vector<std::string> endLines;  // the stopping line and the answer line
  std::string copied;                 // the whole check as the command line prints it
};

class TableCheckWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TableCheckWindow(QWidget* parent = nullptr);

  MethodId Method() const;
  void SelectMethod(MethodId method);

  // The check runs: the button waits, and the rows of the check before are cleared.
  void ShowWorking();
  void ShowCheck(const ShownCheck& check);
  // `message` names the line; the line is marked in the text and the cursor put on it.
  void ShowMistake(int line, const QString& message);
  // Nothing to show: the check could not be made (its reason was told elsewhere).
  void ShowNothing();

  // Puts the file's text in place of the table; returns the reason of a failure, or an
  // empty string.
  QString OpenFile(const QString& path);
  // The text «Копировать» puts on the clipboard; empty until a check is shown.
  QString CopiedText() const { return copied_; }

  // Asks for the file to open (empty when the user cancels): a file dialog unless replaced,
  // as tests do.
  std::function<QString()> askOpenFileName;
  // Shows why a file could not be read.
  std::function<void(const QString& reason)> showError;

  QPlainTextEdit* TableText() const { return text_; }
  QComboBox* MethodChoice() const { return method_; }
  QPushButton* OpenButton() const { return open_; }
  QPushButton* CheckButton() const { return check_; }
  QPushButton* CopyButton() const { return copy_; }
  QTableView* Rows() const { return rows_; }
  QLabel* Subject() const { return subject_; }
  // The stopping and answer lines, or the line that is no row.
  QLabel* Summary() const { return summary_; }

 signals:
  void CheckAsked(const QString& table, rootscan::MethodId method);

 private:
  void MarkLine(int line);
  // Wraps the verdicts anew within their column, on a table short enough to measure.
  void FitRows();
  void Clear();

  QPlainTextEdit* text_;
  QComboBox* method_;
  QPushButton* open_;
  QPushButton* check_;
  QPushButton* copy_;
  QTableView* rows_;
  CheckedRowsModel* model_;
  QLabel* subject_;
  QLabel* summary_;
  QString copied_;
};

}  // namespace rootscan
