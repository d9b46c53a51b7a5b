#include "progression/register_types.h"

#include "engine/content/fields.h"
#include "progression/save/save_manager.h"

namespace holdout {

void RegisterProgressionTypes(TypeRegistry& types) { types.Add<SaveManager>(); }

}  // namespace holdout
