/*
 * Clears the thread's caches through FLINT, whose cleanup also runs Arb's registered handlers.
 */
#include "equation/balls/thread_caches.h"

#include <flint/flint.h>

namespace rootscan {

void FreeBallCachesOfThisThread() {
  flint_cleanup();
}

}  // namespace rootscan
