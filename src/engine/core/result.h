#pragma once
// The outcome of an operation that can fail on outside input (files, network): a value or the
// reason. Asking a failure for its value, or a success for its reason, is a programming error,
// caught in debug builds.

#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace loftwing::engine {

template <class T>
class [[nodiscard]] Result {
 public:
  static Result Ok(T value) { return Result(std::move(value), {}); }
  static Result Fail(std::string reason) { return Result(std::nullopt, std::move(reason)); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return *checked(); }
  T& value() & { return *checked(); }
  T&& value() && { return std::move(*checked()); }
  const std::string& error() const {
    LW_ASSERT(!ok(), "error() of a successful Result");
    return error_;
  }

 private:
  const std::optional<T>& checked() const {
    LW_ASSERT(ok(), "value() of a failed Result");
    return value_;
  }
  std::optional<T>& checked() {
    LW_ASSERT(ok(), "value() of a failed Result");
    return value_;
  }

  Result(std::optional<T> value, std::string error)
      : value_(std::move(value)), error_(std::move(error)) {}
  std::optional<T> value_;
  std::string error_;
};

// A Result without a value: success, or the reason of the failure.
class [[nodiscard]] Status {
 public:
  static Status Ok() { return Status({}); }
  static Status Fail(std::string reason) { return Status(std::move(reason), true); }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  explicit Status(std::string error, bool failed = false)
      : error_(std::move(error)), failed_(failed) {}
  std::string error_;
  bool failed_ = false;
};

}  // namespace loftwing::engine
