/*
 * Declares the one call that registers the match's types.
 */
#pragma once

namespace holdout {

class TypeRegistry;

void RegisterMatchTypes(TypeRegistry& types);

}  // namespace holdout
