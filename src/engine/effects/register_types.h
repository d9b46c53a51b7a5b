/*
 * Declares the call that registers the effect types with a registry.
 */
#pragma once

namespace holdout {

class TypeRegistry;

void RegisterEffectTypes(TypeRegistry& types);

}  // namespace holdout
