#pragma once

#include <functional>

namespace holdout {

/// How a rewarded video ended. Only `Success` earns the reward.
enum class ShowVideoStatus {
  None = 0,
  Success = 1,
  NoInternetAvailable = 2,
  NoVideoAvailable = 3,
  VideoCancelled = 4,
  InitializeFailed = 5,
};

using VideoCallback = std::function<void(ShowVideoStatus)>;

}  // namespace holdout
