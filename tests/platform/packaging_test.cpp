/*
 * Checks the helpers that prepare an Android package: splitting the bundle identifier, filling
 * manifest values, and adding lines to a Gradle template. The Gradle test works on a real file in
 * a temporary folder, which the game must be given as a content folder before the helpers can find
 * it.
 */
#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/files.h"
#include "platform/packaging/android_setting_utils.h"
#include "platform/packaging/target_settings.h"
#include "platform/sdk/sdk_settings.h"
#include "support/test_game.h"

namespace holdout {
namespace {

TEST(BundlePrefix, SplitsTheIdentifierAtItsSecondDot) {
  TestGame game(EmptyScene());
  // Two dots are not enough by themselves: ".a.b" starts with an empty part and gives two empty
  // texts, as do identifiers with fewer dots.
  const std::array<const char*, 3> cases[] = {{"org.studio.game.free", "org.studio", "game.free"},
                                              {"org.game", "", ""},
                                              {".a.b", "", ""},
                                              {"", "", ""}};
  for (const auto& [identifier, company, app] : cases) {
    TargetSettings::Instance().applicationIdentifier = identifier;
    EXPECT_EQ(BundlePrefix::BundleCompanyID(), company);
    EXPECT_EQ(BundlePrefix::BundleAppID(), app);
  }
}

TEST(AndroidManifest, EscapesNumbersSoThatTheyStayTexts) {
  // The format swaps the values, so "id" comes before the equals sign. The digits of 42 become one
  // escape each, for 4 and for 2.
  AndroidManifestElement element{.contentFormat = "{1}={0}"};
  std::string values[] = {"42", "id"};
  element.SetValues(values);
  EXPECT_EQ(element.Content(), std::string("id=\\") + "u0034\\" + "u0032");
  // The caller's array is changed too: SetValues leaves the escaped form in it.
  EXPECT_EQ("id=" + values[0], element.Content());
}

TEST(GradleTemplate, TakesEachLineOnceAboveItsMarker) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / AndroidUtilsConstants::GRADLE_FILE_PATH;
  Files::Write(file, "**REPOSITORIES**\n**DEPENDENCIES**\n");
  TestGame game({.scene = "", .configure = [&folder](ApplicationConfig& config) {
                   config.contentFolders.push_back(folder.Path());
                 }});

  const AndroidBuildSettings settings({{" compile a ", "compile b"}}, {{"maven c"}});
  AndroidSettingUtils::AddGradleElements(settings.androidGradleElements);
  // The repetition must add nothing. Lines are trimmed, and each goes directly above the marker of
  // its kind, in the order given.
  AndroidSettingUtils::AddGradleElements(settings.androidGradleElements);
  EXPECT_EQ(Files::Read(file),
            "maven c\n**REPOSITORIES**\ncompile a\ncompile b\n**DEPENDENCIES**\n");
  EXPECT_THAT(AndroidSettingUtils::GetAllFilesInDirectory(folder.Path(), "*.gradle"),
              ::testing::ElementsAre(file));

  const auto& shipped = ZrFirebaseSettings::Instance();
  EXPECT_EQ(shipped.androidSettings.androidGradleElements.size(), 3u);
  // With nothing to compare against, the settings count as changed.
  EXPECT_TRUE(
      shipped.androidSettings.IsSettingsChange(shipped.DependenciesGradleElements(), std::nullopt));
}

}  // namespace
}  // namespace holdout
