/*
 * Turns tab-separated gradle text and manifest templates into the pieces that a service adds to an
 * Android build. Gradle text is split into optional lists of lines, which UpdateElements flattens
 * into elements tagged by section. Manifest entries take a shared set of keys, each filling its
 * own template. Whoever changes the line lists directly must call UpdateElements afterwards, as
 * SetGradleElements and OnLoaded do.
 */
#include "platform/packaging/android_build_settings.h"

#include <fmt/args.h>

#include "core/debug/custom_debug.h"
#include "engine/content/fields.h"
#include "platform/packaging/android_setting_utils.h"

namespace holdout {
namespace {

bool IsAllDigits(std::string_view text) {
  // Also true for an empty text, which Escaped then leaves empty.
  return text.find_first_not_of("0123456789") == text.npos;
}

std::string Escaped(std::string_view digits) {
  std::string escaped;
  for (const char digit : digits) escaped += fmt::format("\\u{:04X}", static_cast<int>(digit));
  return escaped;
}

GradleLines LinesOf(std::string_view text) {
  // Splitting an empty text would give a list with one empty line, so it is turned into a missing
  // list here.
  if (text.empty()) return std::nullopt;
  return AndroidSettingUtils::SplitString(text);
}

}  // namespace

void AndroidManifestElement::Describe(Fields<AndroidManifestElement>& fields) {
  fields.Add("parent", &AndroidManifestElement::parent);
  fields.Add("contentFormat", &AndroidManifestElement::contentFormat);
  fields.Add("content", &AndroidManifestElement::content);
}

void AndroidManifestElement::SetValues(std::span<std::string> values) {
  if (values.empty()) return CustomDebug::Log("Values is null");
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  for (std::string& value : values) {
    // The caller's value is changed too. Escaping happens just once even if the same values are
    // passed again, since the escaped form holds a backslash and a "u" and is no longer all
    // digits.
    if (IsAllDigits(value)) value = Escaped(value);
    arguments.push_back(value);
  }
  // Starts from the template each time, so new values replace the old ones. Values beyond the
  // placeholders are ignored, but a placeholder without a value makes fmt throw.
  content = fmt::vformat(contentFormat, arguments);
}

// androidGradleElements is not listed, because it is rebuilt from the two gradle lists by
// OnLoaded.
void AndroidBuildSettings::Describe(Fields<AndroidBuildSettings>& fields) {
  fields.Add("androidManifestElements", &AndroidBuildSettings::androidManifestElements);
  fields.Add("isUseStartGradleElements", &AndroidBuildSettings::isUseStartGradleElements);
  fields.Add("dependenciesGradleElements", &AndroidBuildSettings::dependenciesGradleElements);
  fields.Add("repositoriesGradleElements", &AndroidBuildSettings::repositoriesGradleElements);
}

AndroidBuildSettings::AndroidBuildSettings(GradleLines dependencies, GradleLines repositories) {
  SetGradleElements(std::move(dependencies), std::move(repositories));
}

void AndroidBuildSettings::SetGradleElements(GradleLines dependencies, GradleLines repositories) {
  dependenciesGradleElements = std::move(dependencies);
  repositoriesGradleElements = std::move(repositories);
  UpdateElements();
}

void AndroidBuildSettings::UpdateElements() {
  const auto add = [this](AndroidGradleTagType type, const GradleLines& lines) {
    if (!lines) return;
    for (const std::string& line : *lines) androidGradleElements.push_back({type, line});
  };
  // Without this, each further update would add all the lines again. Dependencies come before
  // repositories, each in list order.
  androidGradleElements.clear();
  add(AndroidGradleTagType::Dependencies, dependenciesGradleElements);
  add(AndroidGradleTagType::Repositories, repositoriesGradleElements);
}

bool AndroidBuildSettings::IsSettingsChange(const GradleLines& dependencies,
                                            const GradleLines& repositories) const {
  // The order of lines counts, and a missing list differs from an empty one.
  return !AndroidSettingUtils::IsArraysEquals(dependencies, dependenciesGradleElements) ||
         !AndroidSettingUtils::IsArraysEquals(repositories, repositoriesGradleElements);
}

void AndroidBuildSettings::SetKeysToManifest(std::span<std::string> keys) {
  // All elements share one span, so digits escaped by the first element reach the others already
  // escaped.
  for (AndroidManifestElement& element : androidManifestElements) element.SetValues(keys);
}

// The two views are kept without copying, so the texts must outlive this object.
AndroidSdkSettings::AndroidSdkSettings(std::string_view dependencies, std::string_view repositories)
    : androidSettings(LinesOf(dependencies), LinesOf(repositories)),
      dependencyLines(dependencies),
      repositoryLines(repositories) {}

void AndroidSdkSettings::Describe(Fields<AndroidSdkSettings>& fields) {
  fields.Add("androidSettings", &AndroidSdkSettings::androidSettings);
}

GradleLines AndroidSdkSettings::DependenciesGradleElements() const {
  // Split afresh from the constructor's text, so later changes to androidSettings don't show here.
  return LinesOf(dependencyLines);
}

GradleLines AndroidSdkSettings::RepositoriesGradleElements() const {
  return LinesOf(repositoryLines);
}

}  // namespace holdout
