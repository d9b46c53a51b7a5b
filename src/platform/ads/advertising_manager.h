#pragma once

#include <functional>
#include <vector>

#include "core/singletons/singleton_scenelet.h"
#include "platform/ads/advertising.h"

namespace holdout {

/// Where the game asks for a rewarded video. It must be made after consent has been given.
class AdvertisingManager final : public SingletonScenelet<AdvertisingManager> {
 public:
  void Initialize();

  /// `callback` gets one status: a refusal at once, the end of a video on a later frame. By then
  /// its asker may be gone, so capture `Ref`s.
  void ShowVideo(VideoCallback callback);
  /// `onFinishInterstitial` is called whether or not one was shown.
  void ShowInterstitial(std::function<void()> onFinishInterstitial);
  void ShowCrossPromo() {}
  static void TrySendEventForIronSourceShowsCount(int count);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Advertising advertising;
  std::vector<AdType> adPriorityList;
  bool isInitialized = false;
};

}  // namespace holdout
