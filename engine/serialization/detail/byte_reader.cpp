#include "engine/serialization/detail/byte_reader.h"

namespace engine::serialization::detail {

namespace {

// Length of the UTF-8 sequence that starts with `lead`, or 0 if no sequence starts so.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms; 0x80 to 0xBF are
  // continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

void ByteReader::FailAt(std::size_t offset, std::string message) {
  // Later failures are often consequences of the first, so they do not replace it.
  if (!error_) error_ = Error{std::move(message), offset};
}

void ByteReader::FailShort(std::size_t count) {
  Fail("stream ends early: " + std::to_string(count) + " bytes needed, " +
       std::to_string(Remaining()) + " left");
}

bool IsValidUtf8(std::string_view text) {
  // Ids and names are mostly ASCII, which needs no further look.
  if (IsAscii(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) return true;
  std::size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    int length = SequenceLength(lead);
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return false;
    for (std::size_t k = 1; k < static_cast<std::size_t>(length); ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    if (length >= 3) {
      auto second = static_cast<unsigned char>(text[i + 1]);
      if (lead == 0xE0 && second < 0xA0) return false;  // overlong
      if (lead == 0xED && second > 0x9F) return false;  // surrogate
      if (lead == 0xF0 && second < 0x90) return false;  // overlong
      if (lead == 0xF4 && second > 0x8F) return false;  // past U+10FFFF
    }
    i += static_cast<std::size_t>(length);
  }
  return true;
}

std::string_view ByteReader::AnyString(std::size_t maxBytes) {
  std::size_t start = pos_;
  std::uint32_t length = 0;
  // This path reads without Has, so it has to test the bounds and the earlier failure itself.
  if (pos_ < bytes_.size() && bytes_[pos_] < 0x80 && !error_) {
    length = bytes_[pos_++];  // the usual one-byte length
  } else {
    for (int shift = 0;; shift += 7) {
      std::uint8_t byte = U8();
      if (!Ok()) return {};
      // The fifth byte has room for 3 bits, 28 + 3 = 31. A set continuation bit also exceeds 0x07,
      // so the loop ends here at the latest.
      if (shift == 28 && byte > 0x07) {
        FailAt(start, "string length does not fit 31 bits");
        return {};
      }
      // Low groups come first: bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
      length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) break;
    }
  }
  // Checked before Skip, so an oversized length is reported as such even when the stream is also
  // too short.
  if (length > maxBytes) {
    FailAt(start, "string of " + std::to_string(length) + " bytes is longer than the limit of " +
                      std::to_string(maxBytes));
    return {};
  }
  std::size_t at = Skip(length);
  if (!Ok()) return {};
  std::string_view text(reinterpret_cast<const char*>(bytes_.data() + at), length);
  if (!IsValidUtf8(text)) {
    FailAt(start, "string is not valid UTF-8");
    return {};
  }
  return text;
}

std::string_view ByteReader::Utf8Char() {
  std::size_t start = pos_;
  if (!Has(1)) return {};
  int length = SequenceLength(bytes_[pos_]);
  if (length == 0) {
    Fail("character is not valid UTF-8");
    return {};
  }
  // The lead byte is still at the cursor, so the skip covers the whole character.
  std::size_t at = Skip(static_cast<std::size_t>(length));
  if (!Ok()) return {};
  std::string_view text(reinterpret_cast<const char*>(bytes_.data() + at),
                        static_cast<std::size_t>(length));
  if (!IsValidUtf8(text)) FailAt(start, "character is not valid UTF-8");
  return text;
}

}  // namespace engine::serialization::detail
