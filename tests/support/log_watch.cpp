/*
 * Listens to the engine log for as long as the object lives and sorts each line as it arrives.
 * Every line is kept for searching, and those above warning level that match no announced fragment
 * are also set aside as unexpected. Verify then turns both kinds of mismatch into test failures.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace loftwing::testing {

LogWatch::LogWatch() {
  listener_ = engine::Log::AddListener(
      [this](engine::LogLevel level, std::string_view message, std::string_view) {
        lines_.push_back({level, std::string(message)});
        if (level == engine::LogLevel::Info || level == engine::LogLevel::Warning)
          return;
        // Judged when the line is logged, so ExpectError must be called before the error happens.
        const bool announced = std::any_of(
            expected_.begin(), expected_.end(),
            [&](const std::string& fragment) { return message.find(fragment) != message.npos; });
        if (!announced)
          unexpected_.emplace_back(message);
      });
}

LogWatch::~LogWatch() {
  // The listener captures this object and must not outlive it.
  engine::Log::RemoveListener(listener_);
}

void LogWatch::ExpectError(std::string fragment) {
  expected_.push_back(std::move(fragment));
}

bool LogWatch::Contains(const std::string& fragment) const {
  return Count(fragment) > 0;
}

std::size_t LogWatch::Count(const std::string& fragment) const {
  return static_cast<std::size_t>(std::count_if(
      lines_.begin(), lines_.end(),
      [&](const LogLine& line) { return line.message.find(fragment) != std::string::npos; }));
}

void LogWatch::Verify() {
  for (const std::string& line : unexpected_)
    ADD_FAILURE() << "unexpected error logged: " << line;
  for (const std::string& fragment : expected_) {
    // Only a line of error level fulfils an expectation; an info line with the same text does not.
    // Lines dropped by Clear no longer count here.
    const bool seen = std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
      return line.level != engine::LogLevel::Info && line.level != engine::LogLevel::Warning &&
             line.message.find(fragment) != std::string::npos;
    });
    if (!seen)
      ADD_FAILURE() << "expected error never logged: " << fragment;
  }
  // Emptied so that a second call does not report the same failures again.
  unexpected_.clear();
  expected_.clear();
}

}  // namespace loftwing::testing
