/*
 * Writes gradle lines into a template file at marker texts, and offers helpers for splitting text,
 * listing files and calling a method by name. AddGradleElements finds the marker for each
 * element's type and passes the trimmed line to PutTextByTag, which reads and rewrites the whole
 * file for each insertion. The markers stay in the file, so more lines can follow.
 */
#include "platform/packaging/android_setting_utils.h"

#include <fnmatch.h>

#include "core/debug/custom_debug.h"
#include "engine/content/content.h"
#include "engine/system/storage/files.h"
#include "platform/packaging/gradle_buld_settings.h"

namespace holdout {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n";
  // For a text of white space alone the search gives npos; the minimum limits that to the length,
  // leaving an empty text. Below, npos + 1 wraps to 0, which keeps it empty.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

}  // namespace

std::vector<std::string> AndroidSettingUtils::SplitString(std::string_view text) {
  // Starts with one part, so there is always one more part than there are tabs: "a\t\tb" gives
  // "a", "" and "b", and an empty text gives one empty part.
  std::vector<std::string> parts(1);
  for (const char letter : text) {
    if (letter == AndroidUtilsConstants::GRADLE_SEPARATOR) {
      parts.emplace_back();
    } else {
      parts.back() += letter;
    }
  }
  return parts;
}

void AndroidSettingUtils::AddGradleElements(std::span<const AndroidGradleElement> elements) {
  for (const AndroidGradleElement& element : elements) {
    // Each line goes directly above the marker, below those put there earlier, so the elements
    // keep their order in the file.
    PutTextByTag(GradleBuldSettings::GetTagByType(element.type), Trimmed(element.additionalText),
                 AndroidUtilsConstants::GRADLE_FILE_PATH);
  }
}

void AndroidSettingUtils::PutTextByTag(std::string_view tag, std::string_view text,
                                       std::string_view file) {
  if (tag.empty()) return;
  std::string contents = Content::ReadFile(file);
  // The text counts as present wherever it occurs in the file, even inside a longer line, which
  // keeps repeated builds from adding it twice. An empty text is always found, so blank elements
  // write nothing.
  if (contents.find(tag) == contents.npos || contents.find(text) != contents.npos) return;

  const std::string replacement = fmt::format("{}\n{}", text, tag);
  // The replacement ends with the tag itself, so the search resumes after it; otherwise it would
  // find the same tag forever.
  for (size_t at = contents.find(tag); at != contents.npos;
       at = contents.find(tag, at + replacement.size())) {
    contents.replace(at, tag.size(), replacement);
  }
  Files::Write(Content::DiskPath(file), contents);
}

std::vector<std::filesystem::path> AndroidSettingUtils::GetAllFilesInDirectory(
    const std::filesystem::path& directory, const std::string& mask) {
  std::vector<std::filesystem::path> below;
  std::vector<std::filesystem::path> own;
  // The order of entries within a directory is unspecified, and a directory that can't be opened
  // throws.
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.is_directory()) {
      std::ranges::move(GetAllFilesInDirectory(entry.path(), mask), std::back_inserter(below));
    } else if (fnmatch(mask.c_str(), entry.path().filename().c_str(), 0) == 0) {
      // The mask is compared with the file name alone, and directories are entered whatever they
      // are called.
      own.push_back(entry.path());
    }
  }
  below.insert(below.end(), own.begin(), own.end());
  return below;
}

bool AndroidSettingUtils::Invoke(const HandlerInfo* method, void* object, std::string_view name,
                                 int argument) {
  if (!method) {
    CustomDebug::LogError("Couldn't found method {}", name);
    return false;
  }
  method->call(object, argument);
  // True means that the method was found and called, and says nothing of its outcome.
  return true;
}

}  // namespace holdout
