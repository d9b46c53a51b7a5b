#pragma once

#include <string>
#include <string_view>

namespace holdout {

/// A broken sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);

/// Latin, Greek and Cyrillic.
char32_t ToUpper(char32_t code);
std::string ToUpper(std::string_view text);

}  // namespace holdout
