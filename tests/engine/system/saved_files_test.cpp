/*
 * Checks that progress and preferences are stored as one commit, and that no failure of the disk
 * or death of the process leaves half of it or loses it silently. A test usually stores a first
 * state with `StoreEarlier`, then breaks something: a hook of `BrokenDisk` refuses or kills, or a
 * file in the folder is altered. It then starts another game on the same folder and compares what
 * is loaded, what the player is told and what lies on the disk. A commit leaves a trail that the
 * tests cut at chosen points: the journal, the files themselves, then their last good copies.
 * Deaths are played in a forked child, whose exit code tells the parent how far it got.
 */
#include "engine/system/storage/saved_files.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/application.h"
#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/files.h"
#include "engine/system/storage/preferences.h"
#include "support/test_game.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;
using Kind = SavedFiles::Notice::Kind;
using Outcome = SavedFiles::LoadOutcome;

constexpr std::string_view kProgress = "progress.json";
constexpr const char* kGold = "gold";

/// A disk that refuses what a test tells it to, and counts what it is asked to do.
class BrokenDisk : public DataFolderHooks {
 public:
  // Compares the whole file name, so a file and its last good copy can be made unreadable
  // independently. `readError` has to be set as well, or the read goes through.
  std::error_code BeforeRead(const fs::path& path) override {
    return path.filename() == unreadable ? readError : std::error_code();
  }
  // Counts before it refuses, so `writes` also grows with each failed try. The tests measure
  // retries by that.
  std::error_code BeforeWrite(const fs::path& /*path*/) override {
    ++writes;
    return writeError;
  }
  // The order matters: a refused target comes first, then the kill, then the missing second names,
  // and last the general write error. With `writeError` set, renames fail too, unless `isFull` is
  // set.
  std::error_code BeforeRename(const fs::path& from, const fs::path& to) override {
    if (!refusedTarget.empty() && to.string().ends_with(refusedTarget)) {
      return std::make_error_code(std::errc::permission_denied);
    }
    // `_exit` runs no destructors, so the game gets no chance to save at its end. The status 0
    // tells the waiting parent that this very point was reached.
    if (to.filename() == killAt) _exit(0);
    // A second name for a file is made from the file itself, and a copy from a temporary file.
    if (hasNoLinks && from.extension() != ".tmp") {
      return std::make_error_code(std::errc::operation_not_permitted);
    }
    return isFull ? std::error_code() : writeError;
  }

  // Returned for each write and, unless `isFull` is set, for each rename. Empty means that the
  // disk works.
  std::error_code writeError;
  /// As a full disk has it: no file can be written, but a name can still be changed.
  bool isFull = false;
  /// As some file systems have it: a file has one name only.
  bool hasNoLinks = false;
  std::string unreadable;
  std::error_code readError;
  /// A rename to a path that ends so fails.
  std::string refusedTarget;
  /// The process dies just before a file of this name is replaced.
  std::string killAt;
  int writes = 0;
};

// Keeps the folder and the disk apart from any one game, so that a test can start several games in
// turn on the same files, as successive runs of the program.
class SavedFilesTest : public testing::Test {
 protected:
  DriverOptions Options() {
    DriverOptions options = EmptyScene();
    options.game.dataFolder = folder.Path().string();
    // The hooks share this one disk object with the test, so a flag changed while the game runs
    // takes effect at its next access to the disk.
    options.configure = [disk = disk](ApplicationConfig& config) { config.dataFolderHooks = disk; };
    return options;
  }

  /// Loads the progress file as a game would, and gives its text.
  static std::optional<std::string> LoadProgress() {
    const SavedFiles::Stored stored = SavedFiles::Read(kProgress);
    // The error is looked at first: a file that cannot be read has to be reported as unreadable
    // and not as missing, since a missing one may be written anew.
    const Outcome outcome = stored.readError ? Outcome::Unreadable
                            : stored.text    ? Outcome::Whole
                                             : Outcome::Missing;
    SavedFiles::ReportLoad(kProgress, outcome);
    return stored.text;
  }

  std::optional<std::string> OnDisk(std::string_view name) const {
    return Files::Read(folder.Path() / name);
  }

  /// The progress file holds `text` and the gold is `gold`, both stored by an earlier run.
  void StoreEarlier(const std::string& text, int gold) {
    // Both changes are on the disk once the game goes out of scope, with no frame run here.
    // Callers can look at the folder or start the next game straight away.
    TestGame game(Options());
    LoadProgress();
    SavedFiles::Stage(kProgress, text);
    Preferences::SetInt(kGold, gold);
  }

  void KeepTheDamagedFileAsideTwice();

  /// The state that `KilledBetweenTheTwoFiles` was storing has been loaded: "second" and 2 gold.
  static void ExpectTheSecondState() {
    EXPECT_EQ(LoadProgress(), "second");
    EXPECT_EQ(Preferences::GetInt(kGold), 2);
  }
  /// And by playing the journal, which is gone.
  void ExpectTheKilledCommitFinished() const {
    ExpectTheSecondState();
    EXPECT_FALSE(OnDisk(SavedFiles::kJournalName));
  }
  /// Every read of the journal fails, as on a disk that reports an error.
  void MakeTheJournalUnreadable() {
    // Clearing `unreadable` alone makes the journal readable again; the error has no effect
    // without a name.
    disk->unreadable = SavedFiles::kJournalName;
    disk->readError = std::make_error_code(std::errc::io_error);
  }

