#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace holdout {

class AiHandler;
class Character;

/// One thing that a bot may want. Each frame it proposes where to walk and where to shoot; zero
/// means that it has no wish, and without a wish to walk its wish to shoot is not heard.
class ITactic {
 public:
  virtual ~ITactic() = default;

  /// Higher values are handled later, and so have the last word.
  virtual int Priority() const = 0;
  virtual Vec3 WalkTarget() const = 0;
  virtual Vec3 ShootTarget() const = 0;
  virtual void Handle() = 0;
};

/// Base of the tactics, which sit together on one object below their `AiHandler`.
class TacticBase : public Component, public ITactic {
 public:
  static void Describe(Fields<TacticBase>& fields);

  void OnCreate() override;

  int Priority() const override { return priority; }
  Vec3 WalkTarget() const override { return walkTarget; }
  Vec3 ShootTarget() const override { return shootTarget; }
  void Handle() override {}

 protected:
  void ClearTargets() { walkTarget = shootTarget = kZero; }
  /// The player finder's target.
  Character* Enemy() const;

  Ref<AiHandler> aiHandler;
  Ref<Character> character;
  Vec3 walkTarget = kZero;
  Vec3 shootTarget = kZero;

 private:
  int priority = 0;
};

/// The root of a set of tactics.
class Tactics final : public Component {
 public:
  /// By rising priority; equals stay in their authored order.
  const std::vector<Ref<ITactic>>& CurrentTactics() const { return tactics; }

 private:
  void OnCreate() override;

  std::vector<Ref<ITactic>> tactics;
};

/// Walks to wherever a finder has sent the bot, and reports the arrival.
class CustomTargetFollower final : public TacticBase {
 public:
  void Handle() override;

  void SetTarget(Vec3 targetPosition) { walkTarget = targetPosition; }
  /// Also forgets whom to tell.
  void ResetCustomTarget();
};

}  // namespace holdout
