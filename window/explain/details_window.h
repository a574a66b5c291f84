// «Подробности»: the records of the latest solve as a table (№, value, bracket,
// iterations, f(value), distance to the nearest certified root, verdict in words), with
// the missed roots and the undecided regions below. Selecting a row asks for its secants.
//
// However many lines and missed roots there are, the window keeps to the screen: the
// lines, the notes and the methods share it through a splitter, each part scrolling on its
// own, and the splitter keeps the sizes the user gave it while the window lives.
#pragma once

#include <QWidget>

#include "solver/solve_explanation.h"

class QAbstractScrollArea;
class QPlainTextEdit;
class QSplitter;
class QTableWidget;

namespace rootscan {

class MethodsPanel;

class DetailsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DetailsWindow(QWidget* parent = nullptr);

  void Show(const SolveExplanation& explanation, char separator);
  // Selects the row of record `record` (an index into the records).
  void SelectRecord(std::size_t record);

  QTableWidget* Table() const { return table_; }
  QPlainTextEdit* Notes() const { return notes_; }
  // The scrolling area that shows the notes: the notes themselves.
  QAbstractScrollArea* NotesArea() const;
  QSplitter* Parts() const { return parts_; }
  // Every refinement method on the selected line's sign change.
  MethodsPanel* Methods() const { return methods_; }

 signals:
  // The selected record's index, or -1 when none is selected.
  void RecordSelected(int record);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Widens the window and gives the methods' table the height that shows every method and
  // every column without scrolling, as far as the screen has room.
  void FitMethodsTable();

  QTableWidget* table_;
  QPlainTextEdit* notes_;
  MethodsPanel* methods_;
  QSplitter* parts_;
  bool linesToFit_ = false;  // lines shown while hidden: their columns fit on opening
};

}  // namespace rootscan
