/*
 * Keeps the player's progress as one JSON object in memory and exchanges it as a whole with the
 * games service. Setters and getters work on the memory copy alone; `Save` sends all of it, and a
 * load replaces all of it. `Initialize` has to get through sign-in before loads and saves do
 * anything. The plugin answers later, through two callbacks that update the shared `State` and
 * raise the events.
 */
#include "platform/social/zr_saved_games_gpgs.h"

#include <cmath>

#include "core/debug/custom_debug.h"
#include "core/json/json_convert.h"
#include "platform/bridge/zr_android_java_callback.h"
#include "platform/bridge/zr_android_java_singletone.h"
#include "platform/social/zr_social_gpgs.h"

namespace holdout {
namespace {

using Plugin = ZrAndroidJavaSingletone<ZrSavedGamesGPGS>;

// `gameProgress` starts as an empty object, so values can be set before a load. `isInitialize`
// means that the callbacks are registered, `isLoaded` that the latest load answer was a JSON
// object.
struct State {
  DataNode gameProgress = DataNode::Object();
  bool isInitialize = false;
  bool isLoaded = false;
  Event<bool> onProgressLoad;
  Event<bool> onProgressSaved;
};

DataNode& Progress() { return AppState<State>().gameProgress; }

void SetValue(const std::string& key, DataNode value, bool saveServerImmediately) {
  Progress().Set(key, std::move(value));
  if (saveServerImmediately) ZrSavedGamesGPGS::Save();
}

void JSONGameProgressLoaded(const PluginText& json) {
  CustomDebug::Log("JSONGameProgressLoaded {}", json.value_or(""));
  State& state = AppState<State>();
  const auto loaded = JsonConvert::DeserializeObject<DataNode>(json.value_or(""));
  // Valid JSON is not enough: an array such as [1] counts as a failed load, because keys can be
  // set only on an object. A failed load also leaves the store empty, and a good one drops values
  // that were set but not saved.
  state.isLoaded = loaded && loaded->IsObject();
  state.gameProgress = state.isLoaded ? *loaded : DataNode::Object();
  state.onProgressLoad(state.isLoaded);
}

void GameProgressSaved(bool success) {
  CustomDebug::Log("GameProgressSaved {}", success ? "True" : "False");
  // After a failed save the account's copy is asked for again, and its answer replaces the local
  // values. `isLoaded` is false until then.
  if (!success) {
    AppState<State>().isLoaded = false;
    ZrSavedGamesGPGS::LoadGameProgress();
  }
  AppState<State>().onProgressSaved(success);
}

}  // namespace

Event<bool>& ZrSavedGamesGPGS::OnProgressLoad() { return AppState<State>().onProgressLoad; }

Event<bool>& ZrSavedGamesGPGS::OnProgressSaved() { return AppState<State>().onProgressSaved; }

void ZrSavedGamesGPGS::Initialize() {
  if (AppState<State>().isInitialize) return;
  Plugin::CallStatic(METHOD_INIT);
  ZrLocalUserGPGS& user = ZrLocalUserGPGS::Instance();
  if (!user.Authenticated()) {
    CustomDebug::Log("Try Authenticate for Initialize ZrSavedGamesGPGS");
    // The sign-in answer comes later, so `Initialize` is run again from the start once it
    // succeeds. `isInitialize` is still false at that point, which lets the second run through.
    // After a failed sign-in nothing retries; the caller has to call again.
    user.Authenticate([](bool success) {
      if (success) Initialize();
    });
    return;
  }
  CustomDebug::Log("ZrSavedGamesGPGS Initialized");
  // Must be set before `LoadGameProgress`, which returns at once while `IsAuthenticated` is false.
  // The callbacks also come first, so that the answer has somewhere to go.
  AppState<State>().isInitialize = true;
  Plugin::CallStatic(METHOD_SET_CALLBACKS,
                     {Receiver(GameProgressSaved), Receiver(JSONGameProgressLoaded)});
  LoadGameProgress();
}

bool ZrSavedGamesGPGS::IsAuthenticated() {
  const ZrSocialGPGS& social = ZrSocialGPGS::Instance();
  // The flag is tested first, so the plugin is not asked for permissions before `Initialize` is
  // done. Both permissions are needed.
  return AppState<State>().isInitialize &&
         social.HasPermission(ZrGooglePermission::DriveAppFolder) &&
         social.HasPermission(ZrGooglePermission::GamesLite);
}

bool ZrSavedGamesGPGS::IsLoaded() { return AppState<State>().isLoaded; }

void ZrSavedGamesGPGS::LoadGameProgress() {
  if (!IsAuthenticated()) return;
  CustomDebug::Log("Load GameProgress");
  Plugin::CallStatic(METHOD_LOAD_GAME_PROGRESS);
}

void ZrSavedGamesGPGS::Save() {
  // Returns silently and raises no event. The values stay in memory and go out with the next save
  // that gets through, unless a load replaces them first.
  if (!IsAuthenticated()) return;
  const std::string json = JsonConvert::SerializeObject(Progress());
  CustomDebug::Log("Save GameProgress {}", json);
  Plugin::CallStatic(METHOD_SAVE_GAME_PROGRESS, {json});
}

void ZrSavedGamesGPGS::DeleteGameProgress() {
  if (!IsAuthenticated()) return;
  CustomDebug::Log("Delete GameProgress");
  Plugin::CallStatic(METHOD_DELETE_GAME_PROGRESS);
}

void ZrSavedGamesGPGS::SetBool(const std::string& key, bool value, bool saveServerImmediately) {
  SetValue(key, value, saveServerImmediately);
}

void ZrSavedGamesGPGS::SetInt(const std::string& key, int value, bool saveServerImmediately) {
  SetValue(key, value, saveServerImmediately);
}

void ZrSavedGamesGPGS::SetFloat(const std::string& key, float value, bool saveServerImmediately) {
  SetValue(key, value, saveServerImmediately);
}

void ZrSavedGamesGPGS::SetDouble(const std::string& key, double value, bool saveServerImmediately) {
  SetValue(key, value, saveServerImmediately);
}

void ZrSavedGamesGPGS::SetString(const std::string& key, const std::string& value,
                                 bool saveServerImmediately) {
  SetValue(key, value, saveServerImmediately);
}

void ZrSavedGamesGPGS::SetDateTime(const std::string& key, DateTime value,
                                   bool saveServerImmediately) {
  // The date is turned into JSON text and parsed back into a node, whose "iso" text `GetDateTime`
  // reads.
  SetValue(key, DataNode::Parse(JsonConvert::SerializeObject(value)), saveServerImmediately);
}

bool ZrSavedGamesGPGS::GetBool(std::string_view key, bool defaultValue) {
  // The default passes through as 1 or 0, and any stored number but 0 is true, 0.5 included.
  return GetDouble(key, defaultValue) != 0;
}

int ZrSavedGamesGPGS::GetInt(std::string_view key, int defaultValue) {
  // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. The
  // range is checked before the cast, which is undefined for a value that does not fit an int.
  const double rounded = std::nearbyint(GetDouble(key, defaultValue));
  return rounded >= INT32_MIN && rounded <= INT32_MAX ? static_cast<int>(rounded) : defaultValue;
}

float ZrSavedGamesGPGS::GetFloat(std::string_view key, float defaultValue) {
  return static_cast<float>(GetDouble(key, defaultValue));
}

double ZrSavedGamesGPGS::GetDouble(std::string_view key, double defaultValue) {
  const DataNode* value = Progress().Find(key);
  // A stored true reads as 1 here and so in `GetInt` and `GetFloat`. The text "5" is not converted
  // and gives the default.
  if (value && value->IsBool()) return value->AsBool() ? 1 : 0;
  return value && value->IsNumber() ? value->AsNumber() : defaultValue;
}

DateTime ZrSavedGamesGPGS::GetDateTime(std::string_view key, DateTime defaultValue) {
  const DataNode* value = Progress().Find(key);
  const DataNode* iso = value ? value->Find("iso") : nullptr;
  if (!iso || !iso->IsString()) return defaultValue;
  return DateTime::TryParse(iso->AsString()).value_or(defaultValue);
}

std::string ZrSavedGamesGPGS::GetString(std::string_view key, const std::string& defaultValue) {
  const DataNode* value = Progress().Find(key);
  return value && value->IsString() ? value->AsString() : defaultValue;
}

// True for a value of any type, so a getter may still return its default.
bool ZrSavedGamesGPGS::HasKey(std::string_view key) { return Progress().Find(key) != nullptr; }

void ZrSavedGamesGPGS::DeleteKey(std::string_view key) {
  if (!HasKey(key)) return;
  Progress().Remove(key);
  // Unlike the setters, removal asks for a save at once; a missing key returns earlier and costs
  // no request.
  Save();
}

void ZrSavedGamesGPGS::DeleteAll() {
  if (Progress().Members().empty()) return;
  Progress().Members().clear();
  Save();
}

}  // namespace holdout