  /// The player is told at once why saving fails, plays on, changing both files, and quits.
  static void ExpectToldItCannotSaveAndPlayOn(TestGame& game, std::string_view why) {
    const auto notice = SavedFiles::TakeNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->kind, Kind::CantSave);
    EXPECT_EQ(notice->detail, why);
    SavedFiles::Stage(kProgress, "played on");
    Preferences::SetInt(kGold, 5);
    // Leaves time for further tries, and the quit below is one more chance to write. The callers
    // then compare the files to see that none of these touched them.
    game.Wait(5);
    game.Quit();
  }

  TemporaryFolder folder;
  std::shared_ptr<BrokenDisk> disk = std::make_shared<BrokenDisk>();
};

TEST_F(SavedFilesTest, KeepWhatEachCommitWritesAsTheLastGoodCopiesOfAllTheFiles) {
  StoreEarlier("first", 1);
  EXPECT_EQ(OnDisk("progress.json.last-good"), "first");
  // The preferences are compared with their own file instead of a fixed text, as their exact form
  // is not the concern here.
  EXPECT_EQ(OnDisk("preferences.json.last-good"), OnDisk(Preferences::kFileName));

  TestGame game(Options());
  EXPECT_EQ(LoadProgress(), "first");
  SavedFiles::Stage(kProgress, "second");
  game.RunFrames();
  EXPECT_EQ(OnDisk("progress.json"), "second");
  EXPECT_EQ(OnDisk("progress.json.last-good"), "second");
  EXPECT_FALSE(SavedFiles::HasPending());
  // A text the disk already holds is not written again, so that each text of a journal tells,
  // by being on the disk or not, how far its commit got.
  const int writes = disk->writes;
  SavedFiles::Stage(kProgress, "second");
  game.RunFrames();
  // No write at all, not even of a journal, and still nothing is left pending.
  EXPECT_EQ(disk->writes, writes);
  EXPECT_FALSE(SavedFiles::HasPending());

  SavedFiles::Stage(kProgress, "third");
  Preferences::SetInt(kGold, 3);
  // This commit is made by the quit alone, with no frame in between, and has to leave the same
  // trail: both copies current and no journal.
  game.Quit();
  EXPECT_EQ(OnDisk("progress.json.last-good"), "third");
  EXPECT_EQ(OnDisk("preferences.json.last-good"), OnDisk(Preferences::kFileName));
  EXPECT_FALSE(OnDisk(SavedFiles::kJournalName));

  // A copy of another state, as an older version left it, is brought up to its file at the next
  // commit, whichever file that commit changes.
  Files::Write(folder.Path() / "progress.json.last-good", "older");
  game.Restart();
  const SavedFiles::Stored stored = SavedFiles::Read(kProgress);
  // The outdated copy is handed out as it is. Only the commit below replaces it, although that
  // commit changes just the preferences.
  EXPECT_EQ(stored.lastGood, "older");
  SavedFiles::ReportLoad(kProgress, Outcome::Whole);
  Preferences::SetInt(kGold, 4);
  game.RunFrames();
  EXPECT_EQ(OnDisk("progress.json.last-good"), "third");
}

/// Runs a game that stores "second" and 2 gold over "first" and 1, and dies just before the file
/// `killAt` is replaced: by default the progress file, when the preferences already are.
void KilledBetweenTheTwoFiles(const DriverOptions& options, BrokenDisk& disk,
                              std::string_view killAt = kProgress) {
  // The child works on its own copy of the memory, so `killAt` set there does not reach the disk
  // object of the parent. The folder is shared, and no game may be open on it in the parent.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    TestGame game(options);
    SavedFiles::Read(kProgress);
    SavedFiles::ReportLoad(kProgress, Outcome::Whole);
    SavedFiles::Stage(kProgress, "second");
    Preferences::SetInt(kGold, 2);
    // Set only now, so that the kill hits the commit of the frame below and no rename made while
    // the game starts.
    disk.killAt = killAt;
    game.RunFrames();
    // Reached only if the file was never replaced. The status 1 then makes the parent's check
    // fail, whereas the kill in the hook gives 0.
    _exit(1);
  }
  int status = -1;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "It died where it was meant to.";
}

TEST_F(SavedFilesTest, FinishAtTheNextStartACommitThatWasKilledHalfWay) {
  StoreEarlier("first", 1);
  KilledBetweenTheTwoFiles(Options(), *disk);
  ASSERT_TRUE(OnDisk(SavedFiles::kJournalName));
  // Makes sure that the kill left a half-finished commit: the journal is there and the progress is
  // still old. Without this the test could pass with nothing to finish.
  ASSERT_EQ(OnDisk("progress.json"), "first");

  TestGame game(Options());
  ExpectTheKilledCommitFinished();
}

