#include "window/chart/reduced_polyline.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "window/chart/min_max_pyramid.h"

namespace rootscan {

namespace {

constexpr double kReach = 1e6;  // box sizes a drawn coordinate may lie outside the box

// The smallest and largest of `count` (at least one) values. Four running pairs keep the
// processor busy instead of waiting on one chain of comparisons: this is the drawing's
// inner loop over millions of points.
std::pair<double, double> Extremes(const double* values, std::size_t count) {
  double low[4], high[4];
  for (int lane = 0; lane < 4; ++lane)
    low[lane] = high[lane] = values[0];
  std::size_t k = 0;
  for (; k + 4 <= count; k += 4) {
    for (int lane = 0; lane < 4; ++lane) {
      low[lane] = std::min(low[lane], values[k + lane]);
      high[lane] = std::max(high[lane], values[k + lane]);
    }
  }
  for (; k < count; ++k) {
    low[0] = std::min(low[0], values[k]);
    high[0] = std::max(high[0], values[k]);
  }
  return {std::min({low[0], low[1], low[2], low[3]}),
          std::max({high[0], high[1], high[2], high[3]})};
}

// Where a segment meets the reach's edge: the parameter along it, and the edge's
// coordinate, set exactly, since with huge coordinates the product along the segment
// loses the small one (a spike to 1E300 would come out at 0).
struct EdgeCrossing {
  double t = 0;
  int axis = -1;  // 0: x, 1: y; -1: the segment's own end
  double edge = 0;
};

// The part of segment a-b inside `reach` (Liang-Barsky), or false when it misses it.
bool ClipSegment(const PlotPoint& a, const PlotPoint& b, const ViewBox& reach, EdgeCrossing& enter,
                 EdgeCrossing& leave) {
  enter = {0, -1, 0};
  leave = {1, -1, 0};
  const double d[2] = {b.x - a.x, b.y - a.y};
  const double from[2] = {a.x, a.y};
  const double low[2] = {reach.xMin, reach.yMin};
  const double high[2] = {reach.xMax, reach.yMax};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (from[axis] < low[axis] || from[axis] > high[axis])
        return false;
      continue;
    }
    double first = low[axis], second = high[axis];
    if (d[axis] < 0)
      std::swap(first, second);
    const double tFirst = (first - from[axis]) / d[axis];
    const double tSecond = (second - from[axis]) / d[axis];
    if (tFirst > enter.t)
      enter = {tFirst, axis, first};
    if (tSecond < leave.t)
      leave = {tSecond, axis, second};
  }
  return enter.t <= leave.t;
}

PlotPoint Along(const PlotPoint& a, const PlotPoint& b, const EdgeCrossing& at,
                const ViewBox& reach) {
  if (at.axis < 0)
    return at.t > 0 ? b : a;
  PlotPoint p{a.x + at.t * (b.x - a.x), a.y + at.t * (b.y - a.y)};
  (at.axis == 0 ? p.x : p.y) = at.edge;
  return {std::clamp(p.x, reach.xMin, reach.xMax), std::clamp(p.y, reach.yMin, reach.yMax)};
}

// The polyline with every point beyond `reach` replaced by where its segments cross the
// reach's edge: moved along the line, the visible part stays where it is (clamping the
// coordinates one by one would tilt a segment and draw a line where there is none). A
// segment wholly beyond the reach leaves its end clamped onto the edge, far from sight.
std::vector<PlotPoint> PulledIn(const std::vector<PlotPoint>& line, const ViewBox& reach) {
  const auto inside = [&](const PlotPoint& p) {
    return p.x >= reach.xMin && p.x <= reach.xMax && p.y >= reach.yMin && p.y <= reach.yMax;
  };
  if (std::all_of(line.begin(), line.end(), inside))
    return line;
  std::vector<PlotPoint> pulled;
  pulled.reserve(line.size() + 2);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const PlotPoint& b = line[i];
    if (inside(b) && (i == 0 || inside(line[i - 1]))) {
      pulled.push_back(b);
      continue;
    }
    if (i == 0)
      continue;  // the first segment's entry point starts the line
    const PlotPoint& a = line[i - 1];
    EdgeCrossing enter, leave;
    if (ClipSegment(a, b, reach, enter, leave)) {
      if (enter.axis >= 0 || pulled.empty())
        pulled.push_back(Along(a, b, enter, reach));
      pulled.push_back(Along(a, b, leave, reach));
    } else {
      pulled.push_back(
          {std::clamp(b.x, reach.xMin, reach.xMax), std::clamp(b.y, reach.yMin, reach.yMax)});
    }
  }
  return pulled;
}

