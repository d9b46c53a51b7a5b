#pragma once

#include <functional>

#include "app/desktop/modal_panel.h"

namespace holdout {

class Label;
class Slider;

/// Takes the place of a rewarded video: watched to the end it rewards, closed it does not.
class VideoPanel final : public ModalPanel {
 public:
  static void Describe(Fields<VideoPanel>& fields);

  /// `onDismissed` is called once. False, with no call, while another is showing.
  static bool Show(std::function<void(bool isRewarded)> onDismissed);

 private:
  void OnUpdate() override;
  void ShowProgress();
  void OnClose() { Dismiss(false); }
  void Dismiss(bool isRewarded);

  float duration = 3;  ///< Unscaled seconds.
  Ref<Slider> progress;
  Ref<Label> countdown;

  float watched = 0;
  std::function<void(bool)> onDismissed;
};

}  // namespace holdout
