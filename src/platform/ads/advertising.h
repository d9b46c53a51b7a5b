#pragma once

#include <map>
#include <memory>
#include <span>

#include "platform/ads/advertising_platform.h"

namespace holdout {

/// Picks an ad network by priority, and refuses a second ad while one is showing.
class Advertising {
 public:
  void Initialize(std::span<const AdType> adsTypes);
  void Shutdown();

  void ShowVideo(std::span<const AdType> adPriorityList, VideoCallback callback);
  void ShowInterstitial(std::span<const AdType> adPriorityList,
                        InterstitialCallback onFinishInterstitial);

  bool IsVideoActive() const { return isVideoActive; }
  bool IsInterstitialShowing() const { return isInterstitialShowing; }
  bool IsAdsActive() const { return isVideoActive || isInterstitialShowing; }

 private:
  /// The first network with an ad; failing that the last one, which will say why it has none. Null
  /// when no ad may be shown now.
  AdvertisingPlatform* Choose(std::span<const AdType> adPriorityList,
                              bool (AdvertisingPlatform::*hasAd)() const) const;

  std::map<AdType, std::unique_ptr<AdvertisingPlatform>> advertisingPlatforms;
  bool isInitialized = false;
  bool isVideoActive = false;
  bool isInterstitialShowing = false;
};

}  // namespace holdout
