/*
 * Declares the game's type registration, with TypeRegistry only forward-declared.
 */
#pragma once

namespace holdout {

class TypeRegistry;

void RegisterGameTypes(TypeRegistry& types);

}  // namespace holdout
