#include "engine/content/json_salvage.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

namespace holdout {
namespace {

constexpr std::size_t kMaxDepth = 128;
constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kSpace = " \t\n\r";

/// One code point from the front of `text`, which it consumes; empty for a byte that starts no
/// valid UTF-8 sequence, of which it consumes that byte alone.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(0);
  std::size_t length = 1;
  char32_t code = first;
  char32_t lowest = 0;
  if (first >= 0xF0 && first < 0xF5) {
    length = 4, code = first & 0x07, lowest = 0x10000;
  } else if (first >= 0xE0 && first < 0xF0) {
    length = 3, code = first & 0x0F, lowest = 0x800;
  } else if (first >= 0xC2 && first < 0xE0) {
    length = 2, code = first & 0x1F, lowest = 0x80;
  } else if (first >= 0x80) {
    text.remove_prefix(1);
    return std::nullopt;
  }
  if (text.size() < length) {
    text.remove_prefix(1);
    return std::nullopt;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      text.remove_prefix(1);
      return std::nullopt;
    }
    code = (code << 6) | (byte(i) & 0x3F);
  }
  const bool isSurrogate = code >= 0xD800 && code < 0xE000;
  if (code < lowest || code > 0x10FFFF || isSurrogate) {
    text.remove_prefix(1);
    return std::nullopt;
  }
  text.remove_prefix(length);
  return code;
}

