// A min/max pyramid over the y values of a polyline kept in x order: level 0 holds, for
// each block of kLeaf points, the position of its first lowest and first highest value;
// each level above pairs up two nodes of the one below. The extremes of any run of points
// then take O(log n + kLeaf) steps instead of one per point, so a view of millions of
// points reduces per pixel column at the speed of a few thousand.
//
// Positions are 32-bit (the chart keeps at most 2^25 points): the pyramid takes about
// n / 4 bytes, 1/64 of the 16 bytes per point it indexes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace rootscan {

class MinMaxPyramid {
 public:
  static constexpr std::size_t kLeaf = 64;

  // Rebuilds the nodes that cover the points from `from` on: a merge leaves the points
  // before its first insertion as they were.
  void Rebuild(std::span<const double> ys, std::size_t from = 0);
  void Clear();

  // Positions of the first lowest and the first highest of ys[begin, end), begin < end.
  // `ys` is the span the pyramid was built over.
  std::pair<std::size_t, std::size_t> Extremes(std::span<const double> ys, std::size_t begin,
                                               std::size_t end) const;

  std::size_t Bytes() const;

 private:
  struct Node {
    std::uint32_t lowest;
    std::uint32_t highest;
  };

  std::vector<std::vector<Node>> levels_;
};

}  // namespace rootscan
