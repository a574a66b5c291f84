/*
 * Joins the keys of kAllMethods in table order with ", ", and puts `lastJoin` before the last; a
 * single key gets no separator.
 */
#include "solver/methods/method_key_list.h"

#include "solver/methods/method_id.h"

namespace rootscan {

std::string MethodKeyList(std::string_view lastJoin) {
  std::string list;
  for (std::size_t n = 0; n < kAllMethods.size(); ++n) {
    if (n > 0)
      list += n + 1 == kAllMethods.size() ? lastJoin : std::string_view(", ");
    list += MethodKey(kAllMethods[n]);
  }
  return list;
}

}  // namespace rootscan
