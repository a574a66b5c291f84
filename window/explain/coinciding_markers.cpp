/*
 * Sorts the shown points by grid cell once, in the constructor, and answers each query from that
 * sorted array. A query finds a marker's cell, takes the ranges of that cell and its neighbours by
 * binary search, and measures distances where the cell alone does not settle the matter. Nothing
 * changes after construction, so queries may come in any order.
 */
#include "window/explain/coinciding_markers.h"

#include <algorithm>
#include <cmath>

namespace rootscan {

// places_ is declared before shown_, which reads its size after the move has emptied the
// parameter. `within` must be above zero, since CellOf divides by side_; 4 gives a side of about
// 2.8 and a diagonal of 3.96.
CoincidingMarkers::CoincidingMarkers(std::vector<QPointF> places, qreal within, const QRectF& shown)
    : places_(std::move(places)),
      shown_(places_.size(), false),
      within_(within),
      // A hair under within / √2: any two points of one cell are closer than `within`.
      side_(within / std::sqrt(qreal{2}) * qreal{0.99}) {
  byCell_.reserve(places_.size());
  for (std::size_t m = 0; m < places_.size(); ++m) {
    // The test is written so that a coordinate that is not a number fails it.
    const QPointF p = places_[m];
    if (!(p.x() >= shown.left() && p.x() <= shown.right() && p.y() >= shown.top() &&
          p.y() <= shown.bottom()))
      continue;
    shown_[m] = true;
    byCell_.emplace_back(CellOf(places_[m]), m);
  }
  std::sort(byCell_.begin(), byCell_.end());
}

// Rounding down keeps the cells equally wide across zero: with a side of 2.8, x = -1 falls in cell
// -1 and x = 1 in cell 0, where truncation would put both in 0.
CoincidingMarkers::Cell CoincidingMarkers::CellOf(QPointF place) const {
  return {static_cast<std::int64_t>(std::floor(place.x() / side_)),
          static_cast<std::int64_t>(std::floor(place.y() / side_))};
}

std::pair<std::size_t, std::size_t> CoincidingMarkers::Members(Cell cell) const {
  const auto first =
      std::lower_bound(byCell_.begin(), byCell_.end(), std::pair{cell, std::size_t{0}});
  // With <= as its order this search stops at the first entry of a later cell, so a cell without
  // markers gives an empty range.
  const auto last =
      std::lower_bound(first, byCell_.end(), cell,
                       [](const auto& entry, const Cell& c) { return entry.first <= c; });
  return {static_cast<std::size_t>(first - byCell_.begin()),
          static_cast<std::size_t>(last - byCell_.begin())};
}

bool CoincidingMarkers::Coincide(std::size_t a, std::size_t b) const {
  const QPointF d = places_[a] - places_[b];
  return std::hypot(d.x(), d.y()) < within_;
}

// For a distance of 4 and a side of 2.8 this is 2, so a query looks at 5 by 5 cells.
int CoincidingMarkers::Reach() const {
  return static_cast<int>(std::ceil(within_ / side_));
}

bool CoincidingMarkers::Shown(std::size_t m) const {
  return m < shown_.size() && shown_[m];
}

int CoincidingMarkers::CountAbove(std::size_t m, int cap) const {
  if (!Shown(m) || cap <= 0)
    return 0;
  const Cell own = CellOf(places_[m]);
  // Every later marker of its own cell lies over it.
  const auto [begin, end] = Members(own);
  // The pair for m is itself in the range, so the search lands just past it.
  const auto after =
      std::upper_bound(byCell_.begin() + static_cast<std::ptrdiff_t>(begin),
                       byCell_.begin() + static_cast<std::ptrdiff_t>(end), std::pair{own, m});
  // No distance is measured here: in a cell holding markers 3, 7 and 9, marker 3 has 2 above it.
  int count = static_cast<int>(
      std::min<std::ptrdiff_t>(byCell_.begin() + static_cast<std::ptrdiff_t>(end) - after, cap));
  // Only the last few markers of a cell get here, so each cell is looked through a few
  // times at most, however many markers it holds.
  const int reach = Reach();
  for (int dx = -reach; dx <= reach && count < cap; ++dx) {
    for (int dy = -reach; dy <= reach && count < cap; ++dy) {
      if (dx == 0 && dy == 0)
        continue;
      const Cell cell{own.first + dx, own.second + dy};
      const auto [first, last] = Members(cell);
      auto k =
          std::upper_bound(byCell_.begin() + static_cast<std::ptrdiff_t>(first),
                           byCell_.begin() + static_cast<std::ptrdiff_t>(last), std::pair{cell, m});
      for (; k != byCell_.begin() + static_cast<std::ptrdiff_t>(last) && count < cap; ++k)
        count += Coincide(m, k->second) ? 1 : 0;
    }
  }
  return count;
}

std::vector<std::size_t> CoincidingMarkers::Around(std::size_t m) const {
  std::vector<std::size_t> group;
  if (Shown(m)) {
    const Cell own = CellOf(places_[m]);
    const int reach = Reach();
    for (int dx = -reach; dx <= reach; ++dx) {
      for (int dy = -reach; dy <= reach; ++dy) {
        const auto [first, last] = Members({own.first + dx, own.second + dy});
        for (std::size_t i = first; i < last; ++i) {
          const std::size_t k = byCell_[i].second;
          if (k != m && Coincide(m, k))
            group.push_back(k);
        }
      }
    }
    // The cells were visited by position, so the indices need sorting; m goes in front only
    // afterwards, to stay first.
    std::sort(group.begin(), group.end());
  }
  group.insert(group.begin(), m);
  return group;
}

}  // namespace rootscan
