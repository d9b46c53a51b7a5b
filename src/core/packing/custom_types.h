#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

namespace holdout {

/// The records that a binary message may carry besides plain values, each under a code of its own
/// and with its own way of turning into bytes and back.
class CustomTypes {
 public:
  /// Appends the bytes of the object; returns how many.
  using Serialize = int (*)(std::vector<std::uint8_t>& stream, const void* object);
  /// Throws for bytes that its serialiser cannot have written.
  using Deserialize = std::shared_ptr<void> (*)(std::span<const std::uint8_t> bytes);

  struct Entry {
    std::uint8_t code = 0;
    const std::type_info* type = nullptr;
    Serialize serialize = nullptr;
    Deserialize deserialize = nullptr;
  };

  /// False, and nothing changes, when the code or the type is taken already.
  static bool Register(std::uint8_t code, const std::type_info& type, Serialize serialize,
                       Deserialize deserialize);
  /// Null for a code that nothing has taken.
  static const Entry* Find(std::uint8_t code);
};

}  // namespace holdout
