#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json/json_parser.h"
#include "core/json/json_serializer.h"
#include "engine/content/fields.h"

namespace holdout {

/// The typed JSON of preferences, server messages and plugin payloads: compact, with a record's
/// described fields by name, enumerations as numbers and `DateTime` as a tagged object. An empty
/// std::optional or pointer is a null, and is left out of a record. `DataNode` holds any value.
class JsonConvert {
 public:
  template <class T>
  static std::string SerializeObject(const T& value) {
    return JSONSerializer::Serialize(ValueTypeOf<T>(), &value);
  }

  /// Forgiving: unknown members are skipped and values of the wrong type dropped. Empty for null,
  /// malformed text or another shape. Throws only for a broken date, curve or key frame.
  template <class T>
  static std::optional<T> DeserializeObject(std::string_view text) {
    T value{};
    if (!JSONParser::Parse(text, ValueTypeOf<T>(), &value)) return std::nullopt;
    return value;
  }
};

}  // namespace holdout
