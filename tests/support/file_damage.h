#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/system/storage/files.h"

namespace holdout {

/// Damage done to a file's text, as a disk or a hand would do it, for tables of damaged files.

/// Puts `to` in place of the first `from`, which must be there.
inline void Replace(std::string& text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  ASSERT_NE(at, text.npos) << from;
  text.replace(at, from.size(), to);
}

inline auto Replacing(std::string_view from, std::string_view to) {
  return [from = std::string(from), to = std::string(to)](std::string& text) {
    Replace(text, from, to);
  };
}

/// Flips every bit of the byte at `offset` from the start of the first `near`.
inline auto FlipNear(std::string_view near, std::size_t offset) {
  return [near = std::string(near), offset](std::string& text) {
    const std::size_t at = text.find(near);
    ASSERT_NE(at, text.npos) << near;
    text[at + offset] = static_cast<char>(~text[at + offset]);
  };
}

/// A row of a table of files damaged alike with their last good copies, as one bad spot of the
/// disk under both would leave them: what the player is told is lost.
struct DamagedAlike {
  const char* name;
  std::function<void(std::string&)> damage;
  const char* lost;
};

/// Damages the file at `path` and its last good copy alike, which must both hold what the last
/// save wrote; gives back that whole text.
inline std::string DamageWithItsCopy(const std::string& path,
                                     const std::function<void(std::string&)>& damage) {
  const std::string whole = Files::Read(path).value();
  EXPECT_EQ(Files::Read(path + ".last-good"), whole);
  std::string text = whole;
  damage(text);
  Files::Write(path, text);
  Files::Write(path + ".last-good", text);
  return whole;
}

}  // namespace holdout
