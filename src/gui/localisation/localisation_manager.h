#pragma once

#include <map>
#include <optional>

#include "core/singletons/singleton_scenelet.h"

namespace holdout {

class GlyxFontData;

/// The texts and fonts of one or more languages. Files are named by their path below content/.
struct LanguageAsset {
  static void Describe(Fields<LanguageAsset>& fields);

  std::vector<std::string> languages;
  std::string fontsAsset;  ///< One font's name a line.
  std::string textAsset;
  std::string languageName;
};

/// Turns a key into the text of the current language; an unknown key stands for itself.
class LocalisationManager final : public SingletonScenelet<LocalisationManager> {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;
  using Fonts = std::vector<std::shared_ptr<GlyxFontData>>;

  static void Describe(Fields<LocalisationManager>& fields);
  static Event<>& OnLanguageChanged();
  /// Works without a manager, too.
  static std::string LocalizedStringOrSource(std::string_view text);

  std::string GetTextByKey(std::string_view key);
  /// Read on first use. A key file that is missing is logged and gives no texts.
  const Texts& AllTexts();
  void SetKeysFile(const std::string& file);

  /// A language that no asset serves gets the default one.
  void ChangeLanguage(std::string_view language);
  const Fonts& DefaultLanguageFonts();
  const Fonts& CurrentLanguageFonts() const { return currentLanguageFonts; }
  /// A list shorter than the default one is padded with its last font; an empty one is the default.
  void SetCurrentLanguageFonts(Fonts fonts);
  const std::string& CurrentLanguageAssetLanguageName() const { return current->languageName; }
  const std::vector<std::string>& CurrentLanguageAssetLanguages() const {
    return current->languages;
  }

 private:
  void OnCreate() override;
  const LanguageAsset& AssetFor(std::string_view language) const;
  Fonts FontsListedIn(const std::string& file) const;

  std::string keysFile;
  LanguageAsset defaultLanguageAsset;
  std::vector<LanguageAsset> otherLanguagesAssets;
  Fonts fontsData;

  std::optional<Texts> allTexts;
  const LanguageAsset* current = &defaultLanguageAsset;
  Fonts defaultLanguageFonts;
  Fonts currentLanguageFonts;
};

}  // namespace holdout
