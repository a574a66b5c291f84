#pragma once

#include <cstddef>
#include <functional>

namespace rootscan {

// Runs work(begin, end) over [0, count), split into one share per processor core, at least
// `minPerShare` items each; the calling thread takes the first share and returns when all
// are done. Where no thread can be had, the calling thread does everything. `work` must
// not throw.
void ForEachShare(std::size_t count, std::size_t minPerShare,
                  const std::function<void(std::size_t, std::size_t)>& work);

}  // namespace rootscan
