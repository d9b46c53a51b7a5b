/*
 * Swaps a callback for a generated name, since a name can cross to native code as plain text, and
 * later runs the callback that a name stands for. Both halves share one map held in AppState.
 */
#include "platform/device/zr_system_popup_manager.h"

#include <map>

#include "engine/system/app_state.h"
#include "engine/system/guid.h"
#include "gui/localisation/localisation_manager.h"

namespace holdout {
namespace {

struct Popups {
  std::map<std::string, ZrSystemPopupManager::Callback> sendersCallback;
};

}  // namespace

std::string ZrSystemPopupManager::CheckText(const std::string& value) {
  return value.empty() ? "" : LocalisationManager::LocalizedStringOrSource(value);
}

std::string ZrSystemPopupManager::CheckCallback(Callback callback) {
  if (!callback) return "";
  const std::string name = NewGuid();
  AppState<Popups>().sendersCallback.emplace(name, std::move(callback));
  return name;
}

void ZrSystemPopupManager::PopUpManagerCallback(const std::string& callbackName) {
  // Extracting takes the entry out of the map before the call, so a callback may register new
  // ones, and a second call with its name does nothing. An unknown or empty name also does
  // nothing.
  if (const auto entry = AppState<Popups>().sendersCallback.extract(callbackName)) entry.mapped()();
}

}  // namespace holdout
