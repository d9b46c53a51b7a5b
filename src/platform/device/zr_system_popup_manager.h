#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace holdout {

/// The popups of other operating systems; here they show nothing. See `ZrActivity` for ours.
class ZrSystemPopupManager {
 public:
  using Callback = std::function<void()>;

  static void ShowPopUp(std::string_view /*title*/, std::string_view /*message*/,
                        std::string_view /*buttonTitle*/, Callback) {}
  static void ShowPopUpWithTwoButtons(std::string_view /*title*/, std::string_view /*message*/,
                                      std::string_view /*firstButtonTitle*/,
                                      std::string_view /*secondButtonTitle*/,
                                      Callback /*firstButtonCallback*/,
                                      Callback /*secondButtonCallback*/,
                                      bool /*isVerticalLayout*/) {}
  static void ShowPopupWithoutButtons(std::string_view /*title*/, std::string_view /*message*/) {}
  static void HidePopupWithoutButtons() {}

  /// The text in the player's language.
  static std::string CheckText(const std::string& value);
  /// Keeps the callback, and gives the name by which the native side can call it; "" for none.
  static std::string CheckCallback(Callback callback);
  /// Calls a kept callback and forgets it.
  static void PopUpManagerCallback(const std::string& callbackName);
};

}  // namespace holdout
