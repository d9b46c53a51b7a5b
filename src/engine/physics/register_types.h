/*
 * Declares the call that registers the physics types, with the registry only forward-declared.
 */
#pragma once

namespace holdout {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace holdout
