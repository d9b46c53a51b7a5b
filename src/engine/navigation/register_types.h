/*
 * Declares the one call that adds the navigation components to a `TypeRegistry`.
 */
#pragma once

namespace holdout {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace holdout
