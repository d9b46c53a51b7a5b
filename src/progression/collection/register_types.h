/*
 * Declares the single call that registers the collection's component types.
 */
#pragma once

namespace holdout {

class TypeRegistry;

void RegisterCollectionTypes(TypeRegistry& types);

}  // namespace holdout
