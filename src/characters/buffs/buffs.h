#pragma once

// The effects that areas on the ground have on a character.

#include "engine/scene/ref.h"

namespace holdout {

class CharacterBuffController;
class CharacterForcedDance;
class CharacterHealth;

/// An effect that works on a character for a while: a burn, a heal or a forced dance.
class BuffBase {
 public:
  virtual ~BuffBase() = default;

  void SetParameters(float amountPerSecond, float lifetime) {
    effectAmountPerSecond = amountPerSecond;
    effectLifetime = lifetime;
  }
  float EffectAmountPerSecond() const { return effectAmountPerSecond; }
  float EffectLifetime() const { return effectLifetime; }

  virtual void Initialize(CharacterBuffController& /*controller*/) {}
  virtual void Update(CharacterBuffController& /*controller*/, float /*deltaTime*/) {}
  /// Each time it is applied, the first time included.
  virtual void Recharge() {}
  virtual void OnDestroy() {}

 private:
  float effectAmountPerSecond = 0;
  float effectLifetime = 0;  ///< Seconds.
};

/// Burns past the shield, and goes out by itself.
class Burner final : public BuffBase {
 public:
  void Initialize(CharacterBuffController& controller) override;
  void Update(CharacterBuffController& controller, float deltaTime) override;
  void Recharge() override { timeLeft = EffectLifetime(); }

 private:
  Ref<CharacterHealth> characterHealth;
  float timeLeft = 0;
};

/// Heals until it is removed.
class Healer final : public BuffBase {
 public:
  void Initialize(CharacterBuffController& controller) override;
  void Update(CharacterBuffController& controller, float deltaTime) override;

 private:
  Ref<CharacterHealth> characterHealth;
};

/// Forces a dance until it is removed.
class Dancer final : public BuffBase {
 public:
  void Initialize(CharacterBuffController& controller) override;
  void Recharge() override;
  void OnDestroy() override;

 private:
  Ref<CharacterForcedDance> characterDance;
};

}  // namespace holdout
