#pragma once

namespace holdout {

class TypeRegistry;

void RegisterCharactersTypes(TypeRegistry& types);

}  // namespace holdout
