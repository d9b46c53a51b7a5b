#pragma once

namespace holdout {

class ColliderIndex;

/// Finds the trigger contacts that began or ended since the last call and tells both objects:
/// all exits, then all enters, each in the order in which the colliders were enabled.
void UpdateTriggers(ColliderIndex& index);

}  // namespace holdout