TEST_F(SavedFilesTest, SetAsideAJournalThatDoesNotCheckOutAndPlayNoneOfIt) {
  StoreEarlier("first", 1);
  KilledBetweenTheTwoFiles(Options(), *disk);
  const std::string journal = OnDisk(SavedFiles::kJournalName).value();
  // The journal holds the texts as they are, so the staged word can be found in it and used as the
  // place to damage.
  const std::size_t second = journal.find("second");
  ASSERT_NE(second, std::string::npos);

  std::string flipped = journal;
  // Turns the "s" into "S". The length stays the same, so only a checksum can tell.
  flipped[second] ^= 0x20;
  // One changed letter, a cut in the closing line, a cut within the stored text (which then ends
  // in "sec"), and one byte too many after the end.
  const std::string damages[] = {flipped, journal.substr(0, journal.size() - 3),
                                 journal.substr(0, second + 3), journal + "x"};
  for (const std::string& damaged : damages) {
    SCOPED_TRACE(damaged);
    Files::Write(folder.Path() / SavedFiles::kJournalName, damaged);

    TestGame game(Options());
    EXPECT_EQ(LoadProgress(), "first");
    // The kill came after the preferences had been replaced with 2 gold. As the progress can only
    // be "first", they have to return to 1, or the two files would be of different commits.
    EXPECT_EQ(Preferences::GetInt(kGold), 1) << "The files already written go back as well.";
    const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->detail, SavedFiles::kLostLastMoments);
    EXPECT_FALSE(OnDisk(SavedFiles::kJournalName));
    EXPECT_EQ(OnDisk("commit.journal.damaged"), damaged);
    game.Quit();
    // Frees the name, so that the next round's journal is set aside under the same one.
    fs::remove(folder.Path() / "commit.journal.damaged");
  }
}

TEST_F(SavedFilesTest, PutNothingBackFromADamagedJournalWhileACopyItNeedsCannotBeRead) {
  StoreEarlier("first", 1);
  KilledBetweenTheTwoFiles(Options(), *disk);
  const std::string journal = OnDisk(SavedFiles::kJournalName).value();
  Files::Write(folder.Path() / SavedFiles::kJournalName, journal.substr(0, journal.size() - 3));
  // These already hold the 2 gold of the killed commit, while the progress is still "first".
  const std::optional<std::string> preferences = OnDisk(Preferences::kFileName);
  // The damaged journal calls for going back to the last good copies, and this is the one that the
  // preferences need.
  disk->unreadable = "preferences.json.last-good";
  disk->readError = std::make_error_code(std::errc::io_error);
  {
    TestGame game(Options());
    game.ExpectError("Input/output error");
    LoadProgress();
    EXPECT_EQ(SavedFiles::SaveProblem(),
              "The saved progress can't be read: the disk reports an error.");
    game.Quit();
  }
  // Going back with only some of the copies would mix two states, so the file keeps the text it
  // had before the start.
  EXPECT_EQ(OnDisk(Preferences::kFileName), preferences);
  EXPECT_TRUE(OnDisk(SavedFiles::kJournalName)) << "Left for the next start.";

  disk->unreadable.clear();
  TestGame game(Options());
  // With the copy readable again, the same journal is dealt with in full: both files are back at
  // the first state, and the player is told of the loss.
  EXPECT_EQ(LoadProgress(), "first");
  EXPECT_EQ(Preferences::GetInt(kGold), 1);
  const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->detail, SavedFiles::kLostLastMoments);
}

TEST_F(SavedFilesTest, KeepWhatACommitWroteWhenItsJournalWasDamagedAfterEveryFileWasWritten) {
  StoreEarlier("first", 1);
  // Killed before the first last good copy: both files hold the new texts.
  KilledBetweenTheTwoFiles(Options(), *disk, "preferences.json.last-good");
  const std::string journal = OnDisk(SavedFiles::kJournalName).value();
  // The journal is damaged as before, but the progress and the preferences already agree on the
  // second state. They must stay, although the last good copies are older when the first round
  // starts.
  for (const std::string& damaged : {journal.substr(0, journal.size() - 3), journal + "x"}) {
    SCOPED_TRACE(damaged);
    Files::Write(folder.Path() / SavedFiles::kJournalName, damaged);

    TestGame game(Options());
    ExpectTheSecondState();
    const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
    ASSERT_TRUE(notice);
    // A notice still comes, since a damaged file was found, but its detail is empty in place of
    // `kLostLastMoments`.
    EXPECT_EQ(notice->detail, "") << "Nothing was lost.";
    game.Quit();
    fs::remove(folder.Path() / "commit.journal.damaged");
  }
}

