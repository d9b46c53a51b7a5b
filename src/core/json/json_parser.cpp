/*
 * Turns JSON text into a tree of nodes in one forward pass, then lets the `Typed` dialect fill the
 * value from that tree. The expected type goes down alongside the text, so that a number or an
 * object is read in the form its target needs. The methods share `json`, which shrinks from the
 * front: `NextToken` leaves the first character of a value or a colon in place, and whoever
 * handles that token must take it.
 */
#include "core/json/json_parser.h"

#include <charconv>

#include "core/json/json_dialect.h"
#include "engine/content/value_type.h"
#include "engine/system/number_text.h"
#include "engine/ui/text/utf8.h"

namespace holdout {
namespace {

using Kind = ValueType::Kind;

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kWordEnd = " \t\n\v\f\r{}[],:\"";
constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The type that guides the reading: none for one that a converter builds from any object.
const ValueType* Guide(const ValueType* type) {
  // Wrappers are peeled off, however many, because JSON shows no trace of them: an optional list
  // is read as a list.
  while (type != nullptr && (type->kind == Kind::Optional || type->kind == Kind::Shared)) {
    type = type->Element();
  }
  return type != nullptr && !JsonDialect::Typed().ConverterFor(*type) ? type : nullptr;
}

bool IsKind(const ValueType* type, Kind kind) { return type != nullptr && type->kind == kind; }

template <class Integer>
std::int64_t ParseWhole(std::string_view word) {
  // A number outside the target's range becomes 0 instead of wrapping: 300 for a `std::uint8_t`
  // gives 0, not 44.
  const std::int64_t number = ParseInt64(word).value_or(0);
  return std::in_range<Integer>(number) ? number : 0;
}

}  // namespace

bool JSONParser::Parse(std::string_view text, const ValueType& type, void* value) {
  JSONParser parser(text);
  // One value is read; text that follows it is ignored.
  return JsonDialect::Typed().Assign(type, value, parser.ParseValue(&type));
}

DataNode JSONParser::ParseValue(const ValueType* type) { return ParseByToken(NextToken(), type); }

DataNode JSONParser::ParseByToken(Token token, const ValueType* type) {
  switch (token) {
    case Token::String:
      return ParseString();
    case Token::Number:
      return ParseNumber(Guide(type));
    case Token::CurlyOpen:
    case Token::SquaredOpen:
      return ParseContainer(token, Guide(type));
    case Token::True:
    case Token::False:
      return token == Token::True;
    default:
      return {};
  }
}

DataNode JSONParser::ParseContainer(Token opening, const ValueType* type) {
  // Nesting costs recursion, so this bounds the stack: 64 containers may be open, and the 65th
  // ends the reading.
  if (depth == kMaxDepth) {
    // Giving up the rest of the text leaves every open container unfinished, and so null.
    json = {};
    return {};
  }
  Take(1);
  ++depth;
  DataNode node;
  if (opening == Token::SquaredOpen) {
    node = ParseArray(IsKind(type, Kind::List) ? type->Element() : nullptr);
  } else if (IsKind(type, Kind::Record)) {
    node = ParseClass(*type->Record());
  } else if (IsKind(type, Kind::Table)) {
    node = ParseDictionary(type->Key(), type->Element());
  } else {
    node = ParseDictionary(nullptr, nullptr);
  }
  --depth;
  return node;
}

DataNode JSONParser::ParseDictionary(const ValueType* keyType, const ValueType* valueType) {
  DataNode dictionary = DataNode::Object();
  for (Token token = NextToken(); token != Token::CurlyClose; token = NextToken()) {
    if (token == Token::Comma) continue;
    // A key need not be a string: `{1:2}` is stored under the key's JSON text. The end of the text
    // gives a null key, which is how an unclosed object ends.
    const DataNode key = ParseByToken(token, keyType);
    if (key.IsNull() || !ConsumeColon()) return {};
    dictionary.Set(key.IsString() ? key.AsString() : key.ToJson(), ParseValue(valueType));
  }
  return dictionary;
}

DataNode JSONParser::ParseClass(const TypeInfo& type) {
  DataNode record = DataNode::Object();
  for (Token token = NextToken(); token != Token::CurlyClose; token = NextToken()) {
    // `NextToken` does not consume a brace, so without this the loop would meet the same one
    // forever.
    if (token == Token::CurlyOpen) Take(1);
    if (token == Token::CurlyOpen || token == Token::Comma) continue;
    if (token != Token::String) return {};
    const std::string name = ParseString();
    if (!ConsumeColon()) return {};

    const FieldInfo* field = type.FindField(name);
    // The value of an unknown member is parsed too, to get past it, and then dropped.
    DataNode value = ParseValue(field != nullptr ? &field->Type() : nullptr);
    if (field != nullptr && !value.IsNull()) record.Set(name, std::move(value));
  }
  return record;
}

DataNode JSONParser::ParseArray(const ValueType* elementType) {
  DataNode list = DataNode::List();
  for (Token token = NextToken(); token != Token::SquaredClose; token = NextToken()) {
    // Neither token moves the reading on at this point, so going on would append nulls without
    // end.
    if (token == Token::None || token == Token::Colon) return {};
    // Commas are merely skipped, so `[1,,2]` has two elements, while a null element keeps its
    // place.
    if (token != Token::Comma) list.Append(ParseByToken(token, elementType));
  }
  return list;
}

DataNode JSONParser::ParseNumber(const ValueType* type) {
  const std::string_view word = NextWord();
  const auto is = [type](const std::type_info& other) { return type && type->cppType == other; };
  if (is(typeid(std::int64_t))) return ParseWhole<std::int64_t>(word);
  if (is(typeid(unsigned))) return ParseWhole<unsigned>(word);
  if (is(typeid(std::uint8_t))) return ParseWhole<std::uint8_t>(word);
  if (is(typeid(double))) return ParseDouble(word).value_or(0);

  // Without a guiding type the point decides: 2.0 is read as a float and 2 as an int, where
  // 3000000000 is out of range and gives 0.
  const bool mustBeWhole = IsKind(type, Kind::Integer) || IsKind(type, Kind::Enum);
  if (is(typeid(float)) || (!mustBeWhole && word.find('.') != word.npos)) {
    return ParseFloat(word).value_or(0);
  }
  return ParseWhole<int>(word);
}

std::string JSONParser::ParseString() {
  Take(1);
  std::string text;
  // An empty `Take` means the text has ended, so an unclosed string keeps what was read. Going
  // byte by byte leaves UTF-8 sequences intact.
  for (std::string_view next = Take(1); !next.empty() && next != "\""; next = Take(1)) {
    if (next == "\\") {
      ParseEscape(text);
    } else {
      text += next;
    }
  }
  return text;
}

void JSONParser::ParseEscape(std::string& text) {
  constexpr std::string_view kLetters = "\"\\/bfnrt";
  constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
  const std::string_view letter = Take(1);
  if (letter != "u") {
    // Searching for an empty text would succeed at index 0 and add a quote, hence the check. An
    // unknown letter adds nothing.
    const std::size_t index = letter.empty() ? kLetters.npos : kLetters.find(letter);
    if (index != kLetters.npos) text += kMeanings[index];
    return;
  }

  char32_t character = ParseCodeUnit();
  if (character >= 0xD800 && character < 0xDC00 && json.starts_with("\\u")) {
    Take(2);
    const char32_t second = ParseCodeUnit();
    const bool isPair = second >= 0xDC00 && second < 0xE000;
    character = isPair ? 0x10000 + ((character - 0xD800) << 10) + (second - 0xDC00) : second;
  }
  const bool isHalfOfPair = character >= 0xD800 && character < 0xE000;
  text += EncodeUtf8(std::u32string(1, isHalfOfPair ? kReplacementCharacter : character));
}

char32_t JSONParser::ParseCodeUnit() {
  const std::string_view digits = Take(4);
  unsigned code = kReplacementCharacter;
  // Without a leading hex digit `code` keeps the replacement character; `12zz` gives 0x12, with
  // all four characters consumed.
  std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
  return code;
}

JSONParser::Token JSONParser::NextToken() {
  Take(json.find_first_not_of(kWhiteSpace));
  if (json.empty()) return Token::None;

  const char first = json.front();
  if (first == '{') return Token::CurlyOpen;
  if (first == '[') return Token::SquaredOpen;
  if (first == '"') return Token::String;
  if (first == ':') return Token::Colon;
  if (first == '-' || (first >= '0' && first <= '9')) return Token::Number;

  // `NextWord` would stop before such a character and consume nothing, so it is taken singly.
  const std::string_view word = kWordEnd.find(first) != kWordEnd.npos ? Take(1) : NextWord();
  if (word == "}") return Token::CurlyClose;
  if (word == "]") return Token::SquaredClose;
  if (word == ",") return Token::Comma;
  if (word == "true") return Token::True;
  if (word == "false") return Token::False;
  return word == "null" ? Token::Null : Token::None;
}

std::string_view JSONParser::NextWord() { return Take(json.find_first_of(kWordEnd)); }

bool JSONParser::ConsumeColon() {
  if (NextToken() != Token::Colon) return false;
  Take(1);
  return true;
}

std::string_view JSONParser::Take(std::size_t count) {
  const std::string_view taken = json.substr(0, count);
  // Removes what was really taken, since `count` may be `npos` or exceed what is left, which
  // `remove_prefix` does not allow.
  json.remove_prefix(taken.size());
  return taken;
}

}  // namespace holdout
