/*
 * Numbers the kinds of vibration explicitly in three separate ranges: 0 to 2, 10 to 14 and 100 to
 * 106.
 */
#pragma once

namespace holdout {

enum class VibrationType {
  None = 0,
  Standard = 1,
  Alert = 2,
  Peek = 10,
  Pop = 11,
  Cancel = 12,
  TryAgain = 13,
  Failed = 14,
  NotificationSuccess = 100,
  NotificationWarning = 101,
  NotificationError = 102,
  ImpactLight = 103,
  ImpactMedium = 104,
  ImpactHeavy = 105,
  Selection = 106,
};

}  // namespace holdout
