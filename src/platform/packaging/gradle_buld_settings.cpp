/*
 * Supplies the common gradle dependencies as tab-separated text to the base class, which splits
 * them into lines, and maps each element type to the marker where its lines belong.
 */
#include "platform/packaging/gradle_buld_settings.h"

#include "core/debug/custom_debug.h"
#include "engine/content/fields.h"

namespace holdout {

GradleBuldSettings::GradleBuldSettings()
    : AndroidSdkSettings(
          "compile \"com.android.support:appcompat-v7:$SUPPORT_V7\"\t"
          "compile \"com.android.support:support-compat:$SUPPORT_V7\"\t"
          "// compile 'com.google.firebase:firebase-core:16.0.3'\t"
          "compile 'com.google.code.gson:gson:2.8.2'\t"
          "compile 'org.jsoup:jsoup:1.8.3'") {}

void GradleBuldSettings::Describe(Fields<GradleBuldSettings>& fields) {
  AndroidSdkSettings::Describe(fields);
  fields.Add("files", &GradleBuldSettings::files);
  fields.Add("versionGradleTags", &GradleBuldSettings::versionGradleTags);
}

std::string GradleBuldSettings::GetTagByType(AndroidGradleTagType type) {
  switch (type) {
    case AndroidGradleTagType::Dependencies:
      return AndroidGradleTagString::DEPENDENCIES;
    case AndroidGradleTagType::Repositories:
      return AndroidGradleTagString::REPOSITORIES;
  }
  // Reached only by a value outside the enum, such as a number cast to it. PutTextByTag ignores
  // the empty tag, so the file stays as it was.
  CustomDebug::LogError("Tag {} not found", EnumName(type));
  return "";
}

}  // namespace holdout
