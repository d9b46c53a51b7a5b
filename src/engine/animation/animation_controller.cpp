/*
 * Builds an `AnimationController` from JSON. `LoadAsset` finds the file, `Read` creates the
 * controller, and a `ControllerReader` fills it. Reading goes from clips to parameters, layers and
 * limbs, because each part looks up names that earlier parts have declared. Names of states,
 * parameters and channels become indices into the controller's lists. An unknown state, parameter
 * or callback throws `ContentError`.
 */
#include "engine/animation/animation_controller.h"

#include <set>
#include <sstream>

#include "engine/animation/clip_reader.h"
#include "engine/animation/reading.h"
#include "engine/animation/state_callback.h"
#include "engine/content/fields.h"

namespace holdout {
namespace {

using namespace reading;
using Condition = AnimationController::Condition;
using Layer = AnimationController::Layer;
using State = AnimationController::State;
using Transition = AnimationController::Transition;

// Controllers and clip files share this folder, and both are named without ".json".
std::string FileOf(std::string_view path) {
  return fmt::format("{}/{}.json", AnimationController::kFolder, path);
}

// Gives an index and not a pointer, so that a transition can store it.
int FindState(const Layer& layer, const DataNode& name) {
  const auto found = std::ranges::find(layer.states, name.AsString(), &State::name);
  if (found == layer.states.end()) {
    throw ContentError(fmt::format("no state \"{}\"", name.AsString()));
  }
  return static_cast<int>(found - layer.states.begin());
}

const TypeInfo* FindCallback(const std::string& name) {
  const TypeInfo* type = TypeRegistry::Current().Find(name);
  // A trial object is created just to see whether it is a `StateCallback`, and is destroyed at
  // once. A callback's constructor therefore also runs while content is loaded. The null tests
  // must come first.
  if (type == nullptr || type->create == nullptr ||
      type->CastTo<StateCallback>(type->create().get()) == nullptr) {
    throw ContentError(fmt::format("no state callback \"{}\"", name));
  }
  return type;
}

std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

/// Builds a controller from the notation of docs/animation.md.
class ControllerReader {
 public:
  explicit ControllerReader(AnimationController& controller) : controller(controller) {}

  void Read(const DataNode& file) {
    AllowOnly(file, {"clipFiles", "clips", "parameters", "layers", "limbs"});
    // Parameters must be complete before the layers, whose blends, speeds, conditions and tracks
    // refer to them; limbs may name one as their weight.
    ReadLibrary(file);
    for (const auto& [name, value] : MembersOf(file, "parameters")) ReadParameter(name, value);
    for (const DataNode& layer : ItemsOf(file, "layers")) ReadLayer(layer);
    for (const DataNode::Member& limb : MembersOf(file, "limbs")) {
      At(limb.key, [&] { ReadLimb(limb.key, limb.value); });
    }
  }

 private:
  void ReadLibrary(const DataNode& file) {
    for (const DataNode& item : ItemsOf(file, "clipFiles")) {
      const std::string& path = item.AsString();
      // The path is noted before the file is read, so files that list each other do not recurse
      // for ever, and a file listed twice is read once.
      if (!filesRead.insert(path).second) continue;
      At(path, [&] { ReadLibrary(Content::ReadJson(FileOf(path))); });
    }
    // Runs after the listed files, so their clips are already in the library.
    ReadClips(file, library);
  }

  void ReadParameter(const std::string& name, const DataNode& value) {
    // A trigger is written as the word "trigger" and starts at 0. Other parameters are stored as
    // floats too: true becomes 1 and false 0.
    if (value == DataNode("trigger")) {
      controller.parameters.push_back({name, 0, true});
    } else {
      const float initial = At(name, [&] {
        return value.IsBool() ? static_cast<float>(value.AsBool()) : value.AsFloat();
      });
      controller.parameters.push_back({name, initial, false});
    }
  }

  int ParameterNamed(std::string_view name) const {
    const std::optional<int> index = controller.FindParameter(name);
    if (!index) throw ContentError(fmt::format("no parameter \"{}\"", name));
    return *index;
  }

