/*
 * Declares the one call that registers the engine's types.
 */
#pragma once

namespace holdout {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

}  // namespace holdout
