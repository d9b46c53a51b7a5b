#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/event.h"

namespace holdout {

/// One button of a native popup.
struct ZrAndroidButtonOnPopup {
  enum class ButtonIndex { Positive = 0, Negative = 1, Neutral = 2 };

  std::string label;
  std::function<void()> clickCallback;  ///< Runs on the plugin's thread; may be empty.
  ButtonIndex index = ButtonIndex::Positive;
};

/// The plugin's own screen: its debug flag, toasts and native popups.
class ZrActivity {
 public:
  static constexpr std::string_view kClassName = "ZrActivity";
  static constexpr std::string_view METHOD_DEBUG_ENABLE = "ZrActivitySetDebugEnable";
  static constexpr std::string_view METHOD_CALLBACK_CHANGE_VISIBLE_STATE =
      "ZrActivitySetCallbackChangeVisibleState";
  static constexpr std::string_view METHOD_SHOW_TOAST = "ZrActivityShowToast";
  static constexpr std::string_view METHOD_SHOW_POPUP = "ZrActivityShowPopup";
  static constexpr std::string_view METHOD_IS_NEED_TO_UPDATE = "ZrActivityIsNeedToUpdate";

  static void SetDebugEnable(bool value);
  static void ShowToast(const std::string& text);
  /// A later button replaces an earlier one with the same index.
  static void ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                        std::span<const ZrAndroidButtonOnPopup> buttons, bool isBoldAcceptButton);
  static bool IsNeedUpdate();

  /// The first subscriber makes the plugin start reporting.
  static SubscriptionId SubscribeOnChangeVisibleState(std::function<void(bool isVisible)> handler);
  static void UnsubscribeOnChangeVisibleState(SubscriptionId subscription);
  static void InvokeOnChangeVisibleState(bool isVisible);
};

}  // namespace holdout