void AppendUtf8(std::string& text, char32_t code) {
  const auto put = [&text](char32_t bits) { text += static_cast<char>(bits); };
  if (code < 0x80) {
    put(code);
  } else if (code < 0x800) {
    put(0xC0 | (code >> 6));
    put(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    put(0xE0 | (code >> 12));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  } else {
    put(0xF0 | (code >> 18));
    put(0x80 | ((code >> 12) & 0x3F));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  }
}

std::u32string CodePoints(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes += TakeCodePoint(text).value_or(kReplacement);
  return codes;
}

bool IsContainer(const DataNode& node) { return node.IsObject() || node.IsList(); }

bool IsValueStart(char c) {
  return std::string_view("{[\"-0123456789tfn").find(c) != std::string_view::npos;
}

class Salvager {
 public:
  explicit Salvager(std::string_view text) : text(text) {}

  SalvagedJson Run() {
    SkipSpace();
    if (std::optional<DataNode> root = Value()) {
      result.value = std::move(*root);
    } else if (const std::size_t key = text.find('"'); key != text.npos) {
      // The opening brace itself is gone; what follows may still be the members.
      Damage();
      at = key;
      result.value = ObjectBody(/*isRoot=*/true);
    } else {
      Damage();
    }
    SkipSpace();
    if (at < text.size()) Damage();
    return std::move(result);
  }

 private:
  enum class Found { Next, Closer, End };

  std::optional<DataNode> Value() {
    isReadable = false;
    if (at >= text.size() || path.size() >= kMaxDepth) return std::nullopt;
    switch (text[at]) {
      case '{':
        ++at;
        return ObjectBody(path.empty());
      case '[':
        ++at;
        return ArrayBody();
      case '"': {
        std::optional<std::string> string = String(/*isKey=*/false);
        if (!string) return std::nullopt;
        return DataNode(std::move(*string));
      }
      default:
        return Scalar();
    }
  }

  DataNode ObjectBody(bool isRoot) {
    DataNode object = DataNode::Object();
    SkipSpace();
    if (Peek() == '}') {
      ++at;
      return object;
    }
    while (true) {
      std::optional<std::string> key;
      std::optional<DataNode> value;
      bool isMemberIntact = false;
      SkipSpace();
      if (Peek() == '"') key = String(/*isKey=*/true);
      // A key cut short by the end of a line leaves the reader there, where the next may start.
      if (key) SkipSpace();
      // Without its colon, a key may be text that a damaged quote turned inside out.
      if (key && Peek() != ':') key.reset();
      if (key) {
        ++at;
        SkipSpace();
        path.push_back(*key);
        value = Value();
        isMemberIntact = value.has_value() || isReadable;
        if (!value) Damage();
        path.pop_back();
      }
      if (isMemberIntact) SkipSpace();
      const char next = Peek();
      if (isMemberIntact && (next == ',' || next == '}')) {
        if (value) Store(object, std::move(*key), std::move(*value));
        ++at;
        if (next == ',') continue;
        if (!isRoot || !ContinuesAfterRoot()) return object;
        continue;
      }

      // A text or a number just before the damage may have been cut short; a container has
      // already kept what it could of itself.
      if (value && IsContainer(*value)) {
        Store(object, std::move(*key), std::move(*value));
        Damage();
      } else if (key) {
        path.push_back(*key);
        Damage();
        path.pop_back();
      } else {
        Damage();
      }
      const Found found = Resync(/*inObject=*/true);
      if (found == Found::Next) continue;
      if (found == Found::Closer && text[at] == '}') ++at;
      if (found == Found::End || !isRoot || !ContinuesAfterRoot()) return object;
    }
  }

  DataNode ArrayBody() {
    DataNode list = DataNode::List();
    SkipSpace();
    if (Peek() == ']') {
      ++at;
      return list;
    }
    for (int index = 0;; ++index) {
      SkipSpace();
      path.push_back(std::to_string(index));
      std::optional<DataNode> item = Value();
      const bool isItemIntact = item.has_value() || isReadable;
      if (!item) Damage();
      SkipSpace();
      const char next = Peek();
      if (isItemIntact && (next == ',' || next == ']')) {
        path.pop_back();
        // A null holds the place of an unreadable item, so that the others keep their positions.
        list.Append(item ? std::move(*item) : DataNode());
        ++at;
        if (next == ']') return list;
        continue;
      }
      const bool isContainer = item && IsContainer(*item);
      if (item && !isContainer) Damage();
      path.pop_back();
      if (isContainer) Damage();
      list.Append(isContainer ? std::move(*item) : DataNode());
      const Found found = Resync(/*inObject=*/false);
      if (found == Found::End) return list;
      if (found == Found::Closer) {
        if (text[at] == ']') ++at;
        return list;
      }
    }
  }

  /// Moves past a damaged spot to the next member or item of the container being read, or to its
  /// end. Quotes are not followed: a damaged one turns text into structure and back. Brackets are
  /// counted even inside texts, where the game only keeps them in pairs, as in a list stored as
  /// typed JSON; a comma followed by what can only be a member marks where reading goes on.
  Found Resync(bool inObject) {
    int depth = 0;
    for (; at < text.size(); ++at) {
      const char c = text[at];
      // In a text written a member a line, the start of a line is as good a sign as a comma.
      const bool isBoundary = c == ',' || (c == '\n' && inObject);
      if (isBoundary && depth == 0 && LooksLikeNext(at + 1, inObject)) {
        ++at;
        return Found::Next;
      }
      if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        if (depth == 0) return Found::Closer;
        --depth;
      }
    }
    return Found::End;
  }

  bool LooksLikeNext(std::size_t from, bool inObject) const {
    from = std::min(text.find_first_not_of(kSpace, from), text.size());
    if (from == text.size()) return false;
    if (!inObject) return IsValueStart(text[from]);
    if (text[from] != '"') return false;
    const std::size_t close = text.find_first_of("\"\\\n", from + 1);
    if (close == text.npos || text[close] != '"') return false;
    const std::size_t colon = text.find_first_not_of(kSpace, close + 1);
    return colon != text.npos && text[colon] == ':';
  }

  /// Members after the root's end mean that a brace inside was lost, not that the file ends.
  bool ContinuesAfterRoot() {
    const std::size_t next = text.find_first_not_of(kSpace, at);
    if (next == text.npos || text[next] != ',' || !LooksLikeNext(next + 1, true)) return false;
    Damage();
    at = next + 1;
    return true;
  }

  void Store(DataNode& object, std::string key, DataNode value) {
    if (object.Find(key)) result.isWhole = false;
    object.Set(std::move(key), std::move(value));
  }

  /// Empty for a string that ends with the text or a line; a string with invalid UTF-8 or a bad
  /// escape is read to its end, and is then empty with `isReadable`, unless it is a key: that keeps
  /// replacement characters, so that it can still be recognised.
  std::optional<std::string> String(bool isKey) {
    isReadable = false;
    ++at;
    std::string string;
    bool isSound = true;
    while (true) {
      if (at >= text.size()) return std::nullopt;
      const char c = text[at];
      if (c == '"') break;
      if (c == '\n') return std::nullopt;
      if (c == '\\') {
        isSound = Escape(string) && isSound;
        continue;
      }
      if (static_cast<unsigned char>(c) < 0x20) isSound = false;
      std::string_view rest = text.substr(at);
      const std::optional<char32_t> code = TakeCodePoint(rest);
      at = text.size() - rest.size();
      if (!code) isSound = false;
      AppendUtf8(string, code.value_or(kReplacement));
    }
    ++at;
    isReadable = true;
    if (isSound) return string;
    result.isWhole = false;
    if (isKey) return string;
    return std::nullopt;
  }

  bool Escape(std::string& string) {
    constexpr std::string_view kLetters = "\"\\/bfnrt";
    constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
    ++at;
    if (at >= text.size()) return false;
    const char letter = text[at++];
    if (letter != 'u') {
      const std::size_t index = kLetters.find(letter);
      if (index == kLetters.npos) return false;
      string += kMeanings[index];
      return true;
    }
    std::optional<char32_t> code = CodeUnit();
    if (code && *code >= 0xD800 && *code < 0xDC00 && text.substr(at, 2) == "\\u") {
      at += 2;
      const std::optional<char32_t> second = CodeUnit();
      if (!second || *second < 0xDC00 || *second >= 0xE000) return false;
      code = 0x10000 + ((*code - 0xD800) << 10) + (*second - 0xDC00);
    }
    if (!code || (*code >= 0xD800 && *code < 0xE000)) return false;
    AppendUtf8(string, *code);
    return true;
  }

  std::optional<char32_t> CodeUnit() {
    const std::string_view digits = text.substr(at, 4);
    unsigned code = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
    if (error != std::errc() || end != digits.data() + 4) return std::nullopt;
    at += 4;
    return code;
  }

  /// A number, true, false or null, which must end where a word ends.
  std::optional<DataNode> Scalar() {
    const std::size_t end = std::min(text.find_first_of(" \t\n\r,:]}[{\"", at), text.size());
    const std::string_view word = text.substr(at, end - at);
    std::optional<DataNode> value;
    if (word == "true" || word == "false") {
      value = DataNode(word == "true");
    } else if (word == "null") {
      value = DataNode();
    } else {
      value = Number(word);
    }
    // A number at the very end of the text may have lost digits.
    if (!value || end == text.size()) return std::nullopt;
    at = end;
    return value;
  }

  static std::optional<DataNode> Number(std::string_view word) {
    const std::size_t digits = word.find_first_not_of('-') == 1 ? 1 : 0;
    if (word.size() <= digits || word[digits] < '0' || word[digits] > '9') return std::nullopt;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    if (word.find_first_of(".eE") == word.npos) {
      std::int64_t whole = 0;
      const auto [end, error] = std::from_chars(first, last, whole);
      if (error == std::errc() && end == last) return DataNode(whole);
    }
    double real = 0;
    const auto [end, error] = std::from_chars(first, last, real);
    if (error != std::errc() || end != last) return std::nullopt;
    return DataNode(real);
  }

  void Damage() {
    result.isWhole = false;
    std::string spot;
    for (const std::string& key : path) spot += (spot.empty() ? "" : "/") + key;
    if (std::ranges::find(result.damaged, spot) == result.damaged.end()) {
      result.damaged.push_back(std::move(spot));
    }
  }

  void SkipSpace() { at = std::min(text.find_first_not_of(kSpace, at), text.size()); }
  char Peek() const { return at < text.size() ? text[at] : '\0'; }

  std::string_view text;
  std::size_t at = 0;
  std::vector<std::string> path;
  /// After a value that could not be taken: whether the text after it can be read on as it stands.
  bool isReadable = true;
  SalvagedJson result{.isWhole = true};
};

}  // namespace

SalvagedJson SalvagedJson::Read(std::string_view text) { return Salvager(text).Run(); }

int EditDistance(std::string_view from, std::string_view to, int limit) {
  const std::u32string a = CodePoints(from);
  const std::u32string b = CodePoints(to);
  const int lengthGap = static_cast<int>(a.size()) - static_cast<int>(b.size());
  if (std::abs(lengthGap) >= limit) return limit;
  std::vector<int> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return std::min(row[b.size()], limit);
}

}  // namespace holdout
