/*
 * Checks how preferences survive frames, restarts, damaged files and a full disk, and that one
 * data folder serves one game at a time. The tests set values through `Preferences`, let a frame
 * or a quit write them, and then read back either the values or the raw file. A test that plants a
 * file of its own quits the game first and restarts it afterwards, since the file is loaded at the
 * start and written at the quit.
 */
#include "engine/system/storage/preferences.h"

#include <cmath>

#include "engine/application.h"
#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/files.h"
#include "engine/system/storage/saved_files.h"
#include "support/test_game.h"

namespace holdout {
namespace {

using ::testing::HasSubstr;
using ::testing::Optional;

std::filesystem::path StoreFile() { return Files::DataFolder() / Preferences::kFileName; }

TEST(Preferences, AreWrittenAtTheEndOfTheFrameAndAtQuitAndKeepTheirTypes) {
  TestGame game(EmptyScene());
  Preferences::SetInt("gold", 7);
  game.RunFrames();
  EXPECT_THAT(Files::Read(StoreFile()), Optional(HasSubstr("gold")));

  Preferences::SetFloat("speed", 4);
  Preferences::SetFloat("broken", NAN);
  Preferences::SetString("name", "Zoë \"Z\"");
  game.Restart();

  EXPECT_EQ(Preferences::GetInt("gold"), 7);
  EXPECT_EQ(Preferences::GetFloat("speed"), 4);
  // The file holds "4.0" and not "4", which is what keeps the type over a restart. The integer
  // read below still gives 4, as nothing is lost by it.
  EXPECT_THAT(Files::Read(StoreFile()), Optional(HasSubstr("4.0"))) << "It stays a float.";
  EXPECT_EQ(Preferences::GetInt("speed", -1), 4) << "A whole number reads in either form.";
  EXPECT_EQ(Preferences::GetFloat("gold"), 7);
  // Text is not converted to a number: the caller's default comes back.
  EXPECT_EQ(Preferences::GetInt("name", -1), -1);
  EXPECT_EQ(Preferences::GetString("name"), "Zoë \"Z\"");
}

TEST(Preferences, EveryDamagedFileIsKeptUnderAnotherName) {
  TestGame game(EmptyScene());
  const std::string file = StoreFile();
  // The first has no last good copy; the second falls back to the one the first start left.
  int expected = -1;
  // The first text is cut off before its closing brace. The second is sound JSON, but an array
  // where an object is expected. Both count as damaged.
  for (const char* damaged : {"{\"gold\": 7", "[{\"gold\": 7}]"}) {
    // Quitting comes first, because the game writes its preferences at the quit and would replace
    // the text planted below.
    game.Quit();
    Files::Write(file, damaged);
    game.Restart();
    EXPECT_EQ(Preferences::GetInt("gold", -1), expected);
    // Stored by the quit of the next round, which also leaves the last good copy. That is why the
    // second damaged file gives 1 and not the default -1.
    Preferences::SetInt("gold", 1);
    expected = 1;
  }
  EXPECT_EQ(Files::Read(file + ".damaged"), "{\"gold\": 7");
  EXPECT_EQ(Files::Read(file + ".damaged-2"), "[{\"gold\": 7}]");
}

TEST(Preferences, AValueOfNoKnownTypeIsDroppedAndTheRestKept) {
  TestGame game(EmptyScene());
  const std::string file = StoreFile();
  // Four values of other JSON types, and a whole number too large for a 32-bit integer.
  for (const char* stray : {"[7]", "{\"x\": 1}", "true", "null", "99999999999"}) {
    game.Quit();
    Files::Write(file, fmt::format(R"({{"gold": 7, "stray": {}, "name": "Kept"}})", stray));
    game.Restart();

    EXPECT_EQ(Preferences::GetInt("gold"), 7) << stray;
    EXPECT_EQ(Preferences::GetString("name"), "Kept") << stray;
    EXPECT_FALSE(Preferences::HasKey("stray")) << stray;
    // Nothing the game writes holds such a value, so the file is kept aside as evidence.
    EXPECT_TRUE(std::filesystem::remove(file + ".damaged")) << stray;
  }
}

/// A disk that has no room for the preferences while the test says so.
class FullDisk final : public DataFolderHooks {
 public:
  // Refuses the preferences file alone; the other files of the folder can still be written.
  std::error_code BeforeWrite(const std::filesystem::path& path) override {
    return isFull && path.filename() == Preferences::kFileName
               ? std::make_error_code(std::errc::no_space_on_device)
               : std::error_code();
  }
  bool isFull = false;
};

TEST(Preferences, AFullDiskLeavesTheOldFileAndIsReportedOnce) {
  const auto disk = std::make_shared<FullDisk>();
  DriverOptions options = EmptyScene();
  options.configure = [disk](ApplicationConfig& config) { config.dataFolderHooks = disk; };
  TestGame game(options);
  game.ExpectError("No space left");
  Preferences::SetInt("gold", 7);
  game.RunFrames();
  const auto before = Files::Read(StoreFile());

  disk->isFull = true;
  Preferences::SetInt("gold", 8);
  // The value stays unsaved over five frames, yet a single error is expected in the log.
  game.RunFrames(5);
  EXPECT_EQ(Files::Read(StoreFile()), before);
  EXPECT_EQ(game.Errors().size(), 1u);

  game.Restart();
  EXPECT_EQ(Preferences::GetInt("gold"), 8) << "Quitting tries once more.";
}

TEST(DataFolder, IsRefusedToASecondCopyOfTheGame) {
  TestGame game(EmptyScene());
  // The running game holds the folder, so a second `DataFolder` on it throws, even within the same
  // process. After `Quit` the folder is free again.
  EXPECT_THROW(DataFolder{game.DataFolderPath()}, std::runtime_error);
  game.Quit();
  EXPECT_NO_THROW(DataFolder{game.DataFolderPath()});
}

}  // namespace
}  // namespace holdout
