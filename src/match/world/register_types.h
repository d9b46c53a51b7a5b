#pragma once

namespace holdout {

class TypeRegistry;

/// What is on the map: houses, plants, things that break and the drop plane.
void RegisterWorldTypes(TypeRegistry& types);

}  // namespace holdout
