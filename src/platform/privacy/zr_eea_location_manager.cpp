/*
 * Passes location questions to a static Java plugin and hands the one answer to everyone waiting.
 * The waiting callbacks live in AppState, so RequestIsEeaLocation and LocationReceived share them
 * without an object.
 */
#include "platform/privacy/zr_eea_location_manager.h"

#include "platform/bridge/zr_android_java_callback.h"
#include "platform/bridge/zr_android_java_singletone.h"
#include "platform/privacy/zr_privacy_settings.h"

namespace holdout {
namespace {

using Plugin = ZrAndroidJavaSingletone<ZrEeaLocationManager>;

struct Lookup {
  std::vector<std::function<void(bool)>> requestCallbacks;
};

void LocationReceived(bool result) {
  // The list is emptied before the loop, so a callback that asks again starts a new request and
  // does not change the list being walked.
  for (const auto& callback : std::exchange(AppState<Lookup>().requestCallbacks, {})) {
    if (callback) callback(result);
  }
}

}  // namespace

void ZrEeaLocationManager::RequestIsEeaLocation(std::function<void(bool)> callback) {
  auto& waiting = AppState<Lookup>().requestCallbacks;
  waiting.push_back(std::move(callback));
  if (waiting.size() > 1) return;
  const auto& settings = ZrPrivacySettings::Instance();
  Plugin::CallStatic(METHOD_REQUEST_LOCATION,
                     {settings.publisherID, settings.maxSecondsBeforeEeaLocationResponse,
                      Receiver(LocationReceived, 0)});
}

bool ZrEeaLocationManager::IsLocationInEeaOrUnknown() {
  return Plugin::CallStatic<bool>(METHOD_IS_LOCATION_IN_EEA_OR_UKNOWN);
}

bool ZrEeaLocationManager::IsLocationReceived() {
  return Plugin::CallStatic<bool>(METHOD_IS_LOCATION_RECEIVED);
}

}  // namespace holdout
