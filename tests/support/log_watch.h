#pragma once
// Watches the engine log during a test: keeps every line, and fails the test on an error, exception
// or assert line that the test did not announce with ExpectError.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace loftwing::testing {

struct LogLine {
  engine::LogLevel level;
  std::string message;
};

class LogWatch {
 public:
  LogWatch();
  ~LogWatch();
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;

  // An error line containing `fragment` is allowed (and must come) before the watch ends.
  void ExpectError(std::string fragment);
  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(const std::string& fragment) const;
  std::size_t Count(const std::string& fragment) const;
  void Clear() { lines_.clear(); }
  // Reports unexpected errors and expected ones that never came; called by the fixture.
  void Verify();

 private:
  std::uint32_t listener_ = 0;
  std::vector<LogLine> lines_;
  std::vector<std::string> expected_;
  std::vector<std::string> unexpected_;
};

}  // namespace loftwing::testing
