#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/serialization/error.h"

namespace engine::serialization::detail {

// A cursor over untrusted bytes. Every read is bounds-checked; the first failure is kept with
// its offset and every later read returns zero without moving, so callers check once per record.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool Ok() const { return !error_; }
  std::size_t Offset() const { return pos_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  const std::optional<Error>& Failure() const { return error_; }

  void Fail(std::string message) { FailAt(pos_, std::move(message)); }
  void FailAt(std::size_t offset, std::string message) {
    if (!error_) error_ = Error{std::move(message), offset};
  }

  template <class T>
  T Fixed() {
    T value{};
    if (!Need(sizeof(T))) return value;
    std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return value;
  }
  std::uint8_t U8() { return Fixed<std::uint8_t>(); }
  std::int32_t I32() { return Fixed<std::int32_t>(); }

  // Skips `count` bytes and returns where they start, or fails if fewer are left.
  std::size_t Skip(std::size_t count) {
    if (!Need(count)) return pos_;
    std::size_t start = pos_;
    pos_ += count;
    return start;
  }

  // A length-prefixed UTF-8 string (7-bit encoded length), checked against `maxBytes` and the
  // bytes left before it is taken; the view points into the input.
  std::string_view String(std::size_t maxBytes);

  // One UTF-8 encoded character, as the format stores a Char.
  std::string_view Utf8Char();

 private:
  bool Need(std::size_t count) {
    if (error_) [[unlikely]]
      return false;
    if (count > Remaining()) [[unlikely]] {
      FailShort(count);
      return false;
    }
    return true;
  }
  void FailShort(std::size_t count);

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  std::optional<Error> error_;
};

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace engine::serialization::detail
