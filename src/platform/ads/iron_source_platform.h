/*
 * Declares the adapter that lets the ad code use the plugin bridge through the general platform
 * interface.
 */
#pragma once

#include "platform/ads/advertising_platform.h"

namespace holdout {

/// The ad network behind `ZrIronSourceManager`.
class IronSourcePlatform final : public AdvertisingPlatform {
 public:
  IronSourcePlatform() : AdvertisingPlatform(AdType::IronSource) {}

  bool IsVideoAvailable() const override;
  bool IsInterstitialAvailable() const override;
  std::string SDKVersion() const override { return ""; }

 private:
  // Private, as the base's Initialize and Shutdown call these two and guard against repeats.
  void InitializeInternal() override;
  bool ShowVideoInternal() override;
  bool ShowInterstitialInternal() override;
  void ShutdownInternal() override;
};

}  // namespace holdout
