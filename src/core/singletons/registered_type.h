#pragma once

#include <stdexcept>

#include "engine/content/type_info.h"

namespace holdout {

/// Singletons are made through the registry, so that using one needs none of the reflection.
inline const TypeInfo& RegisteredType(const std::type_info& type) {
  if (const TypeInfo* found = TypeRegistry::Current().Find(type)) return *found;
  throw std::logic_error(TypeName(type) + " is missing from its folder's register_types.cpp");
}

}  // namespace holdout
