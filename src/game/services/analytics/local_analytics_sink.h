#pragma once
// Both analytics services on the desktop: every event becomes one JSON line of "analytics.jsonl"
// in the data folder, {"t": seconds since start, "sink": "events" or "progression", "name": ...,
// "params": {...}}. Each line is flushed as it is written, so a crash loses at most that line; a
// torn last line left by a crash is closed before the first line of the next run. A file that is
// not a regular one is never written to, and a write that fails (a full disk) stops the lines for
// the run; either is logged once.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/services/analytics/analytics_sdk.h"

namespace loftwing::game {

class LocalAnalyticsSink final : public EventAnalyticsSdk, public ProgressionAnalyticsSdk {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  using Clock = std::function<double()>;

  // `secondsSinceStart` stamps each line.
  LocalAnalyticsSink(const std::filesystem::path& dataFolder, Clock secondsSinceStart);

  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void Initialize() override {}
  void AddProgressionEvent(ProgressionStatus status, const std::string& progression) override;

  const std::filesystem::path& path() const { return path_; }

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  void Append(const char* sink, const std::string& name, nlohmann::ordered_json params);
  bool Open();
  // Opens the file for appending; gives why it cannot, or empty.
  std::string OpenFile(bool& endsCleanly);
  bool Write(const std::string& text);
  // Gives up on the file for the rest of the run, saying why once.
  void Stop(const std::string& why);

  std::filesystem::path path_;
  Clock secondsSinceStart_;
  std::unique_ptr<std::FILE, FileCloser> file_;
  bool collecting_ = false;
  bool failed_ = false;
};

}  // namespace loftwing::game
