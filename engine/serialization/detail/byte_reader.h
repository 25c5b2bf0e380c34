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

// True when none of the `size` bytes at `bytes` has its high bit set.
inline bool IsAscii(const std::uint8_t* bytes, std::size_t size) {
  std::uint64_t any = 0;
  if (size >= 8) {
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, sizeof(word));
      any |= word;
    }
    std::uint64_t last;
    std::memcpy(&last, bytes + size - 8, sizeof(last));
    any |= last;
  } else if (size >= 4) {
    std::uint32_t head, tail;
    std::memcpy(&head, bytes, sizeof(head));
    std::memcpy(&tail, bytes + size - 4, sizeof(tail));
    any = head | tail;
  } else {
    for (std::size_t i = 0; i < size; ++i)
      any |= bytes[i];
  }
  return (any & 0x8080808080808080u) == 0;
}

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text);

// A cursor over untrusted bytes. Every read is bounds-checked; the first failure is kept with
// its offset and every later read returns zero without moving, so callers check once per record.
// A record of fixed size can check for all its bytes at once with Has and then Take them.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool Ok() const { return !error_; }
  std::size_t Offset() const { return pos_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  const std::optional<Error>& Failure() const { return error_; }

  void Fail(std::string message) { FailAt(pos_, std::move(message)); }
  void FailAt(std::size_t offset, std::string message);

  // True when the stream has not failed and `count` more bytes are there; else it fails here.
  bool Has(std::size_t count) {
    if (error_) [[unlikely]]
      return false;
    if (count > Remaining()) [[unlikely]] {
      FailShort(count);
      return false;
    }
    return true;
  }
  // The bytes from the cursor on, for a record read at once; Advance steps over what it read,
  // which Remaining has shown to be there.
  const std::uint8_t* Here() const { return bytes_.data() + pos_; }
  void Advance(std::size_t count) { pos_ += count; }

  // A read that Has vouched for.
  template <class T>
  T Take() {
    T value;
    std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return value;
  }

  template <class T>
  T Fixed() {
    if (!Has(sizeof(T))) return T{};
    return Take<T>();
  }
  std::uint8_t U8() { return Fixed<std::uint8_t>(); }
  std::int32_t I32() { return Fixed<std::int32_t>(); }

  // Skips `count` bytes and returns where they start, or fails if fewer are left.
  std::size_t Skip(std::size_t count) {
    if (!Has(count)) return pos_;
    std::size_t start = pos_;
    pos_ += count;
    return start;
  }

  // A length-prefixed UTF-8 string (7-bit encoded length), checked against `maxBytes` and the
  // bytes left before it is taken; the view points into the input.
  std::string_view String(std::size_t maxBytes) {
    // Most strings are short ASCII ids and names with a one-byte length: no call for those.
    if (!error_ && pos_ < bytes_.size()) {
      std::size_t length = bytes_[pos_];
      const std::uint8_t* text = bytes_.data() + pos_ + 1;
      if (length < 0x80 && length <= maxBytes && length < Remaining() && IsAscii(text, length)) {
        pos_ += length + 1;
        return {reinterpret_cast<const char*>(text), length};
      }
    }
    return AnyString(maxBytes);
  }

  // One UTF-8 encoded character, as the format stores a Char.
  std::string_view Utf8Char();

 private:
  std::string_view AnyString(std::size_t maxBytes);
  void FailShort(std::size_t count);

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  std::optional<Error> error_;
};

}  // namespace engine::serialization::detail
