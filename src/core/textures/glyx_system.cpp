/*
 * Picks the picture density from the settings when they name one, and otherwise from the screen.
 */
#include "core/textures/glyx_system.h"

#include "engine/content/fields.h"
#include "engine/system/screen.h"

namespace holdout {
namespace {

constexpr float kRetinaDotsPerInch = 360;

struct RetinaAnswer {
  // Evaluated when the state is first made, so a later change of `platform` reaches
  // `CurrentPlatform` but not `IsRetina`.
  bool isRetina = GlyxSystem::CurrentPlatform() == "4x";
};

}  // namespace

void GlyxSystem::Describe(Fields<GlyxSystem>& fields) {
  fields.Add("platform", &GlyxSystem::platform);
}

std::string GlyxSystem::CurrentPlatform() {
  // `DoesInstanceExist` is asked first because `Instance` would warn and cache defaults when there
  // is no settings file.
  if (DoesInstanceExist() && !Instance().platform.empty()) return Instance().platform;
  return Screen::DotsPerInch() >= kRetinaDotsPerInch ? "4x" : "2x";
}

bool GlyxSystem::IsRetina() { return AppState<RetinaAnswer>().isRetina; }

}  // namespace holdout
