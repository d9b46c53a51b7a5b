/*
 * Routes a request for an ad to one of the networks created at start-up, following the caller's
 * order of preference. A show call picks its network through Choose, which gives none while an ad
 * of either kind is showing. The caller's callback is then wrapped, so that a busy flag goes up at
 * once and comes down when the answer arrives. Requests made before Initialize or after Shutdown
 * are refused through the same callback.
 */
#include "platform/ads/advertising.h"

#include <utility>

namespace holdout {
namespace {

/// Sets `isShowing` until the callback it returns has been called.
template <class Result>
std::function<void(Result)> WhileShowing(bool& isShowing, std::function<void(Result)> callback) {
  isShowing = true;
  // The flag is held by reference, so its owner must outlive the callback. It is cleared before
  // the callback runs, so that a callback asking for another ad is not refused on account of this
  // one.
  return [&isShowing, callback = std::move(callback)](Result result) {
    isShowing = false;
    callback(result);
  };
}

}  // namespace

void Advertising::Initialize(std::span<const AdType> adsTypes) {
  if (std::exchange(isInitialized, true)) return;
  // Shutdown leaves the networks in the map, so a new start drops them here.
  advertisingPlatforms.clear();
  for (const AdType type : adsTypes) {
    // A type listed twice gets one network, and a type that Create does not know gets none.
    if (advertisingPlatforms.contains(type)) continue;
    auto platform = AdvertisingPlatform::Create(type);
    if (!platform) continue;
    platform->Initialize();
    advertisingPlatforms.emplace(type, std::move(platform));
  }
}

void Advertising::Shutdown() {
  if (!std::exchange(isInitialized, false)) return;
  for (const auto& [type, platform] : advertisingPlatforms) platform->Shutdown();
}

void Advertising::ShowVideo(std::span<const AdType> adPriorityList, VideoCallback callback) {
  AdvertisingPlatform* platform = Choose(adPriorityList, &AdvertisingPlatform::IsVideoAvailable);
  // The callback runs inside this call on a refusal, and it must not be empty: an empty
  // std::function throws when called.
  if (!platform) return callback(ShowVideoStatus::NoVideoAvailable);
  platform->ShowVideo(WhileShowing(isVideoActive, std::move(callback)));
}

void Advertising::ShowInterstitial(std::span<const AdType> adPriorityList,
                                   InterstitialCallback onFinishInterstitial) {
  AdvertisingPlatform* platform =
      Choose(adPriorityList, &AdvertisingPlatform::IsInterstitialAvailable);
  if (!platform) return onFinishInterstitial(false);
  platform->ShowInterstitial(WhileShowing(isInterstitialShowing, std::move(onFinishInterstitial)));
}

AdvertisingPlatform* Advertising::Choose(std::span<const AdType> adPriorityList,
                                         bool (AdvertisingPlatform::*hasAd)() const) const {
  if (!isInitialized) return nullptr;
  AdvertisingPlatform* candidate = nullptr;
  for (const AdType type : adPriorityList) {
    const auto found = advertisingPlatforms.find(type);
    candidate = found != advertisingPlatforms.end() ? found->second.get() : nullptr;
    if (candidate && (candidate->*hasAd)()) break;
  }
  return IsAdsActive() ? nullptr : candidate;
}

}  // namespace holdout
