// What of a long polyline is worth drawing: in each pixel column only the first, lowest,
// highest and last point (in line order) can change the pixels, so a line through
// millions of points draws as a few per column with the same look.
#pragma once

#include <span>
#include <vector>

namespace rootscan {

class MinMaxPyramid;

struct ViewBox {
  double xMin, xMax, yMin, yMax;
  bool operator==(const ViewBox&) const = default;
};

struct PlotPoint {
  double x, y;
  bool operator==(const PlotPoint&) const = default;
};

// The points of the polyline (xs ascending) to draw in `box`, which is `columns` pixels
// wide and starts `offset` (0..1) into its first pixel column: those within [xMin, xMax]
// reduced per pixel column, and the nearest point beyond each side so the line runs on to
// the edges. Points far outside the box are pulled in along their segments to a million
// box sizes from it, which keeps every pixel coordinate in integer range and leaves the
// visible part of the line where it was.
// With a `pyramid` built over `ys`, each column's extremes are found through it instead of
// by walking the column: the same points, found in O(columns * log n).
std::vector<PlotPoint> ReducedPolyline(std::span<const double> xs, std::span<const double> ys,
                                       const ViewBox& box, double columns, double offset = 0,
                                       const MinMaxPyramid* pyramid = nullptr);

// The same polyline cut at each of `breaks` (ascending): no segment joins a point before a
// break to one at or after it, as the chord across a pole would join its two branches.
// Each piece that has points is reduced as above, over its own points only, with the same
// pyramid over the whole of `ys`.
std::vector<std::vector<PlotPoint>> ReducedPieces(
    std::span<const double> xs, std::span<const double> ys, std::span<const double> breaks,
    const ViewBox& box, double columns, double offset = 0, const MinMaxPyramid* pyramid = nullptr);

}  // namespace rootscan
