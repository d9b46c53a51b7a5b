/*
 * Connects the general ad platform to the static plugin bridge. Requests go down as plain calls,
 * and results come back as events that are subscribed straight to the base class's report methods.
 * The subscriptions last from InitializeInternal to ShutdownInternal.
 */
#include "platform/ads/iron_source_platform.h"

#include "platform/ads/zr_iron_source_manager.h"

namespace holdout {

bool IronSourcePlatform::IsVideoAvailable() const {
  return ZrIronSourceManager::IsVideoAvailable();
}

bool IronSourcePlatform::IsInterstitialAvailable() const {
  return ZrIronSourceManager::IsInterstitialAvailable();
}

void IronSourcePlatform::InitializeInternal() {
  // This returns early when consent has not been settled, and the subscriptions below are made
  // either way.
  ZrIronSourceManager::Initialize();
  auto& events = ZrIronSourceManager::Events();
  events.OnIronSourceVideoShow.Subscribe(this, &IronSourcePlatform::VideoShow);
  events.OnIronSourceVideoFinish.Subscribe(this, &IronSourcePlatform::VideoFinish);
  events.OnIronSourceInterstitialShow.Subscribe(this, &IronSourcePlatform::InterstitialShow);
  events.OnIronSourceInterstitialFinish.Subscribe(this, &IronSourcePlatform::InterstitialFinish);
}

bool IronSourcePlatform::ShowVideoInternal() { return ZrIronSourceManager::ShowVideo(); }

bool IronSourcePlatform::ShowInterstitialInternal() {
  return ZrIronSourceManager::ShowInterstitial();
}

void IronSourcePlatform::ShutdownInternal() {
  auto& events = ZrIronSourceManager::Events();
  // Removal goes by subscriber, so it needs the same object that subscribed.
  events.OnIronSourceVideoShow.UnsubscribeAll(this);
  events.OnIronSourceVideoFinish.UnsubscribeAll(this);
  events.OnIronSourceInterstitialShow.UnsubscribeAll(this);
  events.OnIronSourceInterstitialFinish.UnsubscribeAll(this);
}

}  // namespace holdout
