#pragma once

#include <span>
#include <typeinfo>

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
};

}  // namespace holdout
