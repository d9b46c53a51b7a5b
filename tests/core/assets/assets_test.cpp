/*
 * Covers how assets are found and how simple text tables are read: links by GUID or by address, at
 * once or through callbacks, then the path helpers and the CSV splitter. The link tests need a
 * running game, because later answers arrive as frames pass; the path and CSV tests work on plain
 * strings.
 */
#include "core/assets/asset_link.h"
#include "core/assets/csv_reader.h"
#include "core/assets/path_utils.h"
#include "core/assets/www.h"
#include "core/utility/string_extension.h"
#include "support/test_game.h"

namespace holdout {
namespace {

using Texts = std::vector<std::string>;

TEST(AssetLink, EveryShippedGuidLeadsToATemplate) {
  TestGame game(EmptyScene());
  for (const std::string& line : StringExtension::Split(Content::ReadFile("guids"), '\n')) {
    // Splitting at line ends can leave an empty piece, for instance after a final newline.
    if (line.empty()) continue;
    AssetLink link;
    // The GUID is the first 32 characters of the line; the rest is used only in the failure
    // message.
    link.assetGUID = line.substr(0, 32);
    EXPECT_NE(link.GetAsset(), nullptr) << line;
  }
}

TEST(AssetLink, ReadsAFileOfTheContentFolderThroughItsAddress) {
  TestGame game(EmptyScene());
  AssetLink link("Assets/StreamingAssets/settings/layers.json");

  EXPECT_EQ(link.Name(), "layers");
  EXPECT_EQ(link.CachedWWWStreamingAssetPath(),
            "jar:file://" + PathUtils::GetDataRoot() + "/settings/layers.json");
  ASSERT_TRUE(link.GetWWW());
  EXPECT_EQ(link.GetWWW()->Bytes(), Content::ReadFile("settings/layers.json"));
  // An address that climbs out of the content folder with ".." yields no file.
  EXPECT_FALSE(AssetLink("StreamingAssets/../README.md").GetWWW());
}

TEST(AssetLink, AsynchronousGettersAlwaysAnswerWhileTheHandleLives) {
  TestGame game(EmptyScene());
  Texts answers;
  const auto note = [&](const auto& result) { answers.push_back(result ? "found" : "null"); };
  AssetLink unknown;
  AssetStreaming missing("StreamingAssets/nothing.bin");
  AssetResource present("managers/save_manager");

  unknown.GetAssetAsync(note);
  present.GetAssetAsync(note);
  missing.GetWWWAsync(note);
  // This link is a temporary and is gone at the end of the statement, before any frame runs, so
  // its callback is never called.
  AssetResource("managers/save_manager").GetAssetAsync(note);
  // A link with no GUID answers during the call itself, while the others wait for a later frame.
  EXPECT_EQ(answers, Texts{"null"});

  game.RunFrames(2);
  EXPECT_EQ(answers, (Texts{"null", "found", "null"}));
  EXPECT_FALSE(missing.IsLoaded());
}

TEST(PathUtils, TrimsAtTheLastMarkBeforeTheEnd) {
  EXPECT_EQ(PathUtils::RemoveLastPathComponent("a/b/c.png"), "a/b");
  // A slash in the last place does not count as a mark, and there is no earlier one, so nothing is
  // left.
  EXPECT_EQ(PathUtils::RemoveLastPathComponent("dir/"), "");
  // The last dot is taken wherever it stands, even inside a folder name, and text without a dot
  // gives an empty string.
  EXPECT_EQ(PathUtils::RemovePathExtention("a.b/c"), "a");
  EXPECT_EQ(PathUtils::RemovePathExtention("README"), "");
}

TEST(CSVReader, SplitsRowsByItsOwnQuoting) {
  const std::string json = R"({"a":[1,2]})";
  // A comma splits even between ordinary quotes; only the sequence of quote, comma, quote stands
  // for a literal comma. A trailing comma adds no field, a leading one gives an empty first field,
  // and a carriage return stays in the text.
  const std::pair<std::string, Texts> cases[] = {
      {R"(k,"a,b")", {"k", "\"a", "b\""}},
      {R"(k,x","y)", {"k", "x,y"}},
      {"k,v,", {"k", "v"}},
      {",v\r", {"", "v\r"}},
      {"", {}},
      {CSVReader::GetJsonStringWithCsvFormat(json), {json}},
  };
  for (const auto& [line, fields] : cases) EXPECT_EQ(CSVReader::SplitCsvLine(line), fields) << line;
}

TEST(CSVReader, BuildsAGridWithoutCommentsAndWithASpareRowAndColumn) {
  const auto none = std::nullopt;
  // The outer list holds columns and the inner ones rows. The commented row is left out and the
  // rows after it move up, so "k2" directly follows "k1".
  const CSVReader::Grid expected = {
      {"k1", "k2", none, none}, {"a1", "a2", none, none}, {none, none, none, none}};
  EXPECT_EQ(CSVReader::SplitCsvGrid("k1,a1\nx [@comment],y,z\nk2,a2\n"), expected);
}

}  // namespace
}  // namespace holdout
