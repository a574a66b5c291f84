/*
 * Serves a checked table to a Qt view from two parallel containers, texts and statuses, matched by
 * row index. Show replaces both within one model reset, after which the view pulls cells and
 * headers through the overrides.
 */
#include "window/check/checked_rows_model.h"

#include <QBrush>

#include "window/check/check_status_look.h"

namespace rootscan {

void CheckedRowsModel::Show(TextTable rows, std::vector<std::optional<RowStatus>> statuses) {
  beginResetModel();
  rows_ = std::move(rows);
  statuses_ = std::move(statuses);
  endResetModel();
}

void CheckedRowsModel::Clear() {
  Show({}, {});
}

int CheckedRowsModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: a valid parent is a cell, and cells have no children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.rows.size());
}

int CheckedRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.header.size());
}

QVariant CheckedRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid())
    return {};
  const auto row = static_cast<std::size_t>(index.row());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:  // a verdict may be longer than its column
      return QString::fromStdString(
          rows_.rows.at(row).at(static_cast<std::size_t>(index.column())));
    case Qt::BackgroundRole:
      // The checked access throws if there are fewer statuses than rows, so the unchecked one
      // after it is in range.
      if (statuses_.at(row))
        return QBrush(RowStatusTint(*statuses_[row]));
      return {};
    default:
      return {};
  }
}

QVariant CheckedRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= columnCount())
    return {};
  return QString::fromStdString(rows_.header[static_cast<std::size_t>(section)]);
}

}  // namespace rootscan
