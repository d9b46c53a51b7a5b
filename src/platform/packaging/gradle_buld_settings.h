#pragma once

#include "core/singletons/scriptable_singleton.h"
#include "engine/content/table.h"
#include "platform/packaging/android_build_settings.h"

namespace holdout {

/// The gradle lines that every build needs, and the markers of the template.
struct GradleBuldSettings : AndroidSdkSettings, ScriptableSingleton<GradleBuldSettings> {
  static void Describe(Fields<GradleBuldSettings>& fields);
  GradleBuldSettings();

  /// Empty, with an error, for a type without a marker.
  static std::string GetTagByType(AndroidGradleTagType type);
  static const std::vector<std::string>& Files() { return Instance().files; }

  std::vector<std::string> files;
  Table<std::string, std::string> versionGradleTags;
};

}  // namespace holdout
