#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

/// Something is wrong with a content file, or a value is not of the kind asked for.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value whose members keep their order.
class DataNode {
 public:
  enum class Kind { Null, Bool, Integer, Real, String, List, Object };
  struct Member;

  DataNode() = default;
  DataNode(bool value) : kind(Kind::Bool), integer(value) {}
  DataNode(int value) : kind(Kind::Integer), integer(value) {}
  DataNode(std::int64_t value) : kind(Kind::Integer), integer(value) {}
  DataNode(double value) : kind(Kind::Real), real(value) {}
  /// Keeps the short form: 0.1f is written as 0.1.
  DataNode(float value);
  DataNode(std::string value) : kind(Kind::String), text(std::move(value)) {}
  DataNode(const char* value) : DataNode(std::string(value)) {}
  static DataNode List(std::vector<DataNode> items = {});
  static DataNode Object();

  /// Comments are allowed; repeated keys and nesting beyond 128 are not. Throws `ContentError`.
  static DataNode Parse(std::string_view json);
  static std::optional<DataNode> TryParse(std::string_view json);
  /// One line when `indent` is 0.
  std::string ToJson(int indent = 0) const;

  Kind GetKind() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsInteger() const { return kind == Kind::Integer; }
  bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
  bool IsString() const { return kind == Kind::String; }
  bool IsList() const { return kind == Kind::List; }
  bool IsObject() const { return kind == Kind::Object; }

  // Each of these throws `ContentError` for a value of another kind.
  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  float AsFloat() const { return static_cast<float>(AsNumber()); }
  const std::string& AsString() const;
  const std::vector<DataNode>& Items() const;
  const std::vector<Member>& Members() const;
  std::vector<Member>& Members();
  const DataNode& At(std::string_view key) const;

  /// Null when there is no such member, or this is no object.
  const DataNode* Find(std::string_view key) const;
  DataNode* Find(std::string_view key);
  /// Replaces the member, or adds it at the end.
  DataNode& Set(std::string key, DataNode value);
  void Remove(std::string_view key);
  void Append(DataNode item);
  /// Objects merge member by member, at every depth; anything else is replaced.
  void Merge(const DataNode& changes);

  /// The content file it was written in; null for a value made at run time.
  const std::string* Origin() const { return origin; }
  void SetOrigin(const std::string* file);

  bool operator==(const DataNode& other) const;

 private:
  void Expect(Kind expected, std::string_view what) const;

  Kind kind = Kind::Null;
  std::int64_t integer = 0;
  double real = 0;
  std::string text;
  std::vector<DataNode> items;
  std::vector<Member> members;
  const std::string* origin = nullptr;
};

struct DataNode::Member {
  std::string key;
  DataNode value;

  bool operator==(const Member&) const = default;
};

}  // namespace holdout
