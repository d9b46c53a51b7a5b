/*
 * Declares one function over TypeRegistry, forward-declared to spare an include.
 */
#pragma once

namespace holdout {

class TypeRegistry;

void RegisterPlatformTypes(TypeRegistry& types);

}  // namespace holdout
