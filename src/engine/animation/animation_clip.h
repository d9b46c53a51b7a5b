#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

namespace holdout {

/// One thing that clips can move: part of a bone's pose, or a named number.
struct Channel {
  enum class Kind { Position, Rotation, Scale, Parameter, Material };

  std::string target;
  Kind kind = Kind::Position;

  bool IsBone() const { return kind != Kind::Parameter && kind != Kind::Material; }
  bool operator==(const Channel&) const = default;
};

/// Rotations travel through tracks and blends as four plain numbers.
inline Vec4 AsVector(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat AsRotation(Vec4 v) { return glm::normalize(Quat(v.w, v.x, v.y, v.z)); }

/// The course of one channel through a clip, sampled evenly from its start to its end.
struct Track {
  Channel channel;
  std::vector<Vec4> samples;
  int slot = 0;  ///< The channel's place in the controller that plays the clip.

  /// `phase` is in [0, 1].
  Vec4 Sample(float phase) const {
    const float position = phase * static_cast<float>(samples.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    if (index + 1 >= samples.size()) return samples.back();
    return LerpUnclamped(samples[index], samples[index + 1], position - static_cast<float>(index));
  }
};

/// A piece of movement: tracks, the ground it covers, and the moments at which it calls the game.
struct AnimationClip {
  struct Cue {
    std::string handler;
    float phase = 0;
  };

  float length = 1;  ///< Seconds.
  bool loop = false;
  Vec3 velocity = kZero;
  std::vector<Track> tracks;
  std::vector<Cue> events;

  /// Where in the clip a state is after so many passes.
  float PhaseAt(float normalizedTime) const {
    return loop ? normalizedTime - std::floor(normalizedTime) : Clamp01(normalizedTime);
  }
};

}  // namespace holdout
