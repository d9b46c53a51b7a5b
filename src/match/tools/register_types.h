#pragma once

namespace holdout {

class TypeRegistry;

/// The tools for building a map. No match starts them.
void RegisterMapToolTypes(TypeRegistry& types);

}  // namespace holdout