// ReducedPolyline over the points [begin, end) of the spans alone: the pyramid's positions
// stay those of the whole spans.
std::vector<PlotPoint> ReducedRange(std::span<const double> xs, std::span<const double> ys,
                                    std::size_t begin, std::size_t end, const ViewBox& box,
                                    double columns, double offset, const MinMaxPyramid* pyramid) {
  std::vector<PlotPoint> out;
  if (begin >= end)
    return out;
  const double width = box.xMax - box.xMin;
  const double height = box.yMax - box.yMin;
  const double xSpan = width > 0 ? width : 1;
  const double ySpan = height > 0 ? height : 1;
  auto keep = [&](std::size_t i) { out.push_back({xs[i], ys[i]}); };
  const auto from = xs.begin() + static_cast<std::ptrdiff_t>(begin);
  const auto to = xs.begin() + static_cast<std::ptrdiff_t>(end);

  // [first, last) are the points within the box's x range.
  const std::size_t first =
      static_cast<std::size_t>(std::lower_bound(from, to, box.xMin) - xs.begin());
  const std::size_t last =
      static_cast<std::size_t>(std::upper_bound(from, to, box.xMax) - xs.begin());
  if (first > begin)
    keep(first - 1);

  const std::size_t count = last - first;
  if (!(columns > 0) || static_cast<double>(count) <= 4 * (columns + 1) || !(width > 0)) {
    for (std::size_t i = first; i < last; ++i)
      keep(i);
  } else {
    // Pixel column k holds the points with (x - xMin) * columns / width + offset in
    // [k, k + 1); its right edge lies at xMin + (k + 1 - offset) * width / columns.
    const int pixelColumns = static_cast<int>(std::ceil(columns + offset));
    // A piece that starts within the view (beyond a pole) starts at its own column; one
    // column early, lest rounding put its first point past its column's edge.
    const double firstColumn = std::floor((xs[first] - box.xMin) * (columns / width) + offset);
    std::size_t i = first;
    for (int column = std::clamp(static_cast<int>(firstColumn) - 1, 0, pixelColumns);
         column < pixelColumns && i < last; ++column) {
      // The last column takes the rest, the points at xMax included.
      const std::size_t columnEnd =
          column + 1 == pixelColumns
              ? last
              : static_cast<std::size_t>(
                    std::lower_bound(xs.begin() + static_cast<std::ptrdiff_t>(i),
                                     xs.begin() + static_cast<std::ptrdiff_t>(last),
                                     box.xMin + (column + 1 - offset) * (width / columns)) -
                    xs.begin());
      if (columnEnd == i)
        continue;
      // The first point of each extreme value, as a walk through the column finds it.
      std::size_t lowest, highest;
      if (pyramid != nullptr) {
        std::tie(lowest, highest) = pyramid->Extremes(ys, i, columnEnd);
      } else {
        const auto [low, high] = Extremes(ys.data() + i, columnEnd - i);
        lowest = static_cast<std::size_t>(
            std::find(ys.begin() + static_cast<std::ptrdiff_t>(i),
                      ys.begin() + static_cast<std::ptrdiff_t>(columnEnd), low) -
            ys.begin());
        highest = static_cast<std::size_t>(
            std::find(ys.begin() + static_cast<std::ptrdiff_t>(i),
                      ys.begin() + static_cast<std::ptrdiff_t>(columnEnd), high) -
            ys.begin());
      }
      // The first, the extremes in line order, and the last of the column.
      const std::size_t marks[4] = {i, std::min(lowest, highest), std::max(lowest, highest),
                                    columnEnd - 1};
      for (int m = 0; m < 4; ++m) {
        if (m == 0 || marks[m] != marks[m - 1])
          keep(marks[m]);
      }
      i = columnEnd;
    }
  }

  if (last < end)
    keep(last);
  return PulledIn(out, {box.xMin - kReach * xSpan, box.xMax + kReach * xSpan,
                        box.yMin - kReach * ySpan, box.yMax + kReach * ySpan});
}

}  // namespace

std::vector<PlotPoint> ReducedPolyline(std::span<const double> xs, std::span<const double> ys,
                                       const ViewBox& box, double columns, double offset,
                                       const MinMaxPyramid* pyramid) {
  return ReducedRange(xs, ys, 0, xs.size(), box, columns, offset, pyramid);
}

std::vector<std::vector<PlotPoint>> ReducedPieces(std::span<const double> xs,
                                                  std::span<const double> ys,
                                                  std::span<const double> breaks,
                                                  const ViewBox& box, double columns, double offset,
                                                  const MinMaxPyramid* pyramid) {
  std::vector<std::vector<PlotPoint>> pieces;
  std::size_t begin = 0;
  const auto piece = [&](std::size_t end) {
    if (end > begin)
      pieces.push_back(ReducedRange(xs, ys, begin, end, box, columns, offset, pyramid));
    begin = end;
  };
  for (const double at : breaks)
    piece(static_cast<std::size_t>(
        std::lower_bound(xs.begin() + static_cast<std::ptrdiff_t>(begin), xs.end(), at) -
        xs.begin()));
  piece(xs.size());
  return pieces;
}

}  // namespace rootscan
