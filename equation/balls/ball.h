// Balls of Arb (midpoint and radius, every operation's rounding error added to the radius),
// as the certification and the methods' proofs use them: 128 bits of midpoint, balls made
// exactly from extended numbers, extended bounds read back from a ball, and the sign that a
// ball proves. Only the ball-arithmetic sources include this.
#pragma once

#include <arb.h>

#include <cstddef>

#include "equation/extended.h"

namespace rootscan {

// Twice the extended significand: a point's value keeps its sign through a long tree.
inline constexpr slong kBallPrecision = 128;

class Ball {
 public:
  Ball() { arb_init(ball_); }
  ~Ball() { arb_clear(ball_); }
  Ball(const Ball&) = delete;
  Ball& operator=(const Ball&) = delete;
  operator arb_ptr() { return ball_; }
  operator arb_srcptr() const { return ball_; }

 private:
  arb_t ball_;
};

// A few balls in a row, as Arb's vector functions take them, freed with the object.
class BallVector {
 public:
  explicit BallVector(std::size_t n) : n_(static_cast<slong>(n)), v_(_arb_vec_init(n_)) {}
  ~BallVector() { _arb_vec_clear(v_, n_); }
  BallVector(const BallVector&) = delete;
  BallVector& operator=(const BallVector&) = delete;
  operator arb_ptr() { return v_; }
  arb_ptr operator[](std::size_t i) { return v_ + i; }

 private:
  slong n_;
  arb_ptr v_;
};

// The ball that is exactly x (radius 0).
void SetExact(arb_t out, Extended x);
// A ball that holds every number of [a, b].
void SetInterval(arb_t out, Extended a, Extended b);

// arcctg a in (0, pi): the argument of a + i, continuous through a = 0.
void ArccotBall(arb_t out, const arb_t a, slong precision);

// Extended numbers from a ball: its upper end rounded up, its lower end rounded down, its
// midpoint rounded to nearest. Infinite where the ball is not finite or beyond the range.
Extended UpperEnd(const arb_t x);
Extended LowerEnd(const arb_t x);
Extended Midpoint(const arb_t x);
// |x| over the ball: the largest rounded up, the least rounded down.
Extended AbsUpper(const arb_t x);
Extended AbsLower(const arb_t x);

// +1 or -1 when the ball proves that sign; 0 when it holds 0 or is not finite.
int SignOf(const arb_t value);

}  // namespace rootscan
