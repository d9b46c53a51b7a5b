#pragma once

namespace holdout {

class TypeRegistry;

/// Bodies and effects, which the menus use too.
void RegisterCharacterBodyTypes(TypeRegistry& types);
/// Everything else: what makes a body a fighter in a match.
void RegisterCharactersTypes(TypeRegistry& types);

}  // namespace holdout
