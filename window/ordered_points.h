// The points of a line series, kept in ascending x. A point whose x equals that of points
// already there goes after all of them, so points of equal x keep the order they came in.
// Nothing is ever removed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rootscan {

class OrderedPoints {
 public:
  struct Point {
    double x;
    double y;
    std::string label;
    std::uint32_t colour;  // 0x00BBGGRR
  };

  // Inserts the point and returns its position.
  std::size_t Add(double x, double y, std::string label, std::uint32_t colour);

  std::size_t Count() const { return points_.size(); }
  const Point& operator[](std::size_t index) const { return points_[index]; }
  const std::vector<Point>& Points() const { return points_; }

 private:
  std::vector<Point> points_;
};

}  // namespace rootscan
