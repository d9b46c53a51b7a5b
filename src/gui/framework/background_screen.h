/*
 * Gives a screen one background image with two levels of opacity.
 */
#pragma once

#include "gui/framework/base_screen.h"

namespace holdout {

class Image;

/// The backdrop that the menus share.
class BackgroundScreen final : public BaseScreen {
 public:
  enum class State { OpaqueBackground = 0, TransparentBackground = 1 };

  static void Describe(Fields<BackgroundScreen>& fields);

  void SetState(State state);

 private:
  Ref<Image> backgroundImage;
  // The image's alpha in the TransparentBackground state; 0 makes it invisible.
  float transparentBackgroundAlpha = 0;
};

}  // namespace holdout
