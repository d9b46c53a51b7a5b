#pragma once

#include <string>
#include <string_view>

#include "core/json/json_dialect.h"

namespace holdout {

class TypeInfo;

/// Writes a described value as compact JSON, in ASCII.
class JSONSerializer {
 public:
  static std::string Serialize(const ValueType& type, const void* value,
                               const JsonDialect& dialect = JsonDialect::Typed());

 private:
  explicit JSONSerializer(const JsonDialect& dialect) : dialect(dialect) {}

  void SerializeValue(const ValueType& type, const void* value);
  void SerializeElements(const ValueType& type, const void* value);
  void SerializeClass(const TypeInfo& type, const void* object);
  void SerializeNode(const DataNode& node);
  void SerializeString(std::string_view text);
  void BeginMember(std::string_view name);
  /// Writes a comma, unless an object or an array has just begun.
  void Separate();

  const JsonDialect& dialect;
  std::string builder;
};

}  // namespace holdout
