#pragma once

#include <string>

#include "engine/system/device.h"

namespace holdout {

/// Whether the device is up to the game.
class DeviceInfo {
 public:
  enum class PerformanceClass {
    TooLow = 0,
    iPhone4 = 1,
    iPhone4S = 2,
    iPad3 = 3,
    iPad4 = 4,
    iPhone5 = 5,
    High = 6,
  };

  static constexpr int LIMIT_PROCESSOR_MHZ = 1400;
  static constexpr int LIMIT_RAM_MB = 1000;
  static constexpr int LIMIT_PROCESSOR_CORES = 4;

  static std::string UUID() { return Device::UniqueIdentifier(); }

  /// Only ever the lowest or the highest.
  static PerformanceClass CurrentClass() {
    const bool isTooLow = Device::ProcessorFrequency() < LIMIT_PROCESSOR_MHZ ||
                          Device::SystemMemorySize() < LIMIT_RAM_MB ||
                          Device::ProcessorCount() < LIMIT_PROCESSOR_CORES;
    return isTooLow ? PerformanceClass::TooLow : PerformanceClass::High;
  }
};

}  // namespace holdout