  int SlotOf(const Channel& channel) {
    std::vector<Channel>& channels = controller.channels;
    // Called only for its exception: a track may not drive an undeclared parameter.
    if (channel.kind == Channel::Kind::Parameter) ParameterNamed(channel.target);
    // Equal channels share one slot across all clips, states and layers. A channel not seen before
    // gets the next free index, which is the list's size before the push.
    const auto slot = static_cast<int>(std::ranges::find(channels, channel) - channels.begin());
    if (slot == std::ssize(channels)) channels.push_back(channel);
    return slot;
  }

  void ReadLayer(const DataNode& node) {
    AllowOnly(node, {"states", "transitions", "mask", "additive"});
    Layer& layer = controller.layers.emplace_back();
    if (const DataNode* additive = node.Find("additive")) layer.additive = additive->AsBool();
    // All states are read before any transition, since a transition may lead to a state that
    // stands later in the file.
    for (const DataNode::Member& member : node.At("states").Members()) {
      State state = At(member.key, [&] { return ReadState(member.value); });
      state.name = member.key;
      BindTracks(state, ItemsOf(node, "mask"));
      layer.states.push_back(std::move(state));
    }
    if (layer.states.empty()) throw ContentError("a layer needs a state");
    for (const DataNode& transition : ItemsOf(node, "transitions")) {
      At("transitions", [&] { ReadTransition(transition, layer); });
    }
  }

  State ReadState(const DataNode& node) const {
    State state;
    // The short form: a plain string names the state's only clip and leaves everything else at its
    // default.
    if (node.IsString()) {
      state.clips.push_back({FindClip(library, node.AsString())});
      return state;
    }
    AllowOnly(node, {"clip", "by", "blend", "smoothing", "speed", "callbacks"});
    // If both "clip" and "blend" are given, "clip" wins and the blend is not read.
    if (const DataNode* clip = node.Find("clip")) {
      state.clips.push_back({FindClip(library, clip->AsString())});
    } else if (node.Find("blend") != nullptr) {
      ReadBlend(node, state);
    }
    // A string names the parameter that gives the speed; a number is a fixed speed, 1 if left out.
    if (const DataNode* speed = node.Find("speed"); speed != nullptr && speed->IsString()) {
      state.speedParameter = ParameterNamed(speed->AsString());
    } else {
      state.speed = FloatOr(node, "speed", 1);
    }
    for (const DataNode& name : ItemsOf(node, "callbacks")) {
      state.callbacks.push_back(FindCallback(name.AsString()));
    }
    return state;
  }

  void ReadBlend(const DataNode& node, State& state) const {
    for (const DataNode& name : ItemsOf(node, "by")) {
      state.blendParameters.push_back(ParameterNamed(name.AsString()));
    }
    const std::size_t axes = state.blendParameters.size();
    if (axes != 1 && axes != 2) throw ContentError("a blend goes \"by\" one or two parameters");
    for (const auto& [name, at] : MembersOf(node, "blend")) {
      // With one parameter the clip's place is a number, stored as x with y at 0; with two it is a
      // pair.
      state.clips.push_back(
          {FindClip(library, name), axes == 1 ? Vec2(at.AsFloat(), 0) : FromData<Vec2>(at)});
    }
    if (state.clips.empty() || state.clips.size() > AnimationController::kMaxBlendedClips) {
      throw ContentError(
          fmt::format("a blend has 1 to {} clips", AnimationController::kMaxBlendedClips));
    }
    // Sorting by x puts neighbours on a one-parameter blend next to each other: places 4, 0 and
    // 1.5 become 0, 1.5 and 4. Clips at the same x keep their order.
    std::ranges::stable_sort(state.clips, {}, [](const auto& point) { return point.at.x; });
    state.smoothing = FloatOr(node, "smoothing", 0);
  }

  void BindTracks(State& state, std::span<const DataNode> mask) {
    for (AnimationController::BlendPoint& point : state.clips) {
      // Masked tracks go before slots are given out, so they claim none. The mask must name each
      // bone itself, as a parent does not stand for its children. Tracks for parameters and
      // materials pass any mask, and an empty mask keeps all tracks. Only the state's own copy of
      // the clip is cut.
      std::erase_if(point.clip.tracks, [&](const Track& track) {
        return track.channel.IsBone() && !mask.empty() &&
               std::ranges::find(mask, DataNode(track.channel.target)) == mask.end();
      });
      for (Track& track : point.clip.tracks) {
        track.slot = SlotOf(track.channel);
        // Stays true once any remaining track moves something other than a bone.
        state.drivesValues |= !track.channel.IsBone();
      }
    }
  }

