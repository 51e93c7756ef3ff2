/*
 * Builds each tagged line once, sends it to the engine log and then, if a Logger can be found, to
 * that Logger's console. The static calls work without a Logger in the scene, since only the
 * mirroring needs one. The first Logger found or woken registers itself and subscribes to engine
 * messages; exceptions arriving there go straight to Append, bypassing Write, so they are not
 * logged again.
 */
#include "game/framework/log/logger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace loftwing::game {

std::string ColorToHex(const glm::vec4& color) {
  auto channel = [](float value) {
    return static_cast<unsigned>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
  };
  char text[9];
  std::snprintf(text, sizeof(text), "%02X%02X%02X%02X", channel(color.r), channel(color.g),
                channel(color.b), channel(color.a));
  return text;
}

Logger* Logger::instance() {
  if (Logger* registered = instance_.get())
    return registered;
  engine::Runtime* runtime = engine::Runtime::Current();
  // A call made before the Logger's Awake finds it by this search and registers it, so later calls
  // skip the search.
  Logger* found = runtime != nullptr ? runtime->scenes().FindFirstObjectOfType<Logger>() : nullptr;
  if (found != nullptr)
    found->Register();
  return found;
}

void Logger::Register() {
  instance_ = this;
  // Registering again keeps the existing listener; a second one would append each exception twice.
  if (engineListener_ != 0)
    return;
  // Of the engine's own messages only exceptions reach the console.
  engineListener_ = engine::Log::AddListener(
      [this](engine::LogLevel level, std::string_view message, std::string_view stackTrace) {
        if (level != engine::LogLevel::Exception)
          return;
        std::string line(message);
        line += "\n";
        // The trace's last character is dropped; the empty check keeps size() - 1 from wrapping
        // around.
        if (!stackTrace.empty())
          line += stackTrace.substr(0, stackTrace.size() - 1);
        Append(Kind::Error, line);
      });
}

void Logger::Awake() {
  Logger* registered = instance_.get();
  if (registered == nullptr) {
    Register();
  } else if (registered != this) {
    LogWarning("Logger", "There is more than one Logger in the scene.");
  }
}

Logger::~Logger() {
  // The listener captures this, so it must not outlive the object.
  if (engineListener_ != 0)
    engine::Log::RemoveListener(engineListener_);
}

void Logger::Log(std::string_view tag, std::string_view message) {
  Write(Kind::Info, tag, message);
}

void Logger::LogWarning(std::string_view tag, std::string_view message) {
  Write(Kind::Warning, tag, message);
}

void Logger::LogError(std::string_view tag, std::string_view message) {
  Write(Kind::Error, tag, message);
}

void Logger::Write(Kind kind, std::string_view tag, std::string_view message) {
  std::string line = "[";
  line += tag;
  line += "] ";
  line += message;
  switch (kind) {
    case Kind::Info:
      engine::Log::Info(line);
      break;
    case Kind::Warning:
      engine::Log::Warning(line);
      break;
    case Kind::Error:
      engine::Log::Error(line);
      break;
  }
  if (Logger* logger = instance())
    logger->Append(kind, line);
}

void Logger::Append(Kind kind, std::string_view line) {
  LogConsole* console = logText.get();
  if (console == nullptr)
    return;
  if (!enableTextColor || kind == Kind::Info) {
    console->AppendLine(line);
    return;
  }
  const glm::vec4& color = kind == Kind::Warning ? warningColor : errorColor;
  std::string shown = "<color=#" + ColorToHex(color) + ">";
  shown += line;
  shown += "</color>";
  console->AppendLine(shown);
}

}  // namespace loftwing::game
