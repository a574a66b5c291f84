// Which chart markers fall on one another: two markers coincide when their centres lie
// closer than a few pixels. A grid of square cells, each narrower than that distance across
// its diagonal, holds the markers' indices; every marker in a cell then coincides with every
// other one there, and the others it may coincide with lie in the cells around it. Counting
// the markers drawn over one, up to a small cap, then costs a binary search in most cases,
// so sizing the rings of thousands of markers stays well under a frame.
#pragma once

#include <QPointF>
#include <QRectF>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace rootscan {

class CoincidingMarkers {
 public:
  // `places` are the markers' centres in pixels, in drawing order (a later one over an
  // earlier one); those outside `shown` take part in nothing: no one sees them.
  CoincidingMarkers(std::vector<QPointF> places, qreal within, const QRectF& shown);
  CoincidingMarkers() = default;

  // How many markers drawn after marker `m` coincide with it, but at most `cap`.
  int CountAbove(std::size_t m, int cap) const;
  // Marker `m` and every marker that coincides with it, `m` first, then in drawing order;
  // only `m` when it lies outside what is shown.
  std::vector<std::size_t> Around(std::size_t m) const;
  bool Shown(std::size_t m) const;
  QPointF Place(std::size_t m) const { return places_[m]; }
  std::size_t Size() const { return places_.size(); }

 private:
  using Cell = std::pair<std::int64_t, std::int64_t>;
  Cell CellOf(QPointF place) const;
  // The markers of `cell` in drawing order, as a range of byCell_.
  std::pair<std::size_t, std::size_t> Members(Cell cell) const;
  bool Coincide(std::size_t a, std::size_t b) const;
  // The cells around a marker's that may hold markers coinciding with it.
  int Reach() const;

  std::vector<QPointF> places_;
  std::vector<bool> shown_;
  qreal within_ = 0;
  qreal side_ = 1;  // of a cell
  // (cell, marker) of every shown marker, ordered by cell, then by marker.
  std::vector<std::pair<Cell, std::size_t>> byCell_;
};

}  // namespace rootscan
