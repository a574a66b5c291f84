// The error box shows an error's message as a sentence: a period is appended unless the
// message is empty or already ends in a character whose code is "." (46) or below.
#include <string>

#include "solver/solver.h"

namespace rootscan {

std::string ErrorBoxText(const std::exception& error) {
  const auto* own = dynamic_cast<const Exception*>(&error);
  std::string text = own != nullptr ? own->message() : std::string(error.what());
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
    text += '.';
  return text;
}

}  // namespace rootscan
