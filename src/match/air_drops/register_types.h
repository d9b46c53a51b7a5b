/*
 * Declares the one call that registers the air drop types.
 */
#pragma once

namespace holdout {

class TypeRegistry;

void RegisterAirDropTypes(TypeRegistry& types);

}  // namespace holdout
