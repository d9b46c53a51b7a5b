#pragma once

#include <cstdint>
#include <vector>

namespace holdout {

/// Packs fields of 1 to 32 bits into bytes, lowest bit first. Other widths throw.
class BitWriter {
 public:
  void WriteBits(std::uint32_t value, int bits);
  /// Pads the waiting bits, if any, to a whole byte.
  void WriteAlign();
  /// Without the bits that are still waiting.
  const std::vector<std::uint8_t>& Bytes() const { return bytes; }

 private:
  std::vector<std::uint8_t> bytes;
  std::uint64_t scratch = 0;
  int bitIndex = 0;
};

/// Reads back what a `BitWriter` packed, field by field in the same widths.
class BitReader {
 public:
  explicit BitReader(std::vector<std::uint8_t> bytes) : bytes(std::move(bytes)) {}

  /// Throws, and reads nothing, when the stream is too short.
  std::uint32_t ReadBits(int bits);

 private:
  std::vector<std::uint8_t> bytes;
  std::size_t bitIndex = 0;
};

/// Something that packs itself into a bit stream and reads itself back.
class INetworkSerializable {
 public:
  virtual ~INetworkSerializable() = default;

  virtual void Serialize(BitWriter& writer) const = 0;
  virtual void Deserialize(BitReader& reader) = 0;
};

}  // namespace holdout
