#include "app/register_types.h"

#include "engine/content/fields.h"

namespace holdout {

void RegisterGameTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace holdout
