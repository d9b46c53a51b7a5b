/*
 * Walks a value by its type description and appends its JSON to `builder`. `SerializeValue`
 * chooses the form and recurses through containers and records; plain values and the output of
 * converters become nodes, which `SerializeNode` writes. Commas are not tracked by a flag or an
 * index: `Separate` looks at the last character written, so an opening bracket must be in
 * `builder` before the first element.
 */
#include "core/json/json_serializer.h"

#include <fmt/core.h>

#include "engine/content/value_type.h"
#include "engine/system/number_text.h"
#include "engine/ui/text/utf8.h"

namespace holdout {
namespace {

using Kind = ValueType::Kind;

bool IsNull(const ValueType& type, const void* value) {
  if (type.kind == Kind::Optional) return type.Size(value) == 0;
  // A shared value whose element type is not described cannot be written, so it counts as null
  // too.
  if (type.kind == Kind::Shared) return type.Size(value) == 0 || type.Element() == nullptr;
  return type.cppType == typeid(DataNode) && static_cast<const DataNode*>(value)->IsNull();
}

std::string Escaped(char32_t character) {
  constexpr std::u32string_view kSpecial = U"\"\\\b\t\n\f\r";
  // Matches `kSpecial` index by index, so both must change together.
  constexpr std::string_view kLetters = "\"\\btnfr";
  if (const auto index = kSpecial.find(character); index != kSpecial.npos) {
    return {'\\', kLetters[index]};
  }
  if (character >= ' ' && character <= '~') return {static_cast<char>(character)};
  if (character <= 0xFFFF) return fmt::format("\\u{:04x}", static_cast<unsigned>(character));
  const char32_t pair = character - 0x10000;
  return Escaped(0xD800 + (pair >> 10)) + Escaped(0xDC00 + (pair & 0x3FF));
}

}  // namespace

std::string JSONSerializer::Serialize(const ValueType& type, const void* value,
                                      const JsonDialect& dialect) {
  JSONSerializer serializer(dialect);
  serializer.SerializeValue(type, value);
  // A member is not moved implicitly on return; without `std::move` the text would be copied.
  return std::move(serializer.builder);
}

void JSONSerializer::SerializeValue(const ValueType& type, const void* value) {
  // The order matters: nulls go first because an empty optional has no element 0 to read, and
  // converters come before the kinds so that they override the usual form.
  if (IsNull(type, value)) {
    builder += "null";
  } else if (const JSONCustomConverter* converter = dialect.ConverterFor(type)) {
    SerializeNode(converter->Serialize(value));
  } else if (type.kind == Kind::Optional || type.kind == Kind::Shared) {
    SerializeValue(*type.Element(), type.ElementAt(const_cast<void*>(value), 0));
  } else if (type.kind == Kind::List || type.kind == Kind::Table) {
    SerializeElements(type, value);
  } else if (type.kind == Kind::Record) {
    SerializeClass(*type.Record(), value);
  } else if (type.kind == Kind::Enum) {
    builder += std::to_string(type.EnumValue(value));
  } else {
    SerializeNode(type.Write(value));
  }
}

void JSONSerializer::SerializeElements(const ValueType& type, const void* value) {
  void* container = const_cast<void*>(value);
  const ValueType* keyType = type.Key();
  builder += keyType != nullptr ? '{' : '[';
  for (std::size_t i = 0; i < type.Size(value); ++i) {
    Separate();
    if (keyType != nullptr) {
      // Keys are written like other values, so an enum key appears as a bare number, which
      // `JSONParser::ParseDictionary` accepts.
      SerializeValue(*keyType, type.KeyAt(container, i));
      builder += ':';
    }
    SerializeValue(*type.Element(), type.ElementAt(container, i));
  }
  builder += keyType != nullptr ? '}' : ']';
}

void JSONSerializer::SerializeClass(const TypeInfo& type, const void* object) {
  builder += '{';
  for (const FieldInfo& field : type.fields) {
    // Skipped before `BeginMember`, so that neither name nor comma is left behind. Null list
    // elements are still written, which keeps positions.
    if (!dialect.writesNullFields && IsNull(field.Type(), field.In(object))) continue;
    BeginMember(field.name);
    SerializeValue(field.Type(), field.In(object));
  }
  builder += '}';
}

void JSONSerializer::SerializeNode(const DataNode& node) {
  if (node.IsString()) {
    SerializeString(node.AsString());
  } else if (node.GetKind() == DataNode::Kind::Real) {
    builder += NumberText(node.AsNumber());
  } else if (node.IsList()) {
    builder += '[';
    for (const DataNode& item : node.Items()) {
      Separate();
      SerializeNode(item);
    }
    builder += ']';
  } else if (node.IsObject()) {
    builder += '{';
    for (const auto& [name, value] : node.Members()) {
      BeginMember(name);
      SerializeNode(value);
    }
    builder += '}';
  } else {
    builder += node.ToJson();
  }
}

void JSONSerializer::SerializeString(std::string_view text) {
  builder += '"';
  for (const char32_t character : DecodeUtf8(text)) builder += Escaped(character);
  builder += '"';
}

void JSONSerializer::BeginMember(std::string_view name) {
  Separate();
  SerializeString(name);
  builder += ':';
}

void JSONSerializer::Separate() {
  // A bracket inside a string cannot mislead this, as a written string ends with its quote.
  if (builder.back() != '{' && builder.back() != '[') builder += ',';
}

}  // namespace holdout
