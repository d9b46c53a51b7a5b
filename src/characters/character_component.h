#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Animator;
class Character;
class CharacterController;

/// Base of the parts of a character. While enabled they are ticked by its component manager, in
/// the order of the template. An override of `OnCreate` calls this one first.
class CharacterComponent : public BaseBehaviour {
 public:
  void OnCreate() override;

  /// The first pass of a frame.
  virtual void CustomUpdate(float /*deltaTime*/) {}
  /// The second pass, after every part has had the first.
  virtual void LocalUpdate(float /*deltaTime*/) {}
  virtual void LocalFixedUpdate(float /*fixedDeltaTime*/) {}

  Character& GetCharacter() const { return *character; }

 protected:
  Ref<Character> character;
  Ref<CharacterController> characterController;
  Ref<Animator> animator;
};

/// A component that wants to know as soon as its character has a type and is player or bot.
class IQuantaLifecycle {
 public:
  virtual ~IQuantaLifecycle() = default;

  virtual void OnQuantaViewInitialized(Character& owner) = 0;
};

}  // namespace holdout