TEST_F(SavedFilesTest, AfterAJournalThatCouldNotBePlayedWriteEveryFileThatDiffersFromTheDisk) {
  StoreEarlier("first", 1);
  KilledBetweenTheTwoFiles(Options(), *disk);
  ASSERT_EQ(OnDisk("progress.json"), "first");

  // A start on a disk that refuses writes cannot play the journal. Writes work again later in the
  // run, a commit goes through, and then the game is killed.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Set before the game starts, so that playing the journal fails. Only the child's disk object
    // changes; the parent's stays in order.
    disk->writeError = std::make_error_code(std::errc::no_space_on_device);
    TestGame game(Options());
    game.ExpectError("No space left");
    // The state of the journal has to be loaded even though it could not be written to the files.
    if (LoadProgress() != "second" || Preferences::GetInt(kGold) != 2) _exit(3);
    game.RunFrames();
    disk->writeError.clear();
    // Nothing new is staged after the disk recovers. The wait gives the game time to try again by
    // itself.
    game.Wait(4);
    // Ends without a quit, so whatever the parent finds was written by that commit. 4 stands for a
    // commit that did not go through, 3 above for a wrong state at the start.
    _exit(SavedFiles::SaveProblem() || SavedFiles::HasPending() ? 4 : 0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  // The raw status is printed on failure. On Linux it carries the exit code in its second byte: 3
  // shows as 768 and 4 as 1024.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  TestGame game(Options());
  ExpectTheSecondState();
  EXPECT_EQ(OnDisk("progress.json.last-good"), "second");
  EXPECT_EQ(OnDisk("preferences.json.last-good"), OnDisk(Preferences::kFileName));
  // The copies are files of the folder too, and must not be given copies of their own.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
    EXPECT_FALSE(entry.path().string().ends_with(".last-good.last-good")) << entry.path();
  }
}

TEST_F(SavedFilesTest, WriteNothingWhileAJournalCannotBeReadAndFinishItOnceItCan) {
  StoreEarlier("first", 1);
  KilledBetweenTheTwoFiles(Options(), *disk);
  const std::optional<std::string> journal = OnDisk(SavedFiles::kJournalName);
  const std::optional<std::string> preferences = OnDisk(Preferences::kFileName);
  ASSERT_TRUE(journal);
  ASSERT_EQ(OnDisk("progress.json"), "first") << "The files are half of the commit.";
  MakeTheJournalUnreadable();
  {
    TestGame game(Options());
    game.ExpectError("Input/output error");
    LoadProgress();
    ExpectToldItCannotSaveAndPlayOn(game,
                                    "The saved progress can't be read: the disk reports an error.");
  }
  // The game staged "played on" and 5 gold, but none of it was written: the journal and both files
  // are as the kill left them.
  EXPECT_EQ(OnDisk(SavedFiles::kJournalName), journal);
  EXPECT_EQ(OnDisk("progress.json"), "first");
  EXPECT_EQ(OnDisk(Preferences::kFileName), preferences);

  disk->unreadable.clear();
  TestGame game(Options());
  // The interrupted commit wins. What was played during the run that could not save is not in the
  // result.
  ExpectTheKilledCommitFinished();
}

TEST_F(SavedFilesTest, KeepARestoreUntoldForTheStartThatCanReadTheJournal) {
  StoreEarlier("first", 1);
  KilledBetweenTheTwoFiles(Options(), *disk);
  // What a start before the kill restored, and the player has not seen yet.
  const std::string untold = "holdout untold 1\nyour gold\n";
  Files::Write(folder.Path() / SavedFiles::kUntoldName, untold);
  MakeTheJournalUnreadable();
  {
    TestGame game(Options());
    game.ExpectError("Input/output error");
    // A further restore in the run that cannot save. It must not be added to the file planted
    // above.
    SavedFiles::ReportLoad(kProgress, SavedFiles::LoadOutcome::Restored, {"your gold"});
    // Takes all waiting notices, so that `RestoreSeen` below is called with nothing left to tell.
    // Even then the untold file has to stay.
    while (SavedFiles::TakeNotice()) {
    }
    SavedFiles::RestoreSeen();
    game.Quit();
  }
  EXPECT_EQ(OnDisk(SavedFiles::kUntoldName), untold) << "Nothing is written in such a run.";
}

