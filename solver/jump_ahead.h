// The scan's points are accumulated: each is the extended sum of the one before and the
// search step H, rounded to nearest. Inside one binade, where every extended number is a
// multiple of the same unit u, x + H rounds to x + d with one d for every x there: H
// rounded to a multiple of u. Only when H lies exactly halfway between two multiples does
// the tie go to the even neighbour, so that d depends on the last bit of x; but a sum
// rounded inside the binade is then even, and from an even point the step is again the same
// even multiple. So once two additions inside one binade have led from y to z to w, the
// points after z are z + k (w - z), exactly, for as long as they stay inside that binade.
//
// Inside means 2^e <= x < 2^(e+1) on the positive side, and 2^e < |x| < 2^(e+1) on the
// negative side: a sum just short of -2^e in magnitude is rounded on the finer grid of the
// binade below, and can land on -2^e from there. Zero, and magnitudes so small that the
// grid is no longer tied to the exponent, are inside no binade.
#pragma once

#include <cstdint>

#include "solver/solver.h"

namespace rootscan {

class JumpAhead {
 public:
  // Tells of one real addition: `to` is the rounded sum of `from` and the step.
  void Added(Extended from, Extended to);

  // How many points after the latest one told of can be had at once: the k-th is that
  // point + k d, and every one of them lies inside its binade and at or below `limit`. 0
  // until two additions inside the binade have led to the latest point.
  std::uint64_t PointsAhead(Extended limit) const;

  // The k-th point after the latest one, 1 <= k <= PointsAhead(...).
  Extended PointAfter(std::uint64_t k) const;
  // Moves to that point: it becomes the latest.
  Extended Jump(std::uint64_t k) { return latest_ = PointAfter(k); }

 private:
  Extended latest_ = 0;
  bool reachedInside_ = false;  // the latest point came from a point of its own binade
  bool ready_ = false;          // ... and so did the one before it: stride_ holds
  Extended stride_ = 0;
};

}  // namespace rootscan
