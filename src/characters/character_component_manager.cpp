/*
 * Gathers the character's parts at creation and ticks the enabled ones with the character's own
 * time. Each frame makes two full passes, so LocalUpdate can build on what CustomUpdate did in
 * other parts; physics steps have a pass of their own.
 */
#include "characters/character_component_manager.h"

namespace holdout {

void CharacterComponentManager::OnCreate() {
  BaseBehaviour::OnCreate();
  InitializeComponents();
}

void CharacterComponentManager::InitializeComponents() {
  for (CharacterComponent* part : GetComponents<CharacterComponent>()) {
    components.emplace_back(part);
  }
}

void CharacterComponentManager::RemoveComponent(CharacterComponent& part) {
  // Taken off the list before it is destroyed, so no later pass meets a dead part.
  std::erase(components, &part);
  DestroyNow(part);
}

void CharacterComponentManager::OnUpdate() {
  const float deltaTime = CustomDeltaTime();
  UpdateComponents(deltaTime);
  LocalUpdateComponents(deltaTime);
}

void CharacterComponentManager::OnPhysicsStep() {
  LocalFixedUpdateComponents(CustomFixedDeltaTime());
}

void CharacterComponentManager::UpdateComponents(float deltaTime) {
  Tick(&CharacterComponent::CustomUpdate, deltaTime);
}

void CharacterComponentManager::LocalUpdateComponents(float deltaTime) {
  Tick(&CharacterComponent::LocalUpdate, deltaTime);
}

void CharacterComponentManager::LocalFixedUpdateComponents(float fixedDeltaTime) {
  Tick(&CharacterComponent::LocalFixedUpdate, fixedDeltaTime);
}

void CharacterComponentManager::Tick(void (CharacterComponent::*pass)(float), float deltaTime) {
  // Walks by index and rereads the size, because a part may add another while it is ticked. That
  // growth would invalidate iterators; here the newcomer is simply reached last.
  for (std::size_t i = 0; i < components.size(); ++i) {
    CharacterComponent* part = components[i];
    if (part != nullptr && part->IsEnabled()) Guard(*part, [&] { (part->*pass)(deltaTime); });
  }
}

}  // namespace holdout
