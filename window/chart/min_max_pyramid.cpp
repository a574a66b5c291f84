// Nodes are combined strictly left to right and a tie keeps the left position, so every
// answer names the first point of the extreme value, as a walk through the run finds it.
#include "window/chart/min_max_pyramid.h"

#include <algorithm>

namespace rootscan {

namespace {

// Answers where the lowest and highest y of a run lie by combining precomputed block extremes with
// short scans at the run's two ends. Rebuild fills the levels bottom up, and Extremes climbs them,
// taking at most one node per side per level. Nodes hold positions, not values, so each comparison
// reads `ys` again, and a query needs the same values the last Rebuild saw.
struct Extreme {
  std::size_t lowest;
  std::size_t highest;
};

// `right` follows `left` in line order.
Extreme Combine(std::span<const double> ys, Extreme left, Extreme right) {
  return {ys[right.lowest] < ys[left.lowest] ? right.lowest : left.lowest,
          ys[right.highest] > ys[left.highest] ? right.highest : left.highest};
}

// Needs begin < end: an empty range would still name `begin`.
Extreme Scan(std::span<const double> ys, std::size_t begin, std::size_t end) {
  Extreme e{begin, begin};
  for (std::size_t i = begin + 1; i < end; ++i) {
    if (ys[i] < ys[e.lowest])
      e.lowest = i;
    if (ys[i] > ys[e.highest])
      e.highest = i;
  }
  return e;
}

}  // namespace

void MinMaxPyramid::Rebuild(std::span<const double> ys, std::size_t from) {
  if (ys.empty()) {
    Clear();
    return;
  }
  std::size_t count = (ys.size() + kLeaf - 1) / kLeaf;
  // Earlier nodes are kept, so they must already be built over unchanged values. With from = 200,
  // blocks from 3 on are redone, then nodes from 1 on, then from 0 on.
  std::size_t first = std::min(from / kLeaf, count);
  if (levels_.empty())
    levels_.emplace_back();
  levels_[0].resize(count);
  for (std::size_t block = first; block < count; ++block) {
    const Extreme e = Scan(ys, block * kLeaf, std::min(ys.size(), (block + 1) * kLeaf));
    levels_[0][block] = {static_cast<std::uint32_t>(e.lowest),
                         static_cast<std::uint32_t>(e.highest)};
  }
  std::size_t level = 1;
  for (; count > 1; ++level) {
    if (levels_.size() <= level)
      levels_.emplace_back();
    // Bound only after emplace_back, which may move the levels.
    const std::vector<Node>& below = levels_[level - 1];
    count = (count + 1) / 2;
    first /= 2;
    std::vector<Node>& nodes = levels_[level];
    nodes.resize(count);
    for (std::size_t j = first; j < count; ++j) {
      const Node& left = below[2 * j];
      // An odd node out has no partner and is carried up as it is.
      if (2 * j + 1 == below.size()) {
        nodes[j] = left;
        continue;
      }
      const Node& right = below[2 * j + 1];
      const Extreme e = Combine(ys, {left.lowest, left.highest}, {right.lowest, right.highest});
      nodes[j] = {static_cast<std::uint32_t>(e.lowest), static_cast<std::uint32_t>(e.highest)};
    }
  }
  // Drops upper levels left from a longer series.
  levels_.resize(level);
}

void MinMaxPyramid::Clear() {
  // The swap frees the memory, which clear() would keep as capacity.
  std::vector<std::vector<Node>>().swap(levels_);
}

std::pair<std::size_t, std::size_t> MinMaxPyramid::Extremes(std::span<const double> ys,
                                                            std::size_t begin,
                                                            std::size_t end) const {
  std::size_t firstBlock = (begin + kLeaf - 1) / kLeaf;
  std::size_t endBlock = end / kLeaf;
  // No whole block fits: for [10, 100) both bounds are 1.
  if (levels_.empty() || firstBlock >= endBlock) {
    const Extreme e = Scan(ys, begin, end);
    return {e.lowest, e.highest};
  }
  // On a block boundary the head is empty, so `begin` alone seeds the result; meeting it again in
  // its block changes nothing.
  Extreme result = Scan(ys, begin, firstBlock * kLeaf == begin ? begin + 1 : firstBlock * kLeaf);
  // Nodes taken from the right end, to be combined last, in line order.
  Node right[64];
  int rightCount = 0;
  for (std::size_t level = 0; firstBlock < endBlock; ++level) {
    const std::vector<Node>& nodes = levels_[level];
    // For [100, 1000), blocks 2 to 14 are whole: the left side takes blocks 2-3, then 4-7; the
    // right side takes 14, 12-13, then 8-11.
    if (firstBlock & 1) {
      const Node& n = nodes[firstBlock++];
      result = Combine(ys, result, {n.lowest, n.highest});
    }
    if (endBlock & 1)
      right[rightCount++] = nodes[--endBlock];
    firstBlock >>= 1;
    endBlock >>= 1;
  }
  // The last node pushed lies leftmost, so popping restores line order.
  while (rightCount > 0) {
    const Node& n = right[--rightCount];
    result = Combine(ys, result, {n.lowest, n.highest});
  }
  if (end > (end / kLeaf) * kLeaf)
    result = Combine(ys, result, Scan(ys, (end / kLeaf) * kLeaf, end));
  return {result.lowest, result.highest};
}

std::size_t MinMaxPyramid::Bytes() const {
  std::size_t bytes = 0;
  for (const std::vector<Node>& nodes : levels_)
    bytes += nodes.capacity() * sizeof(Node);
  return bytes;
}

}  // namespace rootscan
