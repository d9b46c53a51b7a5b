#include "app/register_types.h"

#include "app/desktop/native_popup_panel.h"
#include "app/desktop/video_panel.h"
#include "engine/content/fields.h"
#include "platform/register_types.h"

namespace holdout {

void RegisterGameTypes(TypeRegistry& types) {
  RegisterPlatformTypes(types);
  types.Add<NativePopupPanel, VideoPanel>();
}

}  // namespace holdout
