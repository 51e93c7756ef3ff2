/*
 * Delivers log lines to stderr and to registered listeners. One mutex-guarded registry holds the
 * listeners and both output settings. Writing copies that state under the lock, then prints and
 * calls the listeners from the copy, so a change made meanwhile affects only later lines. A failed
 * assertion takes the same path before the process aborts.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace loftwing::engine {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<std::pair<std::uint32_t, LogListener>> listeners;
  std::uint32_t nextId = 1;
  bool platformOutput = true;
  std::function<std::string(std::string_view)> consoleText;
};

// Built on first use, so code running during static initialization can already log.
Registry& registry() {
  static Registry instance;
  return instance;
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Exception:
      return "exception";
    case LogLevel::Assert:
      return "assert";
  }
  return "?";
}

}  // namespace

// A listener removed while a line is being delivered can still receive that line, since the loop
// walks the copy.
void Log::Write(LogLevel level, std::string_view message, std::string_view stackTrace) {
  Registry& reg = registry();
  std::vector<std::pair<std::uint32_t, LogListener>> listeners;
  bool platformOutput = false;
  std::function<std::string(std::string_view)> consoleText;
  {
    std::lock_guard lock(reg.mutex);
    listeners = reg.listeners;
    platformOutput = reg.platformOutput;
    // With output silenced the converter stays empty, so an assert line then prints as written.
    if (platformOutput)
      consoleText = reg.consoleText;
  }
  // An assert ends the process, so its line is never silenced.
  if (platformOutput || level == LogLevel::Assert) {
    const std::string shown = consoleText ? consoleText(message) : std::string(message);
    std::fprintf(stderr, "%s: %.*s\n", levelName(level), static_cast<int>(shown.size()),
                 shown.data());
  }
  // Called outside the lock so that a listener may log or unregister itself.
  for (auto& [id, listener] : listeners) {
    listener(level, message, stackTrace);
  }
}

std::uint32_t Log::AddListener(LogListener listener) {
  Registry& reg = registry();
  std::lock_guard lock(reg.mutex);
  const std::uint32_t id = reg.nextId++;
  reg.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::RemoveListener(std::uint32_t id) {
  Registry& reg = registry();
  std::lock_guard lock(reg.mutex);
  // An id that is not registered removes nothing; the others keep their order.
  std::erase_if(reg.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetPlatformOutput(bool enabled) {
  Registry& reg = registry();
  std::lock_guard lock(reg.mutex);
  reg.platformOutput = enabled;
}

void Log::SetConsoleText(std::function<std::string(std::string_view line)> consoleText) {
  Registry& reg = registry();
  std::lock_guard lock(reg.mutex);
  reg.consoleText = std::move(consoleText);
}

void AssertFailed(const char* condition, std::string_view message) {
  // For condition "x > 0" and message "bad x" the text becomes "Assertion failed: x > 0 (bad x)".
  std::string text = "Assertion failed: ";
  text += condition;
  text += " (";
  text += message;
  text += ")";
  // Must come before the abort, or neither stderr nor the listeners would get the line.
  Log::Write(LogLevel::Assert, text);
  std::abort();
}

}  // namespace loftwing::engine
