/*
 * Builds a version 4 identifier by filling a pattern with digits from std::random_device.
 */
#include "engine/system/guid.h"

#include <random>
#include <string_view>

namespace holdout {

std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  constexpr std::string_view kVariants = "89ab";
  std::random_device entropy;
  // The fixed 4 marks the version; y takes the variant, 8 to b.
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& letter : guid) {
    if (letter == 'x') letter = kDigits[entropy() % kDigits.size()];
    if (letter == 'y') letter = kVariants[entropy() % kVariants.size()];
  }
  return guid;
}

}  // namespace holdout
