// Arb keeps caches (constants such as π at the precisions asked, Bernoulli numbers) per
// thread, and frees them only when the thread asks: a worker thread that evaluates balls
// and then ends, as the threads of a pool do when idle, would leave them behind.
#pragma once

namespace rootscan {

// Frees the calling thread's Arb caches; the next ball evaluation there builds them again.
void FreeBallCachesOfThisThread();

// Frees them when a piece of work on a pool's thread ends, however it ends.
class BallCachesFreedAtEnd {
 public:
  BallCachesFreedAtEnd() = default;
  ~BallCachesFreedAtEnd() { FreeBallCachesOfThisThread(); }
  BallCachesFreedAtEnd(const BallCachesFreedAtEnd&) = delete;
  BallCachesFreedAtEnd& operator=(const BallCachesFreedAtEnd&) = delete;
};

}  // namespace rootscan
