#pragma once

namespace holdout {

class TypeRegistry;

/// Weapons and all that they fire, throw and hurt.
void RegisterWeaponTypes(TypeRegistry& types);

}  // namespace holdout
