#pragma once

// What a stick can mean to a character. These are settings assets, shared and without state.

#include "gui/input/input_data.h"

namespace holdout {

class Character;
template <class T>
class Fields;

/// What a stick does to the character while it is pushed, held and let go.
class CharacterInputHandlerBase {
 public:
  static void Describe(Fields<CharacterInputHandlerBase>& fields);

  virtual ~CharacterInputHandlerBase() = default;

  virtual void OnInteractionBegan(Character& /*character*/, InputData /*data*/) {}
  /// Every frame while the stick is held.
  virtual void OnInteraction(Character& /*character*/, InputData /*data*/, float /*heldTime*/) {}
  /// `data` is the last sample before the release.
  virtual void OnInteractionEnded(Character& /*character*/, InputData /*data*/) {}

  float DelayBeforeAttack() const { return delayBeforeAttack; }

 private:
  float delayBeforeAttack = 0;  ///< Seconds.
};

/// Walks.
class CharacterInputHandlerMotion final : public CharacterInputHandlerBase {
 public:
  void OnInteractionBegan(Character& character, InputData data) override;
  void OnInteraction(Character& character, InputData data, float heldTime) override;
  void OnInteractionEnded(Character& character, InputData data) override;
};

/// Aims and turns. Fires while held, after the delay or as soon as someone is in the sights, and
/// once more when released.
class CharacterInputHandlerInteraction final : public CharacterInputHandlerBase {
 public:
  void OnInteractionBegan(Character& character, InputData data) override;
  void OnInteraction(Character& character, InputData data, float heldTime) override;
  void OnInteractionEnded(Character& character, InputData data) override;

 private:
  static Vec3 GetRotateDirection(Character& character, InputData data);
  static Vec3 GetOffset(Character& character, InputData data);
  static void AttackAhead(Character& character, InputData data);
};

/// Ignores the stick; offers the search for the nearest target in range.
class CharacterInputHandlerAutoAttack final : public CharacterInputHandlerBase {
 public:
  static bool IsAvailableToAttack(Character& source, const Character& target);
  static Character* FindTargetCharacter(Character& source);
};

/// Ignores the stick; offers the test for someone in the line of fire.
class CharacterInputHandlerAutoInteraction final : public CharacterInputHandlerBase {
 public:
  static bool IsAutoInteracted(Character& character, Vec2 offset);
};

/// Ignores the stick.
class CharacterInputHandlerSimpleInteraction final : public CharacterInputHandlerBase {};

}  // namespace holdout
