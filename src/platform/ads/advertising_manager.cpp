/*
 * Gives the game one place to ask for ads, with a fixed list of networks, and keeps the count of
 * videos asked for. OnCreate fills the list and starts the networks, and OnDestroy shuts them
 * down. When a video is answered, the events are logged, the caller's callback runs, the count
 * goes up and the save is written, in that order.
 */
#include "platform/ads/advertising_manager.h"

#include "platform/analytics/analytics_manager.h"
#include "progression/save/save_manager.h"

namespace holdout {
namespace {

using AnalyticsType = AnalyticsManager::AnalyticsType;

constexpr int kReportedShowCounts[] = {10, 20, 30};

// One answer is logged as three events, since the backends know it by different names. Appsflyer
// gets two of them.
void LogVideoShow() {
  using Keys = AnalyticsKeys::UA;
  AnalyticsManager::LogEvent(Keys::APPSFLYER_IRONSOURCE_VIDEO_SHOW_EVENT, nullptr,
                             AnalyticsType::Appsflyer);
  AnalyticsManager::LogEvent(Keys::IRONSOURCE_VIDEO_SHOW_EVENT, nullptr,
                             AnalyticsType::Appsflyer | AnalyticsType::Omni);
  AnalyticsManager::LogEvent(Keys::TENJIN_IRONSOURCE_VIDEO_SHOW_EVENT, nullptr,
                             AnalyticsType::Tenjin);
}

}  // namespace

void AdvertisingManager::OnCreate() {
  SingletonScenelet::OnCreate();
  Initialize();
}

void AdvertisingManager::OnDestroy() {
  // Cleared so that a later Initialize starts the networks again.
  isInitialized = false;
  advertising.Shutdown();
  SingletonScenelet::OnDestroy();
}

void AdvertisingManager::Initialize() {
  if (std::exchange(isInitialized, true)) return;
  // Set before the networks start, as the same list says which to create and in what order to try
  // them.
  adPriorityList = {AdType::IronSource};
  advertising.Initialize(adPriorityList);
}

void AdvertisingManager::ShowVideo(VideoCallback callback) {
  // Refusals are counted too: the figure is of videos asked for.
  advertising.ShowVideo(adPriorityList, [callback = std::move(callback)](ShowVideoStatus status) {
    LogVideoShow();
    // An empty callback is allowed here, because Advertising is handed the lambda around it.
    if (callback) callback(status);
    StatisticsData& statistics = SaveManager::Instance().GetData().GetStatisticsData();
    // Raised before it is passed on, so the tenth video reports 10 and not 9.
    TrySendEventForIronSourceShowsCount(++statistics.IronSourceVideoShowsCount);
    // With whatever the video paid for, in the same commit.
    SaveManager::Instance().SaveData();
  });
}

void AdvertisingManager::ShowInterstitial(std::function<void()> onFinishInterstitial) {
  advertising.ShowInterstitial(adPriorityList, [onFinish = std::move(onFinishInterstitial)](bool) {
    if (onFinish) onFinish();
  });
}

void AdvertisingManager::TrySendEventForIronSourceShowsCount(int count) {
  // Only an exact match is reported: 10 sends "ironsource_show_10", while 11 and 40 send nothing.
  if (std::ranges::count(kReportedShowCounts, count) == 0) return;
  AnalyticsManager::LogEvent(
      AnalyticsKeys::UA::IRONSOURCE_VIDEO_SHOWS_COUNT_EVENT + std::to_string(count), nullptr,
      AnalyticsManager::kAttributionBackends);
}

}  // namespace holdout
