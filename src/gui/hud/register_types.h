#pragma once

namespace holdout {

class TypeRegistry;

/// The screen framework and everything on the match's HUD.
void RegisterHudTypes(TypeRegistry& types);

}  // namespace holdout
