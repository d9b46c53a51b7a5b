/*
 * Declares the single call that enters the render types in a registry.
 */
#pragma once

namespace holdout {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace holdout
