#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace holdout {

class Renderer;

/// How a plant sways. The curves scale speed and amplitude over the duration.
struct WaveAnimationConfig {
  static void Describe(Fields<WaveAnimationConfig>& fields);

  float duration = 0;  ///< Endless unless above 0.
  float speed = 50;    ///< Radians a second.
  Curve speedCurve = Curve::Constant(1);
  float amplitude = 0.1f;
  Curve amplitudeCurve = Curve::Constant(1);
  float heightFactor = 0.5f;
  float heightCutoff = 0;
  Vec4 Direction{0};
};

/// One run of a sway, driven through the renderer's own material.
class WaveAnimation {
 public:
  using Completion = std::function<void(WaveAnimation&)>;

  static constexpr std::string_view K_WA_WAVE_OFFSET = "_WaveOffset";
  static constexpr std::string_view K_WA_WAVE_SPEED = "_WaveSpeed";
  static constexpr std::string_view K_WA_WAVE_AMPLITUDE = "_WaveAmp";
  static constexpr std::string_view K_WA_WAVE_HEIGHT_FACTOR = "_WaveHeightFactor";
  static constexpr std::string_view K_WA_WAVE_HEIGHT_CUTOFF = "_WaveHeightCutoff";

  WaveAnimation(std::shared_ptr<const WaveAnimationConfig> config, Renderer& renderer,
                Completion completion);
  virtual ~WaveAnimation() = default;

  /// Calls the completion in every update past the duration.
  void CustomUpdate(float deltaTime);

 protected:
  virtual void UpdateBy(float time);

 private:
  std::shared_ptr<const WaveAnimationConfig> config;
  Ref<Renderer> boundRenderer;
  Completion completion;
  float currentTime = 0;
};

}  // namespace holdout
