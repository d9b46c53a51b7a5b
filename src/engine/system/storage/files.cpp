#include "engine/system/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/application.h"
#include "engine/system/log.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return fsync(descriptor) == 0 ? std::error_code() : LastError();
}

std::error_code WriteNewFile(const fs::path& path, std::string_view bytes) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) return LastError();
  const std::error_code error = WriteAndSync(descriptor, bytes);
  if (close(descriptor) != 0 && !error) return LastError();
  return error;
}

}  // namespace

fs::path Files::DataFolder() { return Application::Current().Config().dataFolder; }

std::optional<std::string> Files::Read(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool Files::Write(const fs::path& path, std::string_view bytes) {
  const fs::path temporary = path.string() + ".tmp";
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (!error) error = WriteNewFile(temporary, bytes);
  if (!error) fs::rename(temporary, path, error);
  if (!error) return true;

  unlink(temporary.c_str());
  Log::Error("Cannot write {}: {}", path.string(), error.message());
  return false;
}

std::optional<fs::path> Files::SetAside(const fs::path& path) {
  std::error_code error;
  fs::path target = path.string() + ".damaged";
  for (int number = 2; fs::exists(target, error); ++number) {
    target = fmt::format("{}.damaged-{}", path.string(), number);
  }
  fs::rename(path, target, error);
  if (!error) return target;

  Log::Error("Cannot set {} aside: {}", path.string(), error.message());
  return std::nullopt;
}

}  // namespace holdout
