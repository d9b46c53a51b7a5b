#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

template <class T>
class Fields;

/// Lines of a gradle file. A missing list is not the same as an empty one.
using GradleLines = std::optional<std::vector<std::string>>;

enum class AndroidGradleTagType { Dependencies = 0, Repositories = 1 };

/// The markers in the build template, above which lines are put.
struct AndroidGradleTagString {
  static constexpr char DEPENDENCIES[] = "**DEPENDENCIES**";
  static constexpr char REPOSITORIES[] = "**REPOSITORIES**";
};

struct AndroidUtilsConstants {
  static constexpr char GRADLE_SEPARATOR = '\t';
  static constexpr char GRADLE_FILE_PATH[] = "Plugins/Android/mainTemplate.gradle";
};

struct AndroidGradleElement {
  AndroidGradleTagType type = AndroidGradleTagType::Dependencies;
  std::string additionalText;
};

enum class AndroidManifestParent { Manifest = 0, Application = 1, MainActivity = 2 };

/// An entry of the manifest, with "{0}", "{1}"... where keys go.
struct AndroidManifestElement {
  static void Describe(Fields<AndroidManifestElement>& fields);

  const std::string& Content() const { return content.empty() ? contentFormat : content; }
  /// Values that are all digits are escaped, in place, so that the manifest keeps them as texts.
  void SetValues(std::span<std::string> values);

  AndroidManifestParent parent = AndroidManifestParent::Manifest;
  std::string contentFormat;
  std::string content;
};

/// What one service adds to the Android build.
struct AndroidBuildSettings {
  static void Describe(Fields<AndroidBuildSettings>& fields);

  AndroidBuildSettings() = default;
  AndroidBuildSettings(GradleLines dependencies, GradleLines repositories);

  void SetGradleElements(GradleLines dependencies, GradleLines repositories);
  void UpdateElements();
  bool IsSettingsChange(const GradleLines& dependencies, const GradleLines& repositories) const;
  void SetKeysToManifest(std::span<std::string> keys);
  void OnLoaded() { UpdateElements(); }

  std::vector<AndroidManifestElement> androidManifestElements;
  bool isUseStartGradleElements = false;
  GradleLines dependenciesGradleElements;
  GradleLines repositoriesGradleElements;
  std::vector<AndroidGradleElement> androidGradleElements;  ///< Derived from the two above.
};

/// Base of the settings of everything that needs gradle lines of its own.
class AndroidSdkSettings {
 public:
  static void Describe(Fields<AndroidSdkSettings>& fields);

  GradleLines DependenciesGradleElements() const;
  GradleLines RepositoriesGradleElements() const;

  AndroidBuildSettings androidSettings;

 protected:
  /// Both are literals, with tabs between their lines.
  explicit AndroidSdkSettings(std::string_view dependencies, std::string_view repositories = {});

 private:
  std::string_view dependencyLines;
  std::string_view repositoryLines;
};

/// Marks a step that runs before a build; lower orders run first.
struct PreProcessBuildAttribute {
  int callbackOrder = 1;
};

}  // namespace holdout
