/*
 * Keeps the memory warning event in the application's state, where callbacks can join and leave
 * it, and reduces sharing a picture to sharing its encoded bytes.
 */
#include "platform/device/system_services.h"

#include "engine/render/assets/picture.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

constexpr int kSharedImageQuality = 100;

struct MemoryWarnings {
  Event<> OnMemoryWarning;
};

}  // namespace

SubscriptionId ZrMemoryWarningManager::RegisterMemoryWarning(std::function<void()> callback) {
  return AppState<MemoryWarnings>().OnMemoryWarning.Subscribe(std::move(callback));
}

void ZrMemoryWarningManager::UnregisterMemoryWarning(SubscriptionId registration) {
  AppState<MemoryWarnings>().OnMemoryWarning.Unsubscribe(registration);
}

void ZrMemoryWarningManager::MemoryWarningCallback() {
  AppState<MemoryWarnings>().OnMemoryWarning();
}

void ZrSystemSharingManager::Share(std::string_view text, const Picture& image,
                                   std::string_view url) {
  // Five arguments select the overload for encoded bytes, whose body is empty, so nothing leaves
  // the game.
  Share(text, image.EncodeJpeg(kSharedImageQuality), image.Width(), image.Height(), url);
}

}  // namespace holdout
