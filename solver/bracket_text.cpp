// The ends are written as the report writes numbers (precision 7, 7 decimals); while the two
// texts are equal, one more decimal is added, with up to 18 significant digits.
#include "solver/bracket_text.h"

namespace rootscan {

std::pair<std::string, std::string> BracketTexts(Extended low, Extended high, char separator) {
  std::pair<std::string, std::string> texts{NumberToFixedText(low, 7, 7, separator),
                                            NumberToFixedText(high, 7, 7, separator)};
  for (int decimals = 8; texts.first == texts.second && decimals <= 18; ++decimals) {
    texts = {NumberToFixedText(low, 18, decimals, separator),
             NumberToFixedText(high, 18, decimals, separator)};
  }
  return texts;
}

}  // namespace rootscan
