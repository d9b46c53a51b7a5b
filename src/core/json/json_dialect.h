#pragma once

#include <span>
#include <string>
#include <typeinfo>
#include <vector>

namespace holdout {

class DataNode;
class ValueType;

/// Stores a type that has no described fields, such as a date, as some other JSON value.
struct JSONCustomConverter {
  const std::type_info* type;
  DataNode (*Serialize)(const void* value);
  /// False, with the value untouched, for a node of another kind.
  bool (*Deserialize)(const DataNode& node, void* value);
};

/// What a reading of stored JSON had to forgive, each by the path of the member concerned
/// ("playerData/experience").
struct AssignReport {
  /// Absent, null where the value may not be, or of no use: the value kept what it had.
  std::vector<std::string> lost;
  /// Taken all the same: found under a key one letter off, or a whole number written as 521.0.
  std::vector<std::string> mended;

  bool IsClean() const { return lost.empty() && mended.empty(); }
};

/// What sets one of the game's JSON formats apart.
struct JsonDialect {
  /// That of `JsonConvert`.
  static const JsonDialect& Typed();
  /// That of the save file: nulls are written, and dates are ISO 8601 texts that keep their kind.
  static const JsonDialect& SaveFile();

  std::span<const JSONCustomConverter> converters;
  bool writesNullFields = false;

  const JSONCustomConverter* ConverterFor(const ValueType& type) const;
  /// Fills a value from parsed JSON; whatever is absent, null or of the wrong type inside it keeps
  /// what it had. False when the node itself does not fit the type.
  bool Assign(const ValueType& type, void* value, const DataNode& node) const;
  /// The same for stored data, and more forgiving: it also takes a member under a key one letter
  /// off and a whole number in another form, and fills lists in place, so that what the value held
  /// before (such as a last good copy) fills what damage left out. All of that is reported.
  bool Assign(const ValueType& type, void* value, const DataNode& node, AssignReport& report) const;
};

}  // namespace holdout
