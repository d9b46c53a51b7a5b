#pragma once

#include <vector>

#include "characters/character_component.h"

namespace holdout {

/// Ticks the parts of a character with its own scaled time.
class CharacterComponentManager final : public BaseBehaviour {
 public:
  /// The new part is ticked last. Needs engine/content/fields.h.
  template <class T>
  T& AddComponent() {
    T& part = Object().AddComponent<T>();
    components.emplace_back(&part);
    return part;
  }
  /// Destroys the part.
  void RemoveComponent(CharacterComponent& part);

  void UpdateComponents(float deltaTime);
  void LocalUpdateComponents(float deltaTime);
  void LocalFixedUpdateComponents(float fixedDeltaTime);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;

  void InitializeComponents();
  void Tick(void (CharacterComponent::*pass)(float), float deltaTime);

  std::vector<Ref<CharacterComponent>> components;
};

}  // namespace holdout
