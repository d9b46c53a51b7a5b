#pragma once

namespace holdout {

class TypeRegistry;

/// Weapons, all that they fire, and all that can be picked up.
void RegisterCombatTypes(TypeRegistry& types);

}  // namespace holdout
