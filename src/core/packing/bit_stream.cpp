/*
 * Gathers fields in a 64-bit buffer and moves each full byte out to a vector; reading goes bit by
 * bit.
 */
#include "core/packing/bit_stream.h"

#include <stdexcept>

namespace holdout {
namespace {

void CheckWidth(int bits) {
  if (bits < 1 || bits > 32) throw std::invalid_argument("A bit field has 1 to 32 bits");
}

}  // namespace

void BitWriter::WriteBits(std::uint32_t value, int bits) {
  CheckWidth(bits);
  // At most 7 bits wait between calls, so 32 more fit. Writing 5 in 3 bits and then 1 in 2 bits
  // leaves 5 + 8 = 13.
  scratch |= (value & ((std::uint64_t{1} << bits) - 1)) << bitIndex;
  for (bitIndex += bits; bitIndex >= 8; bitIndex -= 8) {
    bytes.push_back(static_cast<std::uint8_t>(scratch));
    scratch >>= 8;
  }
}

void BitWriter::WriteAlign() {
  if (bitIndex > 0) WriteBits(0, 8 - bitIndex);
}

std::uint32_t BitReader::ReadBits(int bits) {
  CheckWidth(bits);
  if (bitIndex + bits > bytes.size() * 8) throw std::out_of_range("The bit stream ends too soon");
  std::uint32_t value = 0;
  for (int bit = 0; bit < bits; ++bit, ++bitIndex) {
    value |= (bytes[bitIndex / 8] >> bitIndex % 8 & 1u) << bit;
  }
  return value;
}

}  // namespace holdout
