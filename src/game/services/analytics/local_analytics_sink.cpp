#include "game/services/analytics/local_analytics_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {

constexpr const char* kLocalAnalyticsSinkTag = "LocalAnalyticsSink";

const char* StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
  }
  // Reached only by a value outside the enum; the switch handles the three named ones.
  return "start";
}

// Whether the open file is empty or ends with a newline, i.e. the previous run left no torn line.
bool EndsCleanly(int fd, off_t size) {
  char last = '\n';
  return size <= 0 || ::pread(fd, &last, 1, size - 1) != 1 || last == '\n';
}

}  // namespace

LocalAnalyticsSink::LocalAnalyticsSink(const std::filesystem::path& dataFolder,
                                       Clock secondsSinceStart)
    : path_(dataFolder / kFileName), secondsSinceStart_(std::move(secondsSinceStart)) {}

void LocalAnalyticsSink::SetAnalyticsCollectionEnabled(bool enabled) {
  collecting_ = enabled;
}

void LocalAnalyticsSink::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  if (!collecting_)
    return;
  // Keys keep the order they were given in; a repeated key keeps its first position with the later
  // value.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // Not a structured binding: clang 14 (the fuzz and web builds) cannot capture one.
  for (const auto& parameter : parameters)
    std::visit([&](const auto& typed) { params[parameter.first] = typed; }, parameter.second);
  Append("events", name, std::move(params));
}

void LocalAnalyticsSink::AddProgressionEvent(ProgressionStatus status,
                                             const std::string& progression) {
  Append("progression", progression, {{"status", StatusName(status)}});
}

bool LocalAnalyticsSink::Open() {
  if (file_)
    return true;
  if (failed_)
    return false;
  bool endsCleanly = true;
  if (const std::string problem = OpenFile(endsCleanly); !problem.empty()) {
    Stop("Cannot open " + path_.string() + " (" + problem + ")");
    return false;
  }
  return endsCleanly || Write("\n");
}

std::string LocalAnalyticsSink::OpenFile(bool& endsCleanly) {
  // Anything but a regular file is refused, before it is opened too: opening a pipe for writing
  // waits for a reader, and a device may do anything.
  struct stat info {};
  if (::stat(path_.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    return "not a regular file";
  // Non-blocking as well, in case a pipe took the file's place since.
  const int fd = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0)
    return std::strerror(errno);
  std::string problem;
  if (::fstat(fd, &info) != 0) {
    problem = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    problem = "not a regular file";
  } else {
    endsCleanly = EndsCleanly(fd, info.st_size);
    file_.reset(::fdopen(fd, "a"));
    if (!file_)
      problem = std::strerror(errno);
  }
  if (!problem.empty())
    ::close(fd);
  return problem;
}

bool LocalAnalyticsSink::Write(const std::string& text) {
  if (std::fwrite(text.data(), 1, text.size(), file_.get()) == text.size() &&
      std::fflush(file_.get()) == 0)
    return true;
  Stop("Cannot write to " + path_.string() + " (" + std::strerror(errno) + ")");
  return false;
}

void LocalAnalyticsSink::Stop(const std::string& why) {
  // Said once: a full disk would otherwise repeat it at every event.
  failed_ = true;
  file_.reset();
  Logger::LogError(kLocalAnalyticsSinkTag, why + "; analytics events are not kept from now on");
}

void LocalAnalyticsSink::Append(const char* sink, const std::string& name,
                                nlohmann::ordered_json params) {
  if (!Open())
    return;
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["t"] = secondsSinceStart_ ? secondsSinceStart_() : 0.0;
  line["sink"] = sink;
  line["name"] = name;
  line["params"] = std::move(params);
  // Replacement of broken UTF-8 keeps one odd parameter from stopping the line.
  const std::string text =
      line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  Write(text);
}

}  // namespace loftwing::game