TEST_F(SavedFilesTest, TellACopyOfTheLastCommitByWhatTheCommitsLeftAndNeverByFileTimes) {
  using Clock = fs::file_time_type::clock;
  // Sets one time on both files, or on both copies when the suffix is ".last-good".
  const auto setTimes = [this](std::string_view suffix, Clock::time_point time) {
    for (const char* name : {"progress.json", "preferences.json"}) {
      fs::last_write_time(folder.Path() / (std::string(name) + std::string(suffix)), time);
    }
  };
  const auto copyBack = [this] {
    // As `cp -r` without -p does it, and a backup copied back over the folder.
    TemporaryFolder backup;
    // The copies get new times. On the way back the existing files have to be overwritten
    // explicitly, as `fs::copy` otherwise reports an error for them.
    fs::copy(folder.Path(), backup.Path(), fs::copy_options::recursive);
    fs::copy(backup.Path(), folder.Path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  };
  const auto now = Clock::now();
  // `change` runs between the end of one game and the start of the next. `isCurrent` says whether
  // the copy must still count as being of the same commit as the files.
  struct Row {
    const char* what;
    std::function<void()> change;
    bool isCurrent;
  };
  const Row rows[] = {
      {"as the commit left it", [] {}, true},
      {"copied back from a backup", copyBack, true},
      {"copies a second older", [&] { setTimes(".last-good", now - std::chrono::seconds(1)); },
       true},
      {"copies in 1970", [&] { setTimes(".last-good", Clock::time_point()); }, true},
      {"every file in 2099",
       [&] {
         setTimes("", now + std::chrono::years(73));
         setTimes(".last-good", now + std::chrono::years(73));
       },
       true},
      {"files touched a day after", [&] { setTimes("", now + std::chrono::days(1)); }, true},
      {"beside a stray copy",
       [this] { Files::Write(folder.Path() / "stray.json.last-good", "{}"); }, true},
      {"listed as an earlier version listed them, without their checksums",
       [this] {
         Files::Write(folder.Path() / SavedFiles::kCopiedFilesName,
                      "holdout last good copies 1\npreferences.json\nprogress.json\n");
       },
       true},
      {"beside a copy of a copy",
       [this] { Files::Write(folder.Path() / "preferences.json.last-good.last-good", "{}"); },
       true},
      {"kept by an older version, which took them at the start of a run",
       [&] {
         for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
           const std::string name = entry.path().filename().string();
           // Keeps the two files and all copies and removes the rest, including the list of copied
           // files. With no record of a commit left, a copy does not count as current, even with
           // the right text and a newer time.
           if (name != "progress.json" && name != "preferences.json" &&
               !name.ends_with(".last-good")) {
             fs::remove(entry.path());
           }
         }
         setTimes(".last-good", now + std::chrono::seconds(1));
       },
       false},
      {"the other file moved on",
       [this] { Files::Write(folder.Path() / Preferences::kFileName, R"({"gold": 7})"); }, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    StoreEarlier("first", 1);
    row.change();
    TestGame game(Options());
    const SavedFiles::Stored stored = SavedFiles::Read(kProgress);
    EXPECT_EQ(stored.lastGood, "first");
    // In the last row the progress and its copy are untouched and only the preferences differ. The
    // answer is still false: the copies count as one set for all the files.
    EXPECT_EQ(stored.isLastGoodCurrent, row.isCurrent);
    game.Quit();
    // The folder goes together with its content, so it is made again. Each row then begins with no
    // trace of the one before.
    fs::remove_all(folder.Path());
    fs::create_directory(folder.Path());
  }
}

/// `lines` lines, each made by `line` from its number, after `header`.
std::string ManyLines(std::string_view header, int lines,
                      const std::function<std::string(int)>& line) {
  std::string text(header);
  for (int number = 0; number < lines; ++number) text += line(number) + '\n';
  return text;
}

TEST_F(SavedFilesTest, TakeNoKeptListFarLargerThanTheGameWritesNorCarryItOn) {
  // Far more bytes than the game writes, and, in a few bytes, far more lines.
  for (const int lines : {5000, 100}) {
    SCOPED_TRACE(lines);
    StoreEarlier("first", 1);
    // With 5000 lines, "lost 0" to "lost 4999" come to about 49,000 bytes. With 100 lines of "x"
    // there are only 200 bytes after the header, so a limit on size alone would let them pass.
    Files::Write(folder.Path() / SavedFiles::kUntoldName,
                 ManyLines("holdout untold 1\n", lines, [lines](int n) {
                   return lines > 100 ? fmt::format("lost {}", n) : "x";
                 }));
    // The short names run a0, b1 up to z25, then a26, so all of them differ and none can be
    // dropped as a repetition.
    Files::Write(folder.Path() / SavedFiles::kCopiedFilesName,
                 ManyLines("holdout last good copies 1\n", lines, [lines](int n) {
                   return lines > 100 ? fmt::format("stray-{}.json", n)
                                      : std::string(1, 'a' + n % 26) + std::to_string(n);
                 }));

    TestGame game(Options());
    LoadProgress();
    // The bad lists must not cost the player the files themselves, which are in order.
    EXPECT_EQ(Preferences::GetInt(kGold), 1);
    EXPECT_FALSE(SavedFiles::TakeNotice()) << "Nothing the game wrote is told.";
    SavedFiles::Stage(kProgress, "second");
    game.Quit();
    const std::string list = OnDisk(SavedFiles::kCopiedFilesName).value_or("");
    // Three line ends: the header and one line for each of the two files. More would mean that
    // made-up names were carried into the new list.
    EXPECT_EQ(std::ranges::count(list, '\n'), 3) << list.substr(0, 200);
    EXPECT_FALSE(OnDisk(SavedFiles::kUntoldName));
    fs::remove_all(folder.Path());
    fs::create_directory(folder.Path());
  }
}

/// A journal as the game writes it, or as an older version did, for files named as a test likes.
std::string JournalOf(const std::vector<std::pair<std::string, std::string>>& files,
                      bool isOlderForm = false) {
  // The usual CRC-32, worked out bit by bit here, so that the journal's form is checked
  // independently of the engine's own code.
  const auto crc = [](std::string_view bytes) {
    std::uint32_t value = 0xFFFFFFFFu;
    for (const char byte : bytes) {
      // The cast matters for bytes above 0x7F: where `char` is signed they would be negative and
      // change the upper bits as well.
      value ^= static_cast<unsigned char>(byte);
      for (int bit = 0; bit < 8; ++bit)
        value = (value & 1) ? 0xEDB88320u ^ (value >> 1) : value >> 1;
    }
    return value ^ 0xFFFFFFFFu;
  };
  std::string text = isOlderForm ? "holdout journal 1\n" : "holdout journal 2\n";
  // The size is counted in bytes. For "progress.json" with "second" the older form gives the line
  // "file progress.json 6" and then the text; the newer one adds the text's checksum after the 6.
  for (const auto& [name, bytes] : files) {
    text += isOlderForm
                ? fmt::format("file {} {}\n{}\n", name, bytes.size(), bytes)
                : fmt::format("file {} {} {:08x}\n{}\n", name, bytes.size(), crc(bytes), bytes);
  }
  // The last line holds the number of files and a checksum of everything before it, header
  // included. Sizes and sums are right for any input, so a journal made here can only be refused
  // for the names in it.
  return text + fmt::format("end {} {:08x}\n", files.size(), crc(text));
}

TEST_F(SavedFilesTest, PlayNoJournalThatNamesAFileOutsideTheFolderOrOneTwice) {
  StoreEarlier("first", 1);
  struct Row {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    bool isPlayed;
    bool isOlderForm = false;
  };
  const Row rows[] = {
      {"as the game writes it", {{"progress.json", "second"}}, true},
      {"as an older version wrote it", {{"progress.json", "second"}}, true, true},
      {"outside the folder", {{"progress.json", "second"}, {"../escaped.json", "x"}}, false},
      {"a path inside it", {{"progress.json", "second"}, {"sub/escaped.json", "x"}}, false},
      {"a name twice", {{"progress.json", "second"}, {"progress.json", "third"}}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Set anew for each row, since a journal that was played leaves "second" behind.
    Files::Write(folder.Path() / "progress.json", "first");
    Files::Write(folder.Path() / SavedFiles::kJournalName, JournalOf(row.files, row.isOlderForm));

    TestGame game(Options());
    // In the refused rows the first entry is a good one for the progress file. It must not be
    // applied either: one bad name rules out the whole journal.
    EXPECT_EQ(LoadProgress(), row.isPlayed ? "second" : "first");
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "escaped.json"));
    EXPECT_FALSE(fs::exists(folder.Path() / "sub"));
    // Gone in either case, whether it was played or set aside.
    EXPECT_FALSE(OnDisk(SavedFiles::kJournalName));
    game.Quit();
    // Does nothing after the rows that were played, as `fs::remove` does not throw for a missing
    // file.
    fs::remove(folder.Path() / "commit.journal.damaged");
  }
}

