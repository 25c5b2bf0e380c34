#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine::serialization {

// What went wrong in a stream, and where: the byte offset of the record or value at fault.
struct Error {
  std::string message;
  std::size_t offset = 0;

  // "<message> at offset <N>", the form every tool and log line uses.
  std::string ToString() const { return message + " at offset " + std::to_string(offset); }
};

// A value or the error that prevented it.
template <class T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}

  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }
  T& Value() { return std::get<0>(state_); }
  const T& Value() const { return std::get<0>(state_); }
  const Error& Failure() const { return std::get<1>(state_); }

 private:
  std::variant<T, Error> state_;
};

}  // namespace engine::serialization
