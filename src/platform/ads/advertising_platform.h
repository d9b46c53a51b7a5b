#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/ref.h"
#include "platform/ads/show_video_status.h"

namespace holdout {

enum class AdType { IronSource = 0 };

using InterstitialCallback = std::function<void(bool wasShown)>;

/// One ad network. Each request is answered exactly once.
class AdvertisingPlatform : public Tracked {
 public:
  /// Null for a network that the game does not have.
  static std::unique_ptr<AdvertisingPlatform> Create(AdType type);

  AdType PlatformType() const { return platformType; }
  virtual bool IsVideoAvailable() const = 0;
  virtual bool IsInterstitialAvailable() const = 0;
  virtual std::string SDKVersion() const = 0;

  void Initialize();
  void Shutdown();
  void ShowVideo(VideoCallback resultCallback);
  void ShowInterstitial(InterstitialCallback resultCallback);

 protected:
  explicit AdvertisingPlatform(AdType platformType) : platformType(platformType) {}

  virtual void InitializeInternal() = 0;
  /// These two give false when the ad has gone since it was last asked for.
  virtual bool ShowVideoInternal() = 0;
  virtual bool ShowInterstitialInternal() = 0;
  virtual void ShutdownInternal() = 0;

  // What the network reports.
  void VideoShow(bool result);
  void VideoFinish(bool result);
  void InterstitialShow(bool result);
  void InterstitialFinish();

 private:
  AdType platformType;
  bool isInitialized = false;
  VideoCallback showVideoResultCallback;
  InterstitialCallback showInterstitialResultCallback;
};

}  // namespace holdout