TEST_F(SavedFilesTest, LoseNothingStoredWhenTheDiskRefusesAndWriteAllOnceItTakesWritesAgain) {
  // Pairs an error of the system with the sentence the player gets for it.
  struct Row {
    std::errc error;
    std::string told;
  };
  const Row rows[] = {
      {std::errc::no_space_on_device, "The disk is full."},
      {std::errc::read_only_file_system, "The folder is read-only."},
      {std::errc::permission_denied, "The folder can't be written to."},
      // The system's own words go to the log.
      {std::errc::is_a_directory, "Something in the data folder is in the way."},
      {std::errc::filename_too_long, "The data folder's path is too long."},
      {std::errc::io_error, "The disk reports an error."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.told);
    StoreEarlier("first", 1);
    const auto preferences = OnDisk(Preferences::kFileName);
    TestGame game(Options());
    game.ExpectError(std::make_error_code(row.error).message());
    LoadProgress();
    // Gets whatever the load left to do out of the way while the disk still works, so that the
    // count below begins with the first refused commit.
    game.RunFrames();

    disk->writeError = std::make_error_code(row.error);
    disk->writes = 0;
    SavedFiles::Stage(kProgress, "second");
    Preferences::SetInt(kGold, 2);
    game.Wait(10);
    // Both files stay at the first state. Neither may move on alone, as they belong to one commit.
    EXPECT_EQ(OnDisk("progress.json"), "first");
    EXPECT_EQ(OnDisk(Preferences::kFileName), preferences);
    EXPECT_EQ(SavedFiles::SaveProblem(), row.told);
    const auto notice = SavedFiles::TakeNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->kind, Kind::CantSave);
    EXPECT_EQ(notice->detail, row.told);
    EXPECT_FALSE(SavedFiles::TakeNotice()) << "Told once, however often it is tried.";
    EXPECT_EQ(game.Errors().size(), 1u);
    EXPECT_GE(disk->writes, 2) << "Tried again now and then,";
    EXPECT_LE(disk->writes, 10) << "but not at every frame.";

    disk->writeError.clear();
    // Nothing is staged again here. The values refused before have to be still waiting, and are
    // written by a later try.
    game.Wait(4);
    EXPECT_FALSE(SavedFiles::SaveProblem());
    EXPECT_EQ(OnDisk("progress.json"), "second");
    EXPECT_FALSE(SavedFiles::TakeNotice());

    // A second failure after a success has to bring a new notice, unlike the repeated tries of the
    // first one.
    disk->writeError = std::make_error_code(row.error);
    SavedFiles::Stage(kProgress, "third");
    game.RunFrames();
    const auto again = SavedFiles::TakeNotice();
    ASSERT_TRUE(again.has_value()) << "Told again after saving had worked.";
    EXPECT_EQ(again->kind, Kind::CantSave);

    // The disk works again, but no further frame is run, so "third" can reach it only through the
    // quit within `Restart`.
    disk->writeError.clear();
    game.Restart();
    EXPECT_EQ(LoadProgress(), "third") << "Quitting tries once more.";
    EXPECT_EQ(Preferences::GetInt(kGold), 2);
    game.Quit();
    fs::remove_all(folder.Path());
    fs::create_directory(folder.Path());
  }
}

