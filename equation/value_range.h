// Ranges of extended values over a run of abscissae, and the operations on them that the
// interval evaluation (equation_range_sign.cpp) and the functions' own ranges
// (functions/function_rules.cpp) share. A missing range means that nothing is proven: the
// operation might fault somewhere in the run. See equation_range_sign.cpp for why the
// arithmetic needs no widening and the library functions a relative 2^-56.
#pragma once

#include <optional>

#include "equation/extended.h"

namespace rootscan {

struct Range {
  Extended lo, hi;
};

using RangeResult = std::optional<Range>;

// [lo, hi] when both ends are finite.
RangeResult Checked(Extended lo, Extended hi);
// Ends computed by a library function, widened for its error.
RangeResult Widened(Extended lo, Extended hi);
RangeResult Product(Range a, Range b);
// Nothing where the divisor's range holds 0.
RangeResult Quotient(Range a, Range b);
// a^n for a natural n, by repeated products as the evaluation forms it.
RangeResult PowerN(Range a, int n);
// f over a for an increasing library function f.
RangeResult Increasing(Range a, Extended (*f)(Extended));
// sin and cos over a, with their turning points inside; within [-1, 1] when a is too wide.
RangeResult SineRange(Range a);
RangeResult CosineRange(Range a);
// tg over a; nothing where a pole of tg may lie inside.
RangeResult TangentRange(Range a);

}  // namespace rootscan
