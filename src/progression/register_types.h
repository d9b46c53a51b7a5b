/*
 * Declares the one call that registers the progression types with a registry.
 */
#pragma once

namespace holdout {

class TypeRegistry;

void RegisterProgressionTypes(TypeRegistry& types);

}  // namespace holdout