TEST_F(SavedFilesTest, NeverWriteOverAFileOrACopyThatCannotBeRead) {
  struct Row {
    const char* unreadable;
    // What the load gives: nothing when the file itself is unreadable, but the full text when only
    // its copy is. Saving is barred in both cases.
    std::optional<std::string> loaded;
  };
  for (const Row& row :
       {Row{"progress.json", std::nullopt}, Row{"progress.json.last-good", "first"}}) {
    SCOPED_TRACE(row.unreadable);
    StoreEarlier("first", 1);
    const auto preferences = OnDisk(Preferences::kFileName);
    const auto copy = OnDisk("progress.json.last-good");
    disk->unreadable = row.unreadable;
    disk->readError = std::make_error_code(std::errc::permission_denied);

    TestGame game(Options());
    game.ExpectError("Permission denied");
    EXPECT_EQ(LoadProgress(), row.loaded);
    ExpectToldItCannotSaveAndPlayOn(game,
                                    "The saved progress can't be read: the game may not open it.");
    // The game has quit by now and its hooks are no longer in force, so the file can be read here
    // although `unreadable` is still set.
    EXPECT_EQ(OnDisk("progress.json"), "first");
    EXPECT_EQ(OnDisk(Preferences::kFileName), preferences) << "An action may span both files.";
    EXPECT_EQ(OnDisk("progress.json.last-good"), copy);
    // The next round begins by storing an earlier state, which needs a disk that can be read.
    disk->unreadable.clear();
  }
}

TEST_F(SavedFilesTest, KeepADamagedFileAsideAndTellThePlayerOnce) {
  for (const bool hasNoLinks : {false, true}) {
    SCOPED_TRACE(hasNoLinks ? "on a disk without second names for a file" : "on a disk with them");
    disk->hasNoLinks = hasNoLinks;
    KeepTheDamagedFileAsideTwice();
    fs::remove_all(folder.Path());
    fs::create_directory(folder.Path());
  }
}

void SavedFilesTest::KeepTheDamagedFileAsideTwice() {
  // Written before any game has run on this folder, so there is no last good copy to go back to.
  Files::Write(folder.Path() / kProgress, "{damaged");
  // The first start cannot write what it restored: the next one finds the file to mend again.
  for (const bool isDiskFull : {true, false}) {
    SCOPED_TRACE(isDiskFull ? "on a full disk" : "on a sound disk");
    disk->isFull = isDiskFull;
    disk->writeError =
        isDiskFull ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
    TestGame game(Options());
    if (isDiskFull) game.ExpectError("No space left");
    // `Read` hands out the damaged text unchanged. It is the caller that judges it and says so
    // through `ReportLoad`.
    EXPECT_EQ(SavedFiles::Read(kProgress).text, "{damaged");
    // Two reports, one for each file, which the player gets as a single notice with both details
    // joined: "the missions, 2 chests".
    SavedFiles::ReportLoad(kProgress, Outcome::Restored, {"the missions"});
    SavedFiles::ReportLoad(Preferences::kFileName, Outcome::Restored, {"2 chests"});

    // Without second names, there is no room for a copy on a full disk.
    const bool isCopied = !disk->hasNoLinks || !isDiskFull;
    EXPECT_EQ(OnDisk("progress.json.damaged"),
              isCopied ? std::optional<std::string>("{damaged") : std::nullopt);
    EXPECT_EQ(OnDisk("progress.json"), "{damaged") << "Kept until what replaces it is written.";
    if (!isCopied) {
      // The failure to save is told first, and the restore follows as a notice of its own.
      EXPECT_EQ(SavedFiles::TakeNotice()->detail, "The disk is full.");
    }
    const auto notice = SavedFiles::TakeNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->kind, Kind::Restored);
    EXPECT_EQ(notice->detail, "the missions, 2 chests");
    EXPECT_FALSE(SavedFiles::TakeNotice());
    // On the full disk the quit cannot write this, so the second round finds "{damaged" again. On
    // the sound disk it finally replaces the file.
    SavedFiles::Stage(kProgress, "restored");
    game.Quit();
  }
  EXPECT_EQ(OnDisk("progress.json"), "restored");
  EXPECT_EQ(OnDisk("progress.json.damaged"), "{damaged");
  EXPECT_FALSE(OnDisk("progress.json.damaged-2")) << "Kept once, however often it is mended.";
}

