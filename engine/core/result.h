#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/assert.h"

namespace engine {

// Why an operation failed, in words for the log: what failed, on which file or object.
struct Failure {
  std::string message;
};

// The outcome of an operation that can fail (the error tier of log.h): its value, or the error
// that prevented it. The error is a `Failure` unless the operation has more to say (a stream
// reader gives the byte offset too); either way it carries its `message`. Reports that gather
// many problems (loading content) keep their own form.
//
//   Result<Image> image = ReadImage(file);
//   if (!image) Log::Error(image.Error());
//
// Reading the value of a failed result is a programmer's mistake (fatal); so is reading the
// error of one that worked.
template <class T, class E = Failure>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(E error) : error_(std::move(error)) {}

  bool Ok() const noexcept { return value_.has_value(); }
  explicit operator bool() const noexcept { return Ok(); }

  T& Value() & {
    ENGINE_ASSERT(Ok(), "reading the value of a failed result");
    return *value_;
  }
  const T& Value() const& {
    ENGINE_ASSERT(Ok(), "reading the value of a failed result");
    return *value_;
  }
  T&& Value() && {
    ENGINE_ASSERT(Ok(), "reading the value of a failed result");
    return std::move(*value_);
  }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }
  T& operator*() & { return Value(); }
  const T& operator*() const& { return Value(); }

  // What failed, in words.
  const std::string& Error() const { return Detail().message; }
  // The whole error, with whatever else it tells.
  const E& Detail() const {
    ENGINE_ASSERT(!Ok(), "reading the error of a result that worked");
    return error_;
  }

 private:
  std::optional<T> value_;
  E error_{};
};

// An operation with nothing to give back but how it went.
template <class E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;
  Result(E error) : failed_(true), error_(std::move(error)) {}

  bool Ok() const noexcept { return !failed_; }
  explicit operator bool() const noexcept { return Ok(); }
  const std::string& Error() const { return Detail().message; }
  const E& Detail() const {
    ENGINE_ASSERT(!Ok(), "reading the error of a result that worked");
    return error_;
  }

 private:
  bool failed_ = false;
  E error_{};
};

}  // namespace engine
