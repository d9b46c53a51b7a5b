#pragma once

namespace holdout {

class TypeRegistry;

/// The screens and popups around a match, and the widgets that they are made of.
void RegisterMenuTypes(TypeRegistry& types);

}  // namespace holdout
