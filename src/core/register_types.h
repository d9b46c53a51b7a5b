/*
 * Declares the call that fills a type registry with the core types.
 */
#pragma once

namespace holdout {

class TypeRegistry;

void RegisterCoreTypes(TypeRegistry& types);

}  // namespace holdout
