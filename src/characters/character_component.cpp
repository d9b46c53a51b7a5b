/*
 * Looks up the character, its controller and its animator once at creation, so derived parts can
 * use them without searching.
 */
#include "characters/character_component.h"

#include "characters/character.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"

namespace holdout {

void CharacterComponent::OnCreate() {
  BaseBehaviour::OnCreate();
  character = GetComponent<Character>();
  characterController = GetComponent<CharacterController>();
  animator = GetComponent<Animator>();
}

}  // namespace holdout
