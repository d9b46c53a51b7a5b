#pragma once

namespace holdout {

/// The kinds of card chest. The numbers are saved.
enum class ChestType {
  Wood = 0,
  Fortified = 1,
  Green = 2,
  Violet = 3,
  Blue = 4,
  Red = 5,
  none = 6,
  vip1 = 7,
  vip2 = 8,
  vip3 = 9,
  vip4 = 10,
  vip5 = 11,
  progress1 = 12,
  progress2 = 13,
  progress3 = 14,
  allQuest = 15,
  keysQuest = 16,
  tutorial1 = 17,
  tutorial2 = 18,
  tutorial3 = 19,
};

}  // namespace holdout
