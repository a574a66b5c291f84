// The rows of a check as the table of «Проверка таблицы» shows them: each row's texts on the
// tint of its status, each text whole in its tooltip. A model rather than an item per cell:
// the view asks only for the rows it draws, so a table of thousands of rows shows at once.
#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "solver/check/table_check.h"
#include "solver/solve_tables.h"

namespace rootscan {

class CheckedRowsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // `statuses` holds one per row of `rows`; none leaves the row untinted.
  void Show(TextTable rows, std::vector<std::optional<RowStatus>> statuses);
  void Clear();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  TextTable rows_;
  std::vector<std::optional<RowStatus>> statuses_;
};

}  // namespace rootscan
