#pragma once

namespace holdout {

class TypeRegistry;

/// The sprite layer with its layout, its animated controls and localisation.
void RegisterSpriteLayerTypes(TypeRegistry& types);

}  // namespace holdout
