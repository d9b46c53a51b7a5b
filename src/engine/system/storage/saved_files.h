#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace holdout {

/// The player's files in the data folder, kept as one whole: what a frame changes in any of them
/// reaches the disk together at the end of that frame, so that a kill at any moment leaves either
/// the state before the frame's actions or the state after them.
///
/// A commit first writes a journal that holds the new text of every file it changes, and only then
/// replaces the files one by one; a journal found at the start is played again before anything
/// is read. Each commit also keeps the new text of every file beside it as its last good copy, so
/// that the copies are always one state of all the files, the one the last commit left: a damaged
/// file falls back to its copy and finds the others where they were.
class SavedFiles {
 public:
  /// The name of the journal in the data folder.
  static constexpr std::string_view kJournalName = "commit.journal";
  /// Appended to a file's name for its last good copy.
  static constexpr std::string_view kLastGoodSuffix = ".last-good";
  /// Lists the files whose copies the commits keep, with the size and checksum of each copy the
  /// last commit wrote. Written by each commit after the copies, it tells that the copies are the
  /// state of that commit whatever the times of the files, which a copy of the folder or a wrong
  /// clock change, and tells a copy of another state put beside them.
  static constexpr std::string_view kCopiedFilesName = "last-good.list";
  /// What the player was told of a restore and has not seen yet, for the next start to tell.
  static constexpr std::string_view kUntoldName = "restore.untold";

  /// What a damaged file of which nothing could be read cost, in the player's words, when its last
  /// good copy may be older than the other files: a folder that an older version kept its copies
  /// in, at the start of each run.
  static constexpr std::string_view kLostSinceLastStart = "your progress since the last start";
  /// What a save cut short cost when its journal was damaged on the disk as well.
  static constexpr std::string_view kLostLastMoments = "what you did just before the game stopped";

  /// What is on the disk for one file, read before anything else reads it.
  struct Stored {
    /// The file's bytes; empty when it is missing or cannot be read.
    std::optional<std::string> text;
    /// The bytes of its last good copy, when there is one that can be read.
    std::optional<std::string> lastGood;
    /// Set when the folder was written by commits that keep the copies as one state, every copy
    /// is the one its list says the last commit wrote, and the other files hold what their last
    /// good copies hold, so that no commit was cut short after them: the copy of this file is the
    /// state of the last commit, and falling back to it loses nothing.
    bool isLastGoodCurrent = false;
    /// Set when other files have last good copies: this one, missing with its copy, was then
    /// lost rather than never written.
    bool isBesideOtherFiles = false;
    /// Set when the file exists but cannot be read (no permission, an input error): it is then
    /// left alone, and nothing is written over it in this run.
    std::error_code readError;
  };

  /// How the owner of a file's format took what `Read` gave it.
  enum class LoadOutcome {
    Missing,     ///< Neither the file nor a last good copy: a new player.
    Whole,       ///< The file loaded whole; the next commit brings its last good copy up to it.
    Restored,    ///< The file was damaged; what it held came from the last good copy and from what
                 ///< of the damaged file could still be read. The damaged file is set aside.
    Unreadable,  ///< The file exists but could not be read; it is left as it is.
  };

  /// At the start, before anything reads the data folder: a journal that checks out is played
  /// again and removed. One that does not is set aside and told to the player, and files that
  /// its commit had only partly written go back to their last good copies.
  static void Recover();

  /// Reads `name` in the data folder and its last good copy.
  static Stored Read(std::string_view name);
  /// Says how `name` was taken. `lost` names, in the player's words, what could not be brought
  /// back ("the missions", "2 chests"); it is shown to the player.
  static void ReportLoad(std::string_view name, LoadOutcome outcome,
                         std::vector<std::string> lost = {});

  /// What a file and its last good copy, both damaged, lost together: of the places that the
  /// copy lost, those that the file does not hold either. One bad spot of the disk under both
  /// damages them alike, and what either still holds is back; a copy damaged as well is then no
  /// whole state, and this is what the player is told of it. A place is a path, from a member to
  /// what it holds, and the empty path is the whole file.
  static std::vector<std::string> LostByBoth(
      const std::vector<std::string>& lostInTheCopy,
      const std::function<bool(const std::string&)>& isHeldByTheFile);

  /// The new text of `name`, a plain file name, written with everything else at the next commit.
  /// The preferences need no call: their store is asked for its text at each commit.
  static void Stage(std::string_view name, std::string text);
  /// True while something is staged or changed that is not on the disk yet.
  static bool HasPending();
  /// Writes everything staged as one whole. False when it could not, which is logged and told to
  /// the player; what was staged is kept and tried again.
  static bool Commit();
  /// At the end of each frame: commits what the frame changed, and after a failure tries again
  /// now and then.
  static void EndFrame();

  /// What the player is told about their progress.
  struct Notice {
    enum class Kind {
      Restored,  ///< "PROGRESS RESTORED"
      CantSave,  ///< "PROGRESS CAN'T BE SAVED"
    };
    Kind kind = Kind::Restored;
    /// In the player's words: what was lost, or why saving fails ("The disk is full.").
    std::string detail;
  };
  /// The notice not yet shown, if any, which is then counted as shown. A restore is told once; a
  /// failure to save is told when it first happens, and again whenever saving fails after it had
  /// worked again.
  static std::optional<Notice> TakeNotice();
  /// The player has seen the restore told: a start after this one no longer tells it. Until
  /// then, a run that ends without quitting leaves it to the next start to tell.
  static void RestoreSeen();
  /// At the end of a run that quits: a restore that was taken to be shown counts as seen.
  static void EndRun();
  /// Why saving fails right now; empty while it works.
  static std::optional<std::string> SaveProblem();

  /// What the commits that wrote to the disk in this run cost the frames that made them.
  struct CommitCosts {
    int commits = 0;
    /// The most syncs asked of the disk by one commit.
    int mostSyncs = 0;
    /// The longest wall time of one commit, in milliseconds.
    double longestMs = 0;
  };
  static CommitCosts Costs();
};

/// What a test puts between the game and its data folder: a disk that is slow, full or read-only,
/// or a process that dies at a chosen moment. Each hook runs before the step it names; an error
/// that it returns makes that step fail with it.
class DataFolderHooks {
 public:
  virtual ~DataFolderHooks() = default;
  virtual std::error_code BeforeRead(const std::filesystem::path& /*path*/) { return {}; }
  virtual std::error_code BeforeWrite(const std::filesystem::path& /*path*/) { return {}; }
  /// Before a finished temporary file is renamed over `to`.
  virtual std::error_code BeforeRename(const std::filesystem::path& /*from*/,
                                       const std::filesystem::path& /*to*/) {
    return {};
  }
  /// Before `path`, a file just written or the folder after a rename, is synced to the disk.
  virtual std::error_code BeforeSync(const std::filesystem::path& /*path*/) { return {}; }
  /// Before the file at `path` is deleted.
  virtual std::error_code BeforeRemove(const std::filesystem::path& /*path*/) { return {}; }
};

}  // namespace holdout