  void ReadTransition(const DataNode& node, Layer& layer) const {
    AllowOnly(node, {"from", "to", "when", "exit", "fade"});
    Transition transition;
    transition.to = FindState(layer, node.At("to"));
    transition.fade = FloatOr(node, "fade", transition.fade);
    if (const DataNode* exit = node.Find("exit")) transition.exitTime = exit->AsFloat();
    if (const DataNode* when = node.Find("when")) {
      std::istringstream list(when->AsString());
      // "speed > 0.5, !grounded" gives two conditions. An empty text gives none.
      for (std::string text; std::getline(list, text, ',');) {
        transition.conditions.push_back(ReadCondition(Trimmed(text)));
      }
    }

    if (node.Find("from") != nullptr) {
      for (const DataNode& from : ItemsOf(node, "from")) {
        // Each listed state gets its own copy, added behind the transitions it already has.
        layer.states[FindState(layer, from)].transitions.push_back(transition);
      }
      return;
    }
    // Without "from" the transition leaves every state, but it may lead from a state to itself
    // only if a condition tests a trigger. A lasting condition such as "speed > 1" could otherwise
    // restart its own target again and again.
    const bool mayRestart = std::ranges::any_of(transition.conditions, [&](const Condition& test) {
      return controller.parameters[test.parameter].isTrigger;
    });
    for (State& state : layer.states) {
      if (mayRestart || &state != &layer.states[transition.to]) {
        state.transitions.push_back(transition);
      }
    }
  }

  Condition ReadCondition(std::string_view text) const {
    using enum Condition::Test;
    constexpr std::pair<std::string_view, Condition::Test> kSigns[] = {
        {"==", Equal}, {"!=", NotEqual}, {"<", Less}, {">", Greater}};
    // "speed > 0.5" is cut at the sign into a parameter, `Greater` and 0.5. Signs are tried in the
    // order of the table.
    for (const auto& [sign, test] : kSigns) {
      const std::size_t at = text.find(sign);
      if (at == std::string_view::npos) continue;
      const DataNode value = DataNode::Parse(text.substr(at + sign.size()));
      return {ParameterNamed(Trimmed(text.substr(0, at))), test, value.AsFloat()};
    }
    // Without a sign, "grounded" means not 0 and "!grounded" means 0. The name must follow the "!"
    // directly, as spaces after it are not trimmed.
    if (text.starts_with('!')) return {ParameterNamed(text.substr(1)), Equal, 0};
    return {ParameterNamed(text), NotEqual, 0};
  }

  void ReadLimb(const std::string& name, const DataNode& node) {
    AllowOnly(node, {"bones", "bend", "weight"});
    AnimationController::LimbChain& chain = controller.limbs.emplace_back();
    chain.limb = FromData<Limb>(name);
    chain.bend = FromData<Vec3>(node.At("bend"));
    if (const DataNode* weight = node.Find("weight")) {
      chain.weightParameter = ParameterNamed(weight->AsString());
    }
    const std::vector<DataNode>& bones = node.At("bones").Items();
    // Checked before the copy below, which writes into an array of fixed size.
    if (bones.size() != chain.bones.size()) throw ContentError("a limb has three bones");
    std::ranges::transform(bones, chain.bones.begin(), &DataNode::AsString);
    // Posing resets these each frame, so that placements never build on one another.
    SlotOf({chain.bones[0], Channel::Kind::Rotation});
    // A slot that a clip already uses is shared, otherwise one is added. The third bone gets none
    // here.
    SlotOf({chain.bones[1], Channel::Kind::Rotation});
  }

  AnimationController& controller;
  // Needed only while reading: the states hold their own copies of the clips.
  ClipLibrary library;
  // Paths as written, so two spellings of one file count as two.
  std::set<std::string> filesRead;
};

}  // namespace

std::shared_ptr<AnimationController> AnimationController::LoadAsset(std::string_view path) {
  const DataNode& file = Content::ReadJson(FileOf(path));
  return At("content/" + FileOf(path), [&] { return Read(file); });
}

std::shared_ptr<AnimationController> AnimationController::Read(const DataNode& file) {
  auto controller = std::make_shared<AnimationController>();
  // If reading throws, the half-filled controller is released and the caller gets nothing.
  ControllerReader(*controller).Read(file);
  return controller;
}

}  // namespace holdout
