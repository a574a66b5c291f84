// The chart series' insertion rule as stated, kept to check and time the one-pass merge
// against: two arrays, each point inserted after the last point whose x is less than or
// equal to its own, found by walking back from the end.
#pragma once

#include <cstddef>
#include <vector>

namespace rootscan::reference {

struct WalkBackSeries {
  std::vector<double> xs, ys;
  void Add(double x, double y) {
    std::size_t position = xs.size();
    while (position > 0 && xs[position - 1] > x)
      --position;
    xs.insert(xs.begin() + static_cast<std::ptrdiff_t>(position), x);
    ys.insert(ys.begin() + static_cast<std::ptrdiff_t>(position), y);
  }
};

}  // namespace rootscan::reference
