#include "engine/register_types.h"

#include "engine/content/fields.h"

namespace holdout {

void RegisterEngineTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace holdout
