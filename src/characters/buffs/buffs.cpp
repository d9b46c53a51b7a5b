/*
 * Carries out the burn, heal and dance effects through components of the character that holds
 * them. Initialize has to run first, as it fetches the component that the other methods use
 * without a check.
 */
#include "characters/buffs/buffs.h"

#include "characters/buffs/character_buff_controller.h"
#include "characters/emotes/character_dance.h"
#include "characters/health/character_health.h"

namespace holdout {

void Burner::Initialize(CharacterBuffController& controller) {
  characterHealth = controller.GetComponent<CharacterHealth>();
  // Reads the lifetime, so SetParameters has to come before Initialize.
  Recharge();
}

void Burner::Update(CharacterBuffController& controller, float deltaTime) {
  characterHealth->ChangeHpAmount(-EffectAmountPerSecond() * deltaTime);
  timeLeft -= deltaTime;
  // Kept last, so that nothing here touches the buff after its removal.
  if (timeLeft < 0) controller.RemoveBuff(*this);
}

void Healer::Initialize(CharacterBuffController& controller) {
  characterHealth = controller.GetComponent<CharacterHealth>();
}

void Healer::Update(CharacterBuffController&, float deltaTime) {
  characterHealth->ChangeHpAmount(EffectAmountPerSecond() * deltaTime);
}

void Dancer::Initialize(CharacterBuffController& controller) {
  characterDance = controller.GetComponent<CharacterForcedDance>();
}

void Dancer::Recharge() { characterDance->StartDance(); }

void Dancer::OnDestroy() { characterDance->StopDance(); }

}  // namespace holdout
