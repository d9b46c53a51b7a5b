#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace holdout {

/// A page of buttons for trying one service's bridge by hand; see content/scenes/sdk_tests/. Places
/// are fractions of the screen's height, from the top.
class SdkTestScene : public Component {
 protected:
  virtual void OnGUI() = 0;

  /// A button across the screen; true when it is clicked.
  static bool Row(float top, std::string_view text, float height = 0.06f);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class TestAppsflyer final : public SdkTestScene {
  void OnGUI() override;
};

class TestFacebook final : public SdkTestScene {
  void OnStart() override;
  void OnGUI() override;
};

class TestIronSource final : public SdkTestScene {
  void OnGUI() override;
};

class TestTapdaq final : public SdkTestScene {
  void OnGUI() override;
};

class TestTenjin final : public SdkTestScene {
  void OnGUI() override;
};

class TestVibration final : public SdkTestScene {
  void OnStart() override;
  void OnGUI() override;
};

/// An empty page, for looking at whatever its scene shows.
class TestCompression final : public Component {};

}  // namespace holdout
