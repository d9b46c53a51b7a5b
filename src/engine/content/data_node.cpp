/*
 * Turns JSON text into a tree of nodes and back, and gives checked access to that tree. For
 * reading, the library's parser sends events to a builder, which keeps the containers still open
 * on a stack and moves each into its parent when it closes. Writing copies the tree into a library
 * value and dumps that. The accessors check the kind before they touch a field, and a mismatch
 * surfaces as a ContentError.
 */
#include "engine/content/data_node.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/content/type_info.h"

namespace holdout {
namespace {

using Json = nlohmann::ordered_json;

// Printing, merging and destroying a tree recurse once per level, so this also bounds the stack
// that parsed input can use.
constexpr std::size_t kMaxDepth = 128;

/// Builds nodes straight from the parser's events.
class NodeBuilder final : public nlohmann::json_sax<Json> {
 public:
  DataNode result;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    // The library reports whole numbers without a minus sign here, so 5 arrives unsigned and is
    // stored as an Integer. Above INT64_MAX the value becomes a Real and may lose its last digits.
    if (value > INT64_MAX) return Add(static_cast<double>(value));
    return Add(static_cast<std::int64_t>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(DataNode::Object()); }
  bool start_array(std::size_t) override { return Open(DataNode::List()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(std::string& name) override {
    if (open.back().Find(name)) throw ContentError(fmt::format("\"{}\" is given twice", name));
    // The null is a placeholder: the next Add fills in the last member, for a container only once
    // it closes.
    open.back().Members().push_back({std::move(name), {}});
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    const std::string_view message = error.what();
    // Library messages start with a bracketed identifier; only the text after it is kept.
    throw ContentError(std::string(message.substr(message.find("] ") + 2)));
  }

 private:
  bool Add(DataNode node) {
    if (open.empty()) {
      result = std::move(node);
    } else if (open.back().IsList()) {
      open.back().Append(std::move(node));
    } else {
      open.back().Members().back().value = std::move(node);
    }
    return true;
  }

  bool Open(DataNode node) {
    if (open.size() >= kMaxDepth) throw ContentError("nested too deeply");
    open.push_back(std::move(node));
    return true;
  }

  bool Close() {
    // Popped before Add runs, so that the parent is on top of the stack and receives the node. For
    // the outermost container the stack is then empty, and the node becomes the result.
    DataNode node = std::move(open.back());
    open.pop_back();
    return Add(std::move(node));
  }

  std::vector<DataNode> open;
};

Json ToLibraryValue(const DataNode& node) {
  if (node.IsBool()) return node.AsBool();
  if (node.IsInteger()) return node.AsInteger();
  // IsNumber also holds for integers, so they must be handled first: 5 is written as 5, not 5.0. A
  // null matches no branch and leaves the library value null.
  if (node.IsNumber()) return node.AsNumber();
  if (node.IsString()) return node.AsString();
  Json value;
  if (node.IsList()) {
    value = Json::array();
    for (const DataNode& item : node.Items()) value.push_back(ToLibraryValue(item));
  } else if (node.IsObject()) {
    value = Json::object();
    for (const auto& [key, member] : node.Members()) value[key] = ToLibraryValue(member);
  }
  return value;
}

}  // namespace

DataNode::DataNode(float value) : kind(Kind::Real), real(value) {
  // Widening 0.1f directly would give 0.10000000149011612. Its shortest spelling is "0.1", and
  // reading that back as a double gives 0.1.
  char digits[32];
  const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  std::from_chars(digits, end, real);
}

DataNode DataNode::List(std::vector<DataNode> items) {
  DataNode node;
  node.kind = Kind::List;
  node.items = std::move(items);
  return node;
}

DataNode DataNode::Object() {
  DataNode node;
  node.kind = Kind::Object;
  return node;
}

DataNode DataNode::Parse(std::string_view json) {
  NodeBuilder builder;
  // In strict mode, text left over after the first value is an error. The returned flag is not
  // needed, since parse errors throw from the builder.
  Json::sax_parse(json, &builder, Json::input_format_t::json, /*strict=*/true,
                  /*ignore_comments=*/true);
  return std::move(builder.result);
}

std::optional<DataNode> DataNode::TryParse(std::string_view json) {
  try {
    return Parse(json);
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

std::string DataNode::ToJson(int indent) const {
  // The library breaks lines even at indent 0, so one line needs -1. Invalid UTF-8 is replaced
  // instead of throwing.
  return ToLibraryValue(*this).dump(indent > 0 ? indent : -1, ' ', false,
                                    Json::error_handler_t::replace);
}

void DataNode::Expect(Kind expected, std::string_view what) const {
  if (kind != expected) throw ContentError(fmt::format("expected {}, not {:.40}", what, ToJson()));
}

bool DataNode::AsBool() const {
  Expect(Kind::Bool, "true or false");
  return integer != 0;
}

std::int64_t DataNode::AsInteger() const {
  // A Real is refused even when it is whole, such as 2.0, while AsNumber accepts both kinds.
  Expect(Kind::Integer, "a whole number");
  return integer;
}

double DataNode::AsNumber() const {
  if (IsInteger()) return static_cast<double>(integer);
  Expect(Kind::Real, "a number");
  return real;
}

const std::string& DataNode::AsString() const {
  Expect(Kind::String, "a text");
  return text;
}

const std::vector<DataNode>& DataNode::Items() const {
  Expect(Kind::List, "a list");
  return items;
}

const std::vector<DataNode::Member>& DataNode::Members() const {
  Expect(Kind::Object, "an object");
  return members;
}

std::vector<DataNode::Member>& DataNode::Members() {
  Expect(Kind::Object, "an object");
  return members;
}

const DataNode& DataNode::At(std::string_view key) const {
  Expect(Kind::Object, "an object");
  if (const DataNode* member = Find(key)) return *member;
  throw ContentError(fmt::format("\"{}\" is missing", key));
}

const DataNode* DataNode::Find(std::string_view key) const {
  const auto found = std::ranges::find(members, key, &Member::key);
  return found != members.end() ? &found->value : nullptr;
}

DataNode* DataNode::Find(std::string_view key) {
  return const_cast<DataNode*>(std::as_const(*this).Find(key));
}

DataNode& DataNode::Set(std::string key, DataNode value) {
  // A replaced member keeps its place in the order. On a node that is no object, Find gives null
  // and Members() then throws.
  if (DataNode* member = Find(key)) return *member = std::move(value);
  Members().push_back({std::move(key), std::move(value)});
  return members.back().value;
}

void DataNode::Remove(std::string_view key) {
  std::erase_if(members, [key](const Member& member) { return member.key == key; });
}

void DataNode::Append(DataNode item) {
  Expect(Kind::List, "a list");
  items.push_back(std::move(item));
}

void DataNode::Merge(const DataNode& changes) {
  // An object of another class shares no fields with this one.
  const DataNode* oldType = Find("type");
  const DataNode* newType = changes.Find("type");
  // Take {"type": "A", "x": 1} changed by {"type": "B"}. If B is a registered class, the result is
  // {"type": "B"}; otherwise "type" is an ordinary member and x stays.
  const bool changesClass = oldType && newType && *oldType != *newType && newType->IsString() &&
                            TypeRegistry::Current().Find(newType->text) != nullptr;
  if (!IsObject() || !changes.IsObject() || changesClass) {
    *this = changes;
    return;
  }
  // The merged object now names the file of the changes, while members that the changes leave out
  // keep their own origin.
  origin = changes.origin;
  for (const auto& [key, value] : changes.members) {
    if (DataNode* member = Find(key)) {
      member->Merge(value);
    } else {
      members.push_back({key, value});
    }
  }
}

void DataNode::SetOrigin(const std::string* file) {
  // Only the pointer is stored, so the string must outlive this tree and its copies.
  origin = file;
  for (DataNode& item : items) item.SetOrigin(file);
  for (Member& member : members) member.value.SetOrigin(file);
}

bool DataNode::operator==(const DataNode& other) const {
  // 1 equals 1.0, at any depth. Below, lists and members compare in order, so objects with the
  // same members in another order differ. The origin is not compared.
  if (IsNumber() && other.IsNumber() && kind != other.kind) return AsNumber() == other.AsNumber();
  return kind == other.kind && integer == other.integer && real == other.real &&
         text == other.text && items == other.items && members == other.members;
}

}  // namespace holdout
