/*
 * Holds the part of showing an ad that does not depend on the network: the checks before it, the
 * waiting callback and the translation of reports into an answer. A request is stored, then handed
 * to the derived class, whose later reports come back through VideoShow, VideoFinish and their
 * interstitial counterparts. Videos and interstitials wait in separate slots, with room for one
 * callback in each.
 */
#include "platform/ads/advertising_platform.h"

#include <utility>

#include "engine/system/device_plugin.h"
#include "platform/ads/iron_source_platform.h"

namespace holdout {
namespace {

bool IsReachable() {
  return DevicePlugin::Current().Reachability() != NetworkReachability::NotReachable;
}

/// The callback is forgotten first, so that it may ask for the next ad.
template <class Result>
void Answer(std::function<void(Result)>& waiting, Result result) {
  // An emptied slot makes a further report do nothing, so a finish that follows a failed show is
  // not answered again.
  if (const auto callback = std::exchange(waiting, {})) callback(result);
}

}  // namespace

std::unique_ptr<AdvertisingPlatform> AdvertisingPlatform::Create(AdType type) {
  return type == AdType::IronSource ? std::make_unique<IronSourcePlatform>() : nullptr;
}

void AdvertisingPlatform::Initialize() {
  if (!std::exchange(isInitialized, true)) InitializeInternal();
}

void AdvertisingPlatform::Shutdown() {
  if (std::exchange(isInitialized, false)) ShutdownInternal();
}

void AdvertisingPlatform::ShowVideo(VideoCallback resultCallback) {
  // The order of the checks decides the status: offline with no video loaded gives
  // NoInternetAvailable, not NoVideoAvailable.
  if (!isInitialized) return resultCallback(ShowVideoStatus::InitializeFailed);
  if (!IsReachable()) return resultCallback(ShowVideoStatus::NoInternetAvailable);
  if (!IsVideoAvailable()) return resultCallback(ShowVideoStatus::NoVideoAvailable);
  // Stored before the network is asked, so that a report arriving during the call finds it.
  showVideoResultCallback = std::move(resultCallback);
  if (!ShowVideoInternal()) Answer(showVideoResultCallback, ShowVideoStatus::NoVideoAvailable);
}

void AdvertisingPlatform::ShowInterstitial(InterstitialCallback resultCallback) {
  if (!isInitialized || !IsReachable() || !IsInterstitialAvailable()) return resultCallback(false);
  showInterstitialResultCallback = std::move(resultCallback);
  if (!ShowInterstitialInternal()) Answer(showInterstitialResultCallback, false);
}

void AdvertisingPlatform::VideoShow(bool result) {
  // A successful start answers nothing, since the caller is waiting for the end, which VideoFinish
  // reports.
  if (!result) Answer(showVideoResultCallback, ShowVideoStatus::VideoCancelled);
}

void AdvertisingPlatform::VideoFinish(bool result) {
  Answer(showVideoResultCallback,
         result ? ShowVideoStatus::Success : ShowVideoStatus::VideoCancelled);
}

void AdvertisingPlatform::InterstitialShow(bool result) {
  if (!result) Answer(showInterstitialResultCallback, false);
}

void AdvertisingPlatform::InterstitialFinish() { Answer(showInterstitialResultCallback, true); }

}  // namespace holdout
