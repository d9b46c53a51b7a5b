/*
 * Finds, makes and locks the folder of saved files, and makes temporary folders that are removed
 * again. A DataFolder holds its lock through an open descriptor, from its constructor to its
 * destructor.
 */
#include "engine/system/storage/data_folder.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace holdout {

std::filesystem::path DataFolder::DefaultPath() {
  char* found = SDL_GetPrefPath("", "holdout");
  if (!found) {
    throw std::runtime_error(fmt::format(
        "found no folder for saved games ({}); give one with --data-dir", SDL_GetError()));
  }
  std::filesystem::path path = found;
  // SDL allocated the string, so it is freed with SDL_free once the path has its copy.
  SDL_free(found);
  return path;
}

DataFolder::DataFolder(std::filesystem::path folder) : path(std::move(folder)) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // The lock is on the folder itself: it needs no write access and cannot outlive a crash.
  descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // An error from making the folder counts only if the folder cannot be opened either, and then it
  // is the one reported.
  if (descriptor < 0) {
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", path.string(),
                                         error ? error.message() : std::strerror(errno)));
  }
  // Only a lock held elsewhere refuses the folder; after any other failure of flock the object
  // goes on without a lock.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws, so the descriptor is closed by
    // hand.
    close(descriptor);
    throw std::runtime_error(
        fmt::format("another copy of the game is already using {}", path.string()));
  }
}

DataFolder::~DataFolder() { close(descriptor); }

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "holdout-XXXXXX";
  // mkdtemp writes the name it chose over the X's in place, so name is the real path afterwards.
  if (!mkdtemp(name.data())) {
    throw std::runtime_error(fmt::format("cannot make {}: {}", name, std::strerror(errno)));
  }
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking an error code keeps remove_all from throwing file system errors out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace holdout
