#include "game/services/analytics/local_analytics_sink.h"

#include <fstream>

#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "LocalAnalyticsSink";

const char* StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
  }
  return "start";
}

// Whether the file is empty or ends with a newline, i.e. the previous run left no torn line.
bool EndsCleanly(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0)
    return true;
  in.seekg(-1, std::ios::end);
  char last = '\n';
  in.get(last);
  return last == '\n';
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
  const bool clean = EndsCleanly(path_);
  file_.reset(std::fopen(path_.string().c_str(), "ab"));
  if (!file_) {
    failed_ = true;
    Logger::LogError(kTag, "Cannot open " + path_.string() + "; analytics events are not kept");
    return false;
  }
  if (!clean)
    std::fputc('\n', file_.get());
  return true;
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
  std::fwrite(text.data(), 1, text.size(), file_.get());
  std::fflush(file_.get());
}

}  // namespace loftwing::game
