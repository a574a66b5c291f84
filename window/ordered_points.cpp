// Insertion rule: append when the list is empty or the new x is not below the last x;
// otherwise walk back from the end past every x greater than the new one and insert
// right after the first x that is less than or equal to it (or at the front).
// Solves add points in ascending x, so the walk is short or empty in practice.
#include "window/ordered_points.h"

#include <utility>

namespace rootscan {

std::size_t OrderedPoints::Add(double x, double y, std::string label, std::uint32_t colour) {
  std::size_t position = points_.size();
  while (position > 0 && points_[position - 1].x > x)
    --position;
  points_.insert(points_.begin() + static_cast<std::ptrdiff_t>(position),
                 Point{x, y, std::move(label), colour});
  return position;
}

}  // namespace rootscan
