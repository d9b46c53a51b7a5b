/*
 * Holds the table of display platforms and the switches for loading atlases and building meshes.
 * The platforms for main textures and for lightmaps are picked separately, each on first request,
 * and then remembered in a member. Both go through `Choose`, which looks the name up in the table.
 */
#include "core/textures/tm_settings.h"

#include "core/debug/custom_debug.h"
#include "core/textures/tm_utility.h"
#include "engine/content/fields.h"
#include "engine/system/screen.h"

namespace holdout {
namespace {

constexpr const char* kHd = "Android HD";
constexpr const char* kFullHd = "Android FullHD";
constexpr const char* kQuadHd = "Android QuadHD";

}  // namespace

void tmPlatform::Describe(Fields<tmPlatform>& fields) {
  fields.Add("name", &tmPlatform::name);
  fields.Add("postfix", &tmPlatform::postfix);
  fields.Add("scale", &tmPlatform::scale);
  fields.Add("guid", &tmPlatform::guid);
}

void tmSettings::Describe(Fields<tmSettings>& fields) {
  fields.Add("texturePlatforms", &tmSettings::texturePlatforms);
  fields.Add("currentPlatform", &tmSettings::currentPlatform);
  fields.Add("lightmapPlatform", &tmSettings::lightmapPlatform);
  fields.Add("targetPlatform", &tmSettings::targetPlatform);
  fields.Add("defaultPlatform", &tmSettings::defaultPlatform);
  fields.Add("autoRebuild", &tmSettings::autoRebuild);
  fields.Add("rebuildMesh", &tmSettings::rebuildMesh);
  fields.Add("batching", &tmSettings::batching);
  fields.Add("isImmediateTextureLoadEnabled", &tmSettings::isImmediateTextureLoadEnabled);
  fields.Add("isAtlasesPreloadEnabled", &tmSettings::isAtlasesPreloadEnabled);
  fields.Add("isAtlasesUnloadEnabled", &tmSettings::isAtlasesUnloadEnabled);
}

// Platforms compare by guid alone, so a copy of a row equals that row whatever its other fields
// say.
tmSettings::tmSettings()
    : texturePlatforms{{kHd, "@hd", 1.5f, tmUtility::NewGUID()},
                       {kFullHd, "@fhd", 2.25f, tmUtility::NewGUID()},
                       {kQuadHd, "@qhd", 3, tmUtility::NewGUID()}} {}

const tmPlatform& tmSettings::CurrentPlatform() {
  return Choose(currentPlatform, kFullHd, "texture");
}

const tmPlatform& tmSettings::LightmapPlatform() {
  const int height = Screen::Height();
  // A height of 999 gives HD, 1000 to 1399 gives FullHD, and 1400 or more gives QuadHD.
  const char* name = height < 1000 ? kHd : height < 1400 ? kFullHd : kQuadHd;
  return Choose(lightmapPlatform, name, "lightmap");
}

const tmPlatform& tmSettings::Choose(tmPlatform& choice, std::string_view name,
                                     std::string_view purpose) {
  // A name marks the choice as made. It may also come from the described fields, and then neither
  // the default nor the screen height matters.
  if (!choice.name.empty()) return choice;
  const tmPlatform* platform = GetPlatformWithName(name);
  if (platform == nullptr)
    throw ContentError(fmt::format("tmSettings has no platform \"{}\"", name));
  CustomDebug::Log("{} platform : {}", purpose, name);
  // Stores a copy, so the returned reference points at the member and not into the table.
  return choice = *platform;
}

const tmPlatform* tmSettings::GetPlatformWithName(std::string_view name) const {
  const auto found = std::ranges::find(texturePlatforms, name, &tmPlatform::name);
  // Points into `texturePlatforms`, so it must not be kept across a change to that vector.
  return found != texturePlatforms.end() ? &*found : nullptr;
}

}  // namespace holdout
