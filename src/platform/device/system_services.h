#pragma once

#include <string>
#include <string_view>

#include "engine/scene/event.h"

namespace holdout {

class Picture;

// Features of other operating systems. They stay in place, doing next to nothing, so that their
// callers need no platform checks.

class ZrMemoryWarningManager {
 public:
  static SubscriptionId RegisterMemoryWarning(std::function<void()> callback);
  static void UnregisterMemoryWarning(SubscriptionId registration);
  /// For the operating system to call; this one never does.
  static void MemoryWarningCallback();
};

class ZrRatePopupManager {
 public:
  static bool IsAvalaiblePopUp() { return false; }
  static void ShowPopUp() {}
};

class ZrSwipeHandlerManager {
 public:
  static void Update() {}
  static std::string PopHistory() { return ""; }
};

class ZrSystemSharingManager {
 public:
  static void Share(std::string_view /*text*/, std::string_view /*imagePath*/,
                    std::string_view /*url*/) {}
  static void Share(std::string_view text, const Picture& image, std::string_view url);
  static void Share(std::string_view /*text*/, std::string_view /*imageBytes*/, int /*widthImage*/,
                    int /*heightImage*/, std::string_view /*url*/) {}
};

}  // namespace holdout
