/*
 * Declares the one call that registers the UI's component types.
 */
#pragma once

namespace holdout {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

}  // namespace holdout
