/*
 * Checks the bridge between the game and its Android plugin: class lookup, the thread and moment
 * at which callbacks run, shared registration, and native popups. Calls going out are read back
 * from the recording plugin as text, while calls coming in are made with Tell or directly on a
 * proxy. The threading test needs real thread identities, so it uses a second thread and no
 * plugin.
 */
#include <thread>

#include "engine/system/time.h"
#include "platform/bridge/zr_activity.h"
#include "platform/bridge/zr_android_java_callback.h"
#include "support/recording_plugin.h"

namespace holdout {
namespace {

using ::testing::ElementsAre;
using ButtonIndex = ZrAndroidButtonOnPopup::ButtonIndex;

TEST(PluginBridge, LooksAClassUpOnceAndFailsOnWhatThePluginLacks) {
  RecordingPlugin plugin;
  TestGame game(plugin.In());
  ZrActivity::ShowToast("hi");
  EXPECT_FALSE(ZrActivity::IsNeedUpdate());
  // Two different calls went to the class, yet it was looked up a single time.
  EXPECT_THAT(plugin.classesAskedFor, ElementsAre("com.zrplug.ZrActivity.ZrActivity"));

  EXPECT_THROW(PluginClass("com.zrplug.Nothing.Nothing"), PluginError);
  EXPECT_THROW(PluginClass("com.zrplug.ZrActivity.ZrActivity").CallStatic("Fly"), PluginError);
}

TEST(PluginBridge, ACallbackRunsOnThePluginsThreadUnlessItHasADelay) {
  TestGame game(EmptyScene());
  // With the time scale at zero the delayed callback below must still arrive, so its delay does
  // not depend on scaled time.
  Time::SetScale(0);
  std::map<int, std::thread::id> ranOn;
  const auto note = [&ranOn](int number) { ranOn[number] = std::this_thread::get_id(); };
  // Four cases by index: no delay, a delay of zero, a delay of 0.06 seconds, and an empty
  // function, which must be tolerated when called.
  const std::shared_ptr<PluginProxy> proxies[] = {Receiver(note), Receiver(note, 0),
                                                  Receiver(note, 0.06f),
                                                  Receiver(std::function<void(int)>())};

  // Joining before the map is read means that the two threads never touch it at the same time.
  // Only callback 0 has run by then.
  std::thread([&proxies] {
    for (int number = 0; number < 4; ++number) proxies[number]->OnCallback({number});
  }).join();
  ASSERT_EQ(ranOn.size(), 1u);
  EXPECT_NE(ranOn.at(0), std::this_thread::get_id());

  // A zero delay still moves the callback to the game's thread, on the next frame. The 0.06 second
  // one is still waiting after three frames and has run after the fourth.
  game.RunFrames();
  EXPECT_EQ(ranOn.at(1), std::this_thread::get_id());
  game.RunFrames(2);
  EXPECT_FALSE(ranOn.contains(2));
  game.RunFrames();
  EXPECT_EQ(ranOn.at(2), std::this_thread::get_id());
  EXPECT_THROW(proxies[0]->OnCallback({"text"}), PluginError);

  ranOn.clear();
  game.Restart();
  // Even the proxy without a delay, which would run at once, must do nothing after the restart.
  for (const auto& proxy : proxies) proxy->OnCallback({0});
  game.Wait(0.2f);
  EXPECT_TRUE(ranOn.empty()) << "The proxies of an earlier run are deaf.";
}

TEST(PluginBridge, VisibilityIsRegisteredOnceForAllSubscribers) {
  RecordingPlugin plugin;
  TestGame game(plugin.In());
  int heard = 0;
  for (int count = 0; count < 2; ++count)
    ZrActivity::SubscribeOnChangeVisibleState([&heard](bool) { ++heard; });
  plugin.Tell("ZrActivitySetCallbackChangeVisibleState", 0, {false});
  EXPECT_EQ(plugin.Take().size(), 1u);
  EXPECT_EQ(heard, 2);
}

TEST(NativePopup, PutsButtonsInTheirSlotsAndKeepsInputFromTheGame) {
  RecordingPlugin plugin;
  TestGame game(plugin.In());
  game.Make(R"({"components": {"Canvas": {}}, "children": {"Play": "ui/button_yellow"}})");
  std::string pressed;
  // Both buttons claim the Neutral slot and the later one wins: the plugin gets null, null,
  // "Later", and the first button's action can no longer be reached.
  const ZrAndroidButtonOnPopup buttons[] = {
      {"Never", [&] { pressed += "never"; }, ButtonIndex::Neutral},
      {"Later", [&] { pressed += "later"; }, ButtonIndex::Neutral}};

  ZrActivity::ShowPopup("Title", "Text", false, buttons, true);
  EXPECT_THAT(
      plugin.Take(),
      ElementsAre(
          R"(ZrActivityShowPopup("Title", "Text", false, [null, null, "Later"], null, null, proxy, true))"));
  EXPECT_THROW(game.Click("Play"), DriverError);
  EXPECT_THROW(game.Click("Close"), DriverError);
  // The key is really pressed, but the game reads it as up while the popup is open. Answering the
  // popup gives both clicks and keys back.
  game.SetKey(Key::Escape, true);
  EXPECT_FALSE(Input::GetKey(Key::Escape));

  game.Click("Later");
  EXPECT_EQ(pressed, "later");
  EXPECT_NO_THROW(game.Click("Play"));
  game.SetKey(Key::Escape, true);
  EXPECT_TRUE(Input::GetKey(Key::Escape));
}

}  // namespace
}  // namespace holdout
