#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/limb.h"
#include "engine/animation/parameter_id.h"

namespace holdout {

class DataNode;
class TypeInfo;

/// An authored state machine with its clips, shared by every animator that plays it.
/// See docs/animation.md.
struct AnimationController {
  static constexpr std::string_view kFolder = "animations";
  static constexpr std::size_t kMaxBlendedClips = 12;

  /// The share of each of a state's clips.
  using ClipWeights = std::array<float, kMaxBlendedClips>;

  /// Parameters of every kind are kept as floats, and referred to by their index.
  struct Parameter {
    ParameterId id;
    float initial = 0;
    bool isTrigger = false;
  };

  struct Condition {
    enum class Test { Equal, NotEqual, Less, Greater };

    int parameter = 0;
    Test test = Test::NotEqual;
    float value = 0;
  };

  struct Transition {
    int to = 0;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
    float fade = 0.1f;
  };

  struct BlendPoint {
    AnimationClip clip;
    Vec2 at{0};
  };

  struct State {
    std::string name;
    std::vector<BlendPoint> clips;
    std::vector<int> blendParameters;
    float smoothing = 0;
    float speed = 1;
    std::optional<int> speedParameter;
    bool drivesValues = false;  ///< A clip has a track that is not on a bone.
    std::vector<const TypeInfo*> callbacks;
    /// Its own and those from any state, in order of priority.
    std::vector<Transition> transitions;
  };

  struct Layer {
    std::vector<State> states;
    bool additive = false;
  };

  struct LimbChain {
    Limb limb = Limb::LeftHand;
    std::array<std::string, 3> bones;
    Vec3 bend = kForward;  ///< Where the middle joint points, as the chain's parent sees it.
    std::optional<int> weightParameter;
  };

  /// Both throw `ContentError`.
  static std::shared_ptr<AnimationController> LoadAsset(std::string_view path);
  static std::shared_ptr<AnimationController> Read(const DataNode& file);

  std::optional<int> FindParameter(ParameterId id) const {
    for (std::size_t index = 0; index < parameters.size(); ++index) {
      if (parameters[index].id == id) return static_cast<int>(index);
    }
    return std::nullopt;
  }

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
  std::vector<LimbChain> limbs;
  /// Everything that its clips and limbs move; `Track::slot` counts along this list.
  std::vector<Channel> channels;
};

}  // namespace holdout
