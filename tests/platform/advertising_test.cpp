/*
 * Plays rewarded videos, interstitials and offerwall credits through AdvertisingManager and
 * ZrIronSourceManager while a recording plugin stands in for the native side. The fixture's Ask
 * appends each reported status to one list, so both the number of reports and their order can be
 * checked. Tests steer the outcome by letting game time pass, by scripting the plugin's answers,
 * or by calling back through Tell, which names a registered proxy by its position.
 */
#include "platform/ads/advertising_manager.h"
#include "platform/ads/zr_iron_source_manager.h"
#include "progression/save/save_manager.h"
#include "support/recording_plugin.h"

namespace holdout {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;
using enum ShowVideoStatus;

class RewardedVideo : public ::testing::Test {
 protected:
  RewardedVideo() { game.RunFrames(2); }

  void Ask() {
    AdvertisingManager::Instance().ShowVideo(
        [this](ShowVideoStatus status) { statuses.push_back(status); });
  }

  // The order of these members matters: the game is built from the plugin, and it is destroyed
  // before the list that its pending callbacks write to.
  std::vector<ShowVideoStatus> statuses;
  RecordingPlugin plugin;
  TestGame game{plugin.In({})};
};

TEST_F(RewardedVideo, RewardsOnceWhenWatchedToTheEndAndRefusesAnotherMeanwhile) {
  Ask();
  game.RunFrames();
  std::vector<std::string> texts;
  for (const Driver::Widget& widget : game.Widgets()) texts.push_back(widget.text);
  // A finished screen in place of the video: it says that none is shown, and what it gives.
  EXPECT_THAT(texts, IsSupersetOf({"NO ADVERT TO WATCH", "Reward in 3"}));
  EXPECT_THAT(texts, Not(Contains(HasSubstr("PLACEHOLDER"))));
  game.Wait(2.9f);
  EXPECT_THAT(statuses, IsEmpty());
  // At 2.9 of 3 seconds the first request is still open, so this second one is refused at once.
  // That is why NoVideoAvailable comes before the first request's Success.
  Ask();
  game.Wait(2);
  EXPECT_THAT(statuses, ElementsAre(NoVideoAvailable, Success));
  EXPECT_FALSE(game.Has("VideoPanel"));
}

TEST_F(RewardedVideo, EveryOtherEndingIsReportedOnceAndLeavesTheWayOpen) {
  Ask();
  game.Click("VideoPanel/Frame/Close");
  // Four seconds is longer than the whole countdown, so a reward that survived the closing would
  // show up as an extra status.
  game.Wait(4);

  plugin.reachability = NetworkReachability::NotReachable;
  Ask();
  plugin.reachability = NetworkReachability::ReachableViaCarrierDataNetwork;

  // The video is gone by the time of the bridge's own, last look.
  plugin.Script("ZrIronSourceIsVideoAvailable", {true, true, false, true});
  Ask();

  // Scripted without an answer, the show call leaves the video open until the test speaks for the
  // plugin. The two Tells that follow must give one status between them, VideoCancelled.
  plugin.Script("ZrIronSourceShowVideoAd");
  Ask();
  plugin.Tell("ZrIronSourceSetVideoCallbacks", 0, {false});
  plugin.Tell("ZrIronSourceSetVideoCallbacks", 2, {true});
  game.Wait(1);

  // A platform taken straight from Create has not been initialized here, and it reports that
  // instead of staying silent.
  AdvertisingPlatform::Create(AdType::IronSource)->ShowVideo([this](auto status) {
    statuses.push_back(status);
  });
  EXPECT_THAT(statuses, ElementsAre(VideoCancelled, NoInternetAvailable, NoVideoAvailable,
                                    VideoCancelled, InitializeFailed));
}

TEST_F(RewardedVideo, RefusalsAreCountedAndTheTenthIsAMilestone) {
  plugin.reachability = NetworkReachability::NotReachable;
  for (int count = 0; count < 9; ++count) Ask();
  // Drops the calls of the first nine refusals, so that the next check sees the tenth alone.
  plugin.Take();

  Ask();
  EXPECT_THAT(plugin.Take("Tenjin"),
              ElementsAre(R"(ZrTenjinManagerLogEvent("video_show"))",
                          R"(ZrTenjinManagerLogEvent("ironsource_show_10"))"));
  Ask();
  EXPECT_EQ(plugin.Take("Log").size(), 3u);
  EXPECT_EQ(SaveManager::Instance().GetData().GetStatisticsData().IronSourceVideoShowsCount, 11);
}

TEST_F(RewardedVideo, WaitsWhileAnInterstitialShowsWhichEndsOnce) {
  int finished = 0;
  const auto show = [&finished] {
    AdvertisingManager::Instance().ShowInterstitial([&finished] { ++finished; });
  };
  show();
  EXPECT_EQ(finished, 1) << "the desktop has none to show";

  plugin.Script("ZrIronSourceIsInterstitialAvailable", {true});
  plugin.Script("ZrIronSourceShowInterstitial");
  show();
  // Asked while the interstitial is open, so it is refused. The two callbacks below then raise the
  // count from 1 to 2, not to 3.
  Ask();
  plugin.Tell("ZrIronSourceSetInterstitialCallbacks", 1, {});
  plugin.Tell("ZrIronSourceSetInterstitialCallbacks", 0, {false});
  EXPECT_EQ(finished, 2);
  EXPECT_THAT(statuses, ElementsAre(NoVideoAvailable));
}

TEST_F(RewardedVideo, OfferwallCreditsCountFromTheFirstCheck) {
  std::vector<int> credits;
  ZrIronSourceManager::Events().OnIronSourceOfferwallCreditsReceived.Subscribe(
      [&credits](int amount) { credits.push_back(amount); });
  // The first total, 50, is flagged and only sets the base. Later ones are reported as their
  // distance from it: 70 gives 20 and 90 gives 40, not another 20.
  for (const int total : {50, 70, 90})
    plugin.Tell("ZrIronSourceSetOfferwallCallbacks", 1, {total, total == 50});
  EXPECT_THAT(credits, ElementsAre(20, 40));
}

}  // namespace
}  // namespace holdout
