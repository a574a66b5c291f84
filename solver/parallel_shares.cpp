#include "solver/parallel_shares.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace rootscan {

void ForEachShare(std::size_t count, std::size_t minPerShare,
                  const std::function<void(std::size_t, std::size_t)>& work) {
  // Asking the system for the core count costs a system call: once is enough.
  static const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t shares =
      std::clamp<std::size_t>(count / std::max<std::size_t>(minPerShare, 1), 1, cores);
  const std::size_t share = (count + shares - 1) / shares;
  std::size_t next = std::min(share, count);  // the calling thread takes [0, share)
  {
    std::vector<std::jthread> helpers;
    try {
      for (; next < count; next += share) {
        const std::size_t end = std::min(next + share, count);
        helpers.emplace_back(work, next, end);
      }
    } catch (const std::system_error&) {
      work(next, count);  // no thread to be had: the rest is done here
    }
    work(0, std::min(share, count));
  }  // the helpers join here
}

}  // namespace rootscan
