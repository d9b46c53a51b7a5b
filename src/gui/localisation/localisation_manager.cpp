/*
 * Looks up texts by key and swaps texts and fonts when the language changes. ChangeLanguage finds
 * the asset that serves a language, points the manager at its key file, loads its fonts and then
 * raises the event. The texts themselves are read by AllTexts at the first lookup after the key
 * file has changed. Files that cannot be read are logged and count as empty, so lookups fall back
 * to the key and fonts to the default list.
 */
#include "gui/localisation/localisation_manager.h"

#include "core/assets/csv_reader.h"
#include "core/debug/custom_debug.h"
#include "core/utility/string_extension.h"
#include "engine/content/fields.h"
#include "gui/sprites/glyx_font_data.h"

namespace holdout {
namespace {

// A type of its own, which tells this event apart from other state held through AppState.
struct LanguageChanged : Event<> {};

// An empty name yields an empty text without a log entry, since an asset may leave a file out.
std::string ReadOrReport(const std::string& file) {
  try {
    return file.empty() ? "" : Content::ReadFile(file);
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    return "";
  }
}

// Cells are separated by commas, so texts carry tags instead: "one%tag_comma% two" becomes "one,
// two".
std::string WithoutTags(std::string_view text) {
  return StringExtension::Replace(StringExtension::Replace(text, "%tag_line%", "\n"), "%tag_comma%",
                                  ",");
}

}  // namespace

void LanguageAsset::Describe(Fields<LanguageAsset>& fields) {
  fields.Add("languages", &LanguageAsset::languages);
  fields.Add("fontsAsset", &LanguageAsset::fontsAsset);
  fields.Add("textAsset", &LanguageAsset::textAsset);
  fields.Add("languageName", &LanguageAsset::languageName);
}

void LocalisationManager::Describe(Fields<LocalisationManager>& fields) {
  fields.Add("keysFile", &LocalisationManager::keysFile);
  fields.Add("defaultLanguageAsset", &LocalisationManager::defaultLanguageAsset);
  fields.Add("otherLanguagesAssets", &LocalisationManager::otherLanguagesAssets);
  fields.Add("fontsData", &LocalisationManager::fontsData);
}

Event<>& LocalisationManager::OnLanguageChanged() { return AppState<LanguageChanged>(); }

void LocalisationManager::OnCreate() {
  currentLanguageFonts = DefaultLanguageFonts();
  SingletonScenelet::OnCreate();
}

std::string LocalisationManager::LocalizedStringOrSource(std::string_view text) {
  LocalisationManager* manager = InstanceIfExist();
  return manager != nullptr ? manager->GetTextByKey(text) : std::string(text);
}

std::string LocalisationManager::GetTextByKey(std::string_view key) {
  const auto found = AllTexts().find(key);
  return found != AllTexts().end() ? found->second : std::string(key);
}

const LocalisationManager::Texts& LocalisationManager::AllTexts() {
  if (allTexts) return *allTexts;
  // The table exists before the file is read, so a failed read leaves it empty and is not repeated
  // at every lookup.
  Texts& texts = allTexts.emplace();
  const CSVReader::Grid grid = CSVReader::SplitCsvGrid(ReadOrReport(keysFile));
  // The grid is indexed by column, then row: column 0 holds the keys and column 1 the texts. With
  // fewer than two columns there is nothing to read.
  for (std::size_t row = 0; grid.size() > 1 && row < grid[0].size(); ++row) {
    const std::string key = grid[0][row].value_or("");
    const std::string text = grid[1][row].value_or("");
    if (key.empty()) continue;
    // The first text for a key stays. A key whose text was empty is not stored, so a later row can
    // still supply it.
    if (texts.contains(key)) {
      CustomDebug::LogError("KEY ALLREADY EXISTS = {}", key);
    } else if (text.empty()) {
      CustomDebug::LogWarning("Null ref in key : {}", key);
    } else {
      texts[key] = WithoutTags(text);
    }
  }
  return texts;
}

void LocalisationManager::SetKeysFile(const std::string& file) {
  // The same name keeps the loaded texts. A new one destroys the table, so references obtained
  // from AllTexts must not be held across this call.
  if (std::exchange(keysFile, file) != file) allTexts.reset();
}

const LanguageAsset& LocalisationManager::AssetFor(std::string_view language) const {
  const auto serves = [language](const LanguageAsset& asset) {
    return std::ranges::find(asset.languages, language) != asset.languages.end();
  };
  const auto other = std::ranges::find_if(otherLanguagesAssets, serves);
  // The default asset wins if it lists the language itself, and also when no other asset does.
  const bool isDefault = serves(defaultLanguageAsset) || other == otherLanguagesAssets.end();
  return isDefault ? defaultLanguageAsset : *other;
}

void LocalisationManager::ChangeLanguage(std::string_view language) {
  const LanguageAsset& asset = AssetFor(language);
  // Assets are compared, not languages, so moving between two languages of one asset raises no
  // event. The pointer refers into this manager's own assets, which must stay where they are.
  if (std::exchange(current, &asset) == &asset) return;
  SetKeysFile(asset.textAsset);
  // An asset that names no font list leaves the current fonts in place.
  if (!asset.fontsAsset.empty()) SetCurrentLanguageFonts(FontsListedIn(asset.fontsAsset));
  // Comes last, so that listeners already find the new key file and fonts.
  OnLanguageChanged()();
}

const LocalisationManager::Fonts& LocalisationManager::DefaultLanguageFonts() {
  const auto& [languages, fontsAsset, textAsset, name] = defaultLanguageAsset;
  // A filled list is kept, while an empty one is tried again on the next call.
  if (defaultLanguageFonts.empty() && !languages.empty() && !textAsset.empty()) {
    defaultLanguageFonts = FontsListedIn(fontsAsset);
  }
  return defaultLanguageFonts;
}

void LocalisationManager::SetCurrentLanguageFonts(Fonts fonts) {
  // With three default fonts, a list of A alone becomes A, A, A, so an index valid in the default
  // list is valid here too. If both lists are empty, the padding loop does not run.
  if (fonts.empty()) fonts = DefaultLanguageFonts();
  while (fonts.size() < DefaultLanguageFonts().size()) fonts.push_back(fonts.back());
  currentLanguageFonts = std::move(fonts);
}

LocalisationManager::Fonts LocalisationManager::FontsListedIn(const std::string& file) const {
  Fonts fonts;
  for (const std::string& name : CSVReader::SplitCsvGridByRows(ReadOrReport(file))) {
    // A line reading Title matches the font data named "Title data". Names without a match are
    // skipped, and the order of the file is kept.
    const auto font = std::ranges::find(fontsData, fmt::format("{0} data", name),
                                        [](const auto& data) { return data->name; });
    if (font != fontsData.end()) fonts.push_back(*font);
  }
  return fonts;
}

}  // namespace holdout
