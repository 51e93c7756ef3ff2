#pragma once
// The engine's one log sink. Everything the engine and the game report goes through Write, so that
// a console, the platform log and the tests' watchers all see the same lines.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace loftwing::engine {

enum class LogLevel { Info, Warning, Error, Exception, Assert };

using LogListener =
    std::function<void(LogLevel level, std::string_view message, std::string_view stackTrace)>;

class Log {
 public:
  static void Write(LogLevel level, std::string_view message, std::string_view stackTrace = {});
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  // Reports an exception caught at a frame boundary; C++ gives no stack trace, so it is empty.
  static void Exception(std::string_view what) { Write(LogLevel::Exception, what); }

  // Listeners are called on the writing thread, in registration order.
  static std::uint32_t AddListener(LogListener listener);
  static void RemoveListener(std::uint32_t id);

  // Lines also go to stderr unless silenced (benchmarks and tests silence them); assert lines
  // always do.
  static void SetPlatformOutput(bool enabled);
  // How a line reads on stderr (the game's lines carry rich-text colour tags, which a terminal can
  // show and other consoles cannot); as written when none is set. Listeners see the line as
  // written.
  static void SetConsoleText(std::function<std::string(std::string_view line)> consoleText);
};

// Contract checks of the engine layer: a failed check is a programming error. Debug builds report
// it at Assert level and abort; release builds compile the check away.
#ifdef NDEBUG
#define LW_ASSERT(condition, message) ((void)0)
#else
#define LW_ASSERT(condition, message)                        \
  do {                                                       \
    if (!(condition))                                        \
      ::loftwing::engine::AssertFailed(#condition, message); \
  } while (false)
#endif

[[noreturn]] void AssertFailed(const char* condition, std::string_view message);

}  // namespace loftwing::engine