TEST_F(SavedFilesTest, WriteNothingOverADamagedFileThatCouldNotBeSetAside) {
  Files::Write(folder.Path() / kProgress, "{damaged");
  // Matches the end of the path, so setting the file aside fails by whatever way it is tried.
  // Ordinary writes still work, which means that only the game's own restraint protects the file.
  disk->refusedTarget = ".damaged";
  TestGame game(Options());
  game.ExpectError("Permission denied");
  SavedFiles::Read(kProgress);
  SavedFiles::ReportLoad(kProgress, Outcome::Restored);
  EXPECT_EQ(SavedFiles::SaveProblem(), "The folder can't be written to.");

  SavedFiles::Stage(kProgress, "restored");
  // Neither the tries during the wait nor the one at the quit may write "restored", though the
  // disk would take it.
  game.Wait(5);
  game.Quit();
  EXPECT_EQ(OnDisk("progress.json"), "{damaged");
}

/// Fills what is left of the disk under `folder` with one file, and gives its path.
fs::path FillTheDisk(const fs::path& folder) {
  const fs::path filler = folder / "filler";
  const int descriptor = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const std::string block(4096, 'x');
  while (write(descriptor, block.data(), block.size()) > 0) {
  }
  // A whole block may be refused while a few bytes still fit, so single bytes use up the rest.
  const std::string byte(1, 'x');
  while (write(descriptor, byte.data(), 1) > 0) {
  }
  close(descriptor);
  return filler;
}

TEST_F(SavedFilesTest, LoseNothingOnARealDiskThatIsFullAndSaveOnceThereIsRoom) {
  // An exit code of its own, to be told from 0 for success, 1 for failed expectations and 2 for an
  // exception.
  constexpr int kSkipped = 77;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A small disk of its own, seen by this process alone; where that is not allowed, the test
    // with the refusing hooks above stands for it.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=512k") != 0) {
      _exit(kSkipped);
    }
    // An exception must not leave this block: the child would otherwise go on through the test
    // program as a second copy of it.
    try {
      StoreEarlier("first", 1);
      TestGame game(Options());
      game.ExpectError("No space left");
      LoadProgress();
      game.RunFrames();
      // Filled only after the game has started and run a frame, so that the first thing to meet
      // the full disk is the commit below.
      const fs::path filler = FillTheDisk(folder.Path());

      // Together with the name below this makes 72 KiB. Even three times over, for the journal,
      // the files and their copies, that is 216 KiB, which fits into the 512 KiB once the filler
      // is gone.
      SavedFiles::Stage(kProgress, std::string(64 * 1024, 's'));
      Preferences::SetString("name", std::string(8 * 1024, 'n'));
      game.Wait(5);
      EXPECT_EQ(OnDisk("progress.json"), "first");
      EXPECT_EQ(SavedFiles::SaveProblem(), "The disk is full.");

      fs::remove(filler);
      game.Wait(4);
      EXPECT_FALSE(SavedFiles::SaveProblem());
      game.Restart();
      EXPECT_EQ(LoadProgress()->size(), 64u * 1024);
      EXPECT_EQ(Preferences::GetString("name").size(), 8u * 1024);
    } catch (...) {
      _exit(2);
    }
    // Expectations that fail here are recorded in the child's memory only, so the exit code has to
    // carry them to the parent.
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kSkipped) GTEST_SKIP() << "No small disk can be made here.";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(SavedFilesTest, StageOnlyTheFilesOfTheGameItself) {
  TestGame game(Options());
  // A last good copy, three names that the storage uses for itself, two paths that leave the plain
  // folder, and an empty name.
  for (const char* name : {"progress.json.last-good", "last-good.list", "restore.untold",
                           "commit.journal", "../progress.json", "saves/progress.json", ""}) {
    EXPECT_THROW(SavedFiles::Stage(name, "x"), std::invalid_argument) << name;
  }
  // A refused name must leave nothing behind for the next commit.
  EXPECT_FALSE(SavedFiles::HasPending());
}

TEST(Files, TellAMissingFileFromOneThatCannotBeRead) {
  auto disk = std::make_shared<BrokenDisk>();
  disk->unreadable = "locked.json";
  disk->readError = std::make_error_code(std::errc::permission_denied);
  DriverOptions options = EmptyScene();
  options.configure = [disk](ApplicationConfig& config) { config.dataFolderHooks = disk; };
  TestGame game(options);
  const fs::path folder = Files::DataFolder();
  Files::Write(folder / "locked.json", "{}");
  // Something of that name exists but is no file to read, so it has to count as an error and not
  // as missing.
  fs::create_directory(folder / "folder.json");

  struct Row {
    const char* name;
    bool isError;
  };
  for (const Row row :
       {Row{"missing.json", false}, Row{"locked.json", true}, Row{"folder.json", true}}) {
    std::error_code error;
    // No text comes back in all three cases. Only the error tells a file that may be created from
    // one that must be left alone.
    EXPECT_FALSE(Files::Read(folder / row.name, error)) << row.name;
    EXPECT_EQ(static_cast<bool>(error), row.isError) << row.name;
  }
  // Now the hook would refuse the name of a file that does not exist.
  disk->unreadable = "missing.json";
  std::error_code error;
  EXPECT_FALSE(Files::Read(folder / "missing.json", error));
  EXPECT_FALSE(error) << "A missing file is missing, however the disk behaves.";
}

}  // namespace
}  // namespace holdout
