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
/// reaches the disk together at the end of that frame, so that a kill or a power cut at any moment
/// leaves either the state before the frame's actions or the state after them, and a damaged file
/// falls back to a copy that is where the other files are.
///
/// The files, all in the data folder:
/// - `<name>`: a file whose format its owner knows, such as the save file and the preferences.
/// - `<name>.last-good`: the bytes the last commit wrote for it. The copies are one state of all
///   the files, the one the last commit left. Only the game's own files have copies.
/// - `commit.journal`: the new text of the files, copies and list that a commit writes, while it
///   writes them. The line "holdout journal 2", then for each file "file <name> <size>
///   <checksum>", its bytes and a newline, then "end <count> <checksum>" of all before it. A
///   checksum is the CRC-32 of the bytes as 8 hex digits. The first form, "holdout journal 1",
///   gives no checksum for each file.
///   A name is a plain one in this folder (no '/', '\\', newline or NUL, not the journal's), and
///   once only; a journal that breaks any of this, or whose end does not check out, is damaged.
/// - `last-good.list`: the files whose copies the commits keep. The line "holdout last good
///   copies 2", then for each file "<size> <checksum> <name>" of the copy the last commit left, or
///   "none <name>" for one it did not know. The first form, "holdout last good copies 1", gives
///   only the names. It goes with the folder wherever it is copied, so that the copies are known
///   for the last commit's by what that commit wrote, never by the files' times. A folder without
///   one was left by an older version, which kept a copy of each file at the start of a run.
/// - `restore.untold`: "holdout untold 1", then a line for each part of what the player was told
///   was lost (none: "Nothing was lost."), kept from the moment it is told until the player has
///   seen it (`RestoreSeen`), for a start after a kill to tell again.
/// - `<name>.damaged`, `-2`, ...: a second name for a damaged file, for whoever looks into it;
///   never read. The file keeps its own name until the commit that writes its mend renames that
///   over it, so a start that is cut short or cannot write mends it again, and tells it again,
///   without a second `.damaged`. Where the disk gives a file one name only, a copy stands in for
///   the second; a file that is no plain file, or is larger than any the game writes, is moved.
///   One that cannot be kept aside at all is not written over, and the player is told why.
/// - `<name>.tmp`: where a file is written before its rename; whatever is there is cleared first.
///
/// A commit writes only what differs from the disk, in this order:
/// 1. The copy of a file that loaded whole beside a copy of another state, brought up to it, each
///    on its own: it only repeats what is on the disk, so it stays outside the journal.
/// 2. The journal: written to its temporary file, synced, renamed, and the folder synced.
/// 3. The files in the order of their names, then their copies in the same order, then the list:
///    each written to its temporary file, synced and renamed.
/// 4. The folder synced, once, and then the journal removed.
/// That is 8 syncs and 6 renames for both files, and 6 and 4 for one. A kill keeps every step
/// done, in its order. Every name that a power cut leaves leads to bytes that were synced before
/// the rename. The journal's name is on the disk
/// before any file is renamed, so a cut that keeps some renames and loses others leaves the journal
/// to play them again. It goes only once the folder sync has kept every rename; a removal that a
/// cut loses brings back a journal that only repeats the files, and the next commit renames its
/// own over it and syncs the folder before it renames any file.
///
/// At the start (`Recover`), before anything reads the folder:
/// - A journal that checks out is played: each file replaced with its own folder sync, then the
///   journal removed. Where a file cannot be written, this run reads the journal's texts, is
///   told that saving fails, and writes every file that does not hold them yet once it can.
/// - A journal that does not check out was damaged on the disk after it was written whole. The
///   order of step 3 tells how far its commit got: where only the first files by name differ from
///   their copies, the commit was cut among the files, and those go back to their copies, the last
///   first so that a start cut short here finds the same order. The journal's own sound entries
///   then say whether the files hold its texts; the player is told "Nothing was lost." or
///   `kLostLastMoments`, and the journal is set aside. Only a power cut that kept the renames out
///   of their order, and damage to its journal after it, could mislead this; a loss is then told.
/// - A journal that cannot be read (no permission, an input error) is left as it is and nothing is
///   written in this run, `restore.untold` included: it may hold a commit that is only half on
///   the disk. The player is told that saving fails, and why; the first start that can read it
///   plays it. A damaged journal whose files need a copy that cannot be read is left the same way.
/// - What `restore.untold` holds is told again.
///
/// Reading a file (`Read`): one that is no plain file, or is larger than any the game writes, is
/// damage. One that exists and cannot be read (no permission, an input error) is left as it is:
/// its owner reports it `Unreadable`, and no commit of this run writes anything, since an action
/// may span both files; the player is told that saving fails, and why. The same holds when a
/// damaged file cannot be kept aside. A copy that cannot be read is never taken for none, since
/// it may be all that is left of its file: a file that does not load whole, or is missing, waits
/// for it and is `Unreadable` too, and one that loads whole loads while nothing is written in this
/// run. The list and `restore.untold` are read up to 16 KB, 64 names or 64 parts, far beyond any
/// the game writes; one longer, or no plain file, is set aside as damage and never carried on. A
/// copy that is no plain file is set aside. The list or `restore.untold` that cannot be read is
/// taken as none: they only describe the files, and the next commit writes the list anew.
///
/// A copy counts as the last commit's (`Stored::isLastGoodCurrent`) when the folder has a list,
/// other files have copies, each of them holds what its copy holds, and each copy, this one's
/// included, is the one the list gives a size and checksum for; a list of the first form gives
/// none, and its copies are taken as they are. Falling back to such a copy loses nothing.
class SavedFiles {
 public:
  static constexpr std::string_view kJournalName = "commit.journal";
  /// Appended to a file's name for its last good copy.
  static constexpr std::string_view kLastGoodSuffix = ".last-good";
  static constexpr std::string_view kCopiedFilesName = "last-good.list";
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
    /// The copy is the state of the last commit: see the class.
    bool isLastGoodCurrent = false;
    /// Set when other files have last good copies: this one, missing with its copy, was then
    /// lost rather than never written.
    bool isBesideOtherFiles = false;
    /// Set when the file exists but cannot be read: see the class for what that holds back.
    std::error_code readError;
    /// Set when the last good copy exists but cannot be read: a file that does not load whole then
    /// waits for it, as one that cannot be read, and nothing is written over either in this run.
    std::error_code lastGoodError;
  };

  /// How the owner of a file's format took what `Read` gave it.
  enum class LoadOutcome {
    Missing,     ///< Neither the file nor a last good copy: a new player.
    Whole,       ///< The file loaded whole; the next commit brings its last good copy up to it.
    Restored,    ///< The file was damaged; what it held came from the last good copy and from what
                 ///< of the damaged file could still be read. The damaged file is kept aside,
                 ///< and keeps its own name until the commit that writes what replaces it.
    Unreadable,  ///< The file exists but could not be read; it is left as it is.
  };

  /// At the start, before anything reads the data folder: see the class.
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
  /// Before a finished temporary file is renamed over `to`, or a damaged file is given the second
  /// name `to`.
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
