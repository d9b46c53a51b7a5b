#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <span>

#include "engine/content/data_node.h"

/// Small tools for the readers of clips and state machines.
namespace holdout::reading {

inline void AllowOnly(const DataNode& node, std::initializer_list<std::string_view> fields) {
  for (const DataNode::Member& member : node.Members()) {
    if (std::ranges::find(fields, member.key) == fields.end()) {
      throw ContentError(fmt::format("no field \"{}\"", member.key));
    }
  }
}

/// Runs `read`, and puts `place` in front of any error it finds.
template <class Read>
auto At(std::string_view place, Read read) {
  try {
    return read();
  } catch (const ContentError& error) {
    throw ContentError(fmt::format("{}: {}", place, error.what()));
  }
}

inline float FloatOr(const DataNode& node, std::string_view field, float fallback) {
  const DataNode* value = node.Find(field);
  return value != nullptr ? value->AsFloat() : fallback;
}

/// The members of an optional object.
inline std::span<const DataNode::Member> MembersOf(const DataNode& node, std::string_view field) {
  const DataNode* value = node.Find(field);
  if (value == nullptr) return {};
  return value->Members();
}

/// The items of an optional list; a lone value stands for a list of one.
inline std::span<const DataNode> ItemsOf(const DataNode& node, std::string_view field) {
  const DataNode* value = node.Find(field);
  if (value == nullptr) return {};
  if (value->IsList()) return value->Items();
  return {value, 1};
}

}  // namespace holdout::reading
