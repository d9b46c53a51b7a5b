#pragma once

namespace holdout {

class Character;
class Component;
class SceneObject;
class SphereCollider;

/// The character who threw the projectile that this component sits on, while that one exists.
Character* ThrowerOf(const Component& gadget);

/// Sizes a gadget's trigger and the mark that shows it, which is authored 5 units across.
void SetReach(SphereCollider& trigger, SceneObject& mark, float radius);

}  // namespace holdout
