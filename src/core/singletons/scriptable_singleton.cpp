/*
 * Loads the settings object of a class from its file on first use and keeps it for later calls, or
 * makes a default one where the caller needs an object.
 */
#include "core/singletons/scriptable_singleton.h"

#include "core/debug/custom_debug.h"
#include "core/singletons/registered_type.h"
#include "engine/content/content.h"

namespace holdout {
namespace {

constexpr std::string_view kSettingsFolder = "settings";

}  // namespace

std::string SettingsSlot::FileName() const { return TypeName(type); }

void* SettingsSlot::Find() {
  if (!cachedInstance && Content::HasAsset(kSettingsFolder, FileName())) {
    const auto loaded = Content::LoadDescribed(RegisteredType(type), kSettingsFolder, FileName());
    // `ScriptableSingleton::Instance` casts without a check, so an object of another type must be
    // dropped here.
    if (loaded.object && *loaded.type->cppType == type) cachedInstance = loaded.object;
  }
  return cachedInstance.get();
}

void* SettingsSlot::FindOrDefault() {
  if (Find() == nullptr) {
    CustomDebug::LogWarning("No instance of {} found, using default values", FileName());
    // The default is cached too: from then on `DoesInstanceExist` is true and the file is not
    // looked for again.
    cachedInstance = RegisteredType(type).create();
  }
  return cachedInstance.get();
}

}  // namespace holdout
