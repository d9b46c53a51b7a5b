/*
 * Sways a renderer by writing an offset to its material in every update: a sine of the elapsed
 * time along the configured direction. The constructor writes the values that later updates leave
 * alone. `CustomUpdate` adds up the time, lets `UpdateBy` write the offset, and reports the end of
 * a run that has a duration.
 */
#include "core/motion/wave_animation.h"

#include "core/utility/inspector_attributes.h"
#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/renderer.h"

namespace holdout {

void WaveAnimationConfig::Describe(Fields<WaveAnimationConfig>& fields) {
  fields.Add("duration", &WaveAnimationConfig::duration)
      .Mark(DisableableFloatAttribute{"Is Infinite", 0});
  fields.Add("speed", &WaveAnimationConfig::speed);
  fields.Add("speedCurve", &WaveAnimationConfig::speedCurve);
  fields.Add("amplitude", &WaveAnimationConfig::amplitude);
  fields.Add("amplitudeCurve", &WaveAnimationConfig::amplitudeCurve);
  fields.Add("heightFactor", &WaveAnimationConfig::heightFactor);
  fields.Add("heightCutoff", &WaveAnimationConfig::heightCutoff);
  fields.Add("Direction", &WaveAnimationConfig::Direction);
}

WaveAnimation::WaveAnimation(std::shared_ptr<const WaveAnimationConfig> settings,
                             Renderer& renderer, Completion onComplete)
    : config(std::move(settings)), boundRenderer(renderer), completion(std::move(onComplete)) {
  Material& material = renderer.OwnMaterial();
  material.SetFloat(K_WA_WAVE_SPEED, config->speed);
  material.SetVector(K_WA_WAVE_OFFSET, Vec4(0));
  material.SetFloat(K_WA_WAVE_AMPLITUDE, config->amplitude);
  material.SetFloat(K_WA_WAVE_HEIGHT_FACTOR, config->heightFactor);
  material.SetFloat(K_WA_WAVE_HEIGHT_CUTOFF, config->heightCutoff);
}

void WaveAnimation::CustomUpdate(float deltaTime) {
  currentTime += deltaTime;
  UpdateBy(currentTime);
  // The offset is already written here, so the last update still shows. A run at exactly its
  // duration is not over yet.
  if (config->duration <= 0 || currentTime <= config->duration) return;
  // Calls a copy, so that the function outlives the call even if it leads to the destruction of
  // this object and its member.
  if (const Completion onComplete = completion) onComplete(*this);
}

void WaveAnimation::UpdateBy(float time) {
  float speed = config->speed;
  float amplitude = config->amplitude;
  // Progress needs a duration to divide by, so an endless run ignores both curves.
  if (config->duration > 0) {
    const float progress = Clamp01(time / config->duration);
    // The scaled speed multiplies the whole elapsed time, so the curve shifts the phase as well as
    // the pace: speed 50 with a curve value of 0.5 at 2 s gives the sine of 50.
    speed *= config->speedCurve.Evaluate(progress);
    amplitude *= config->amplitudeCurve.Evaluate(progress);
  }
  const Vec4 offset = config->Direction * std::sin(speed * time) * amplitude;
  boundRenderer->OwnMaterial().SetVector(K_WA_WAVE_OFFSET, offset);
}

}  // namespace holdout
