#pragma once

#include <string>
#include <string_view>

namespace holdout {

class DataNode;
class TypeInfo;
class ValueType;

/// The forgiving reader under `JsonConvert`. Malformed text gives null where it is found.
class JSONParser {
 public:
  static constexpr int kMaxDepth = 64;

  /// False when the text holds no value of that type.
  static bool Parse(std::string_view text, const ValueType& type, void* value);

 private:
  enum class Token {
    None,
    CurlyOpen,
    CurlyClose,
    SquaredOpen,
    SquaredClose,
    Colon,
    Comma,
    String,
    Number,
    True,
    False,
    Null,
  };

  explicit JSONParser(std::string_view text) : json(text) {}

  // The type decides how numbers and objects are read; null stands for any.
  DataNode ParseValue(const ValueType* type);
  DataNode ParseByToken(Token token, const ValueType* type);
  DataNode ParseContainer(Token opening, const ValueType* type);
  DataNode ParseDictionary(const ValueType* keyType, const ValueType* valueType);
  DataNode ParseClass(const TypeInfo& type);
  DataNode ParseArray(const ValueType* elementType);
  DataNode ParseNumber(const ValueType* type);
  std::string ParseString();
  void ParseEscape(std::string& text);
  char32_t ParseCodeUnit();

  /// Consumes a token, unless a value or a colon starts with it.
  Token NextToken();
  std::string_view NextWord();
  bool ConsumeColon();
  std::string_view Take(std::size_t count);

  std::string_view json;  ///< What is still to be read.
  int depth = 0;
};

}  // namespace holdout
