/*
 * Keeps settings in memory as one JSON object, filled from disk once by the constructor and
 * written back by Save. Getters and setters work on that object alone, and the setters raise a
 * flag that tells Save there is something to write. A file that can't be read or parsed is moved
 * aside and the store starts empty, so construction still yields a usable store.
 */
#include "engine/data/preferences.h"

#include <chrono>
#include <cstddef>
#include <system_error>

#include "engine/core/log.h"
#include "engine/data/json_number.h"
#include "engine/data/json_read.h"
#include "engine/data/text_file.h"

namespace loftwing::engine {
namespace {

// Preferences are a handful of flags and counters; anything past this is refused unread.
constexpr std::size_t kMaxFileBytes = std::size_t{1024} * 1024;

}  // namespace

Preferences::Preferences(const std::filesystem::path& dataFolder)
    : path_(dataFolder.empty() ? std::filesystem::path() : dataFolder / kFileName) {
  Load();
}

void Preferences::Load() {
  std::error_code error;
  // symlink_status looks at the link itself, so a dangling link counts as present and goes on to
  // be moved aside. A missing file is a normal first start and leaves without a log line.
  if (path_.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path_, error)))
    return;
  Result<std::string> text = ReadTextFile(path_, kMaxFileBytes);
  // A failed read becomes a failed parse, so both reach the same handling below.
  Result<nlohmann::ordered_json> parsed = text ? ParseJson<nlohmann::ordered_json>(text.value())
                                               : Result<nlohmann::ordered_json>::Fail(text.error());
  // Text such as [1,2] parses, but looking members up by key needs an object.
  if (parsed && !parsed.value().is_object())
    parsed = Result<nlohmann::ordered_json>::Fail("not a JSON object");
  if (!parsed) {
    // Moved aside unread: the file may be huge, a pipe or a device. The store is not given the
    // runtime's clock, so the copy carries the system time.
    Result<std::filesystem::path> kept = KeepAside(path_, std::chrono::system_clock::now());
    Log::Error("[Preferences] " + path_.string() + " is unusable (" + parsed.error() +
               "); starting empty" +
               (kept ? "; kept it as " + kept.value().filename().string() : "; " + kept.error()));
    return;
  }
  values_ = std::move(parsed).value();
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  auto found = values_.find(key);
  // A stored 2.5, "3" or true gives the fallback, not a conversion.
  return found != values_.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
  auto found = values_.find(key);
  return found != values_.end() && found->is_number() ? found->get<float>() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  auto found = values_.find(key);
  return found != values_.end() && found->is_string() ? found->get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
  values_[key] = value;
  dirty_ = true;
}

void Preferences::SetFloat(const std::string& key, float value) {
  values_[key] = JsonFloat(value);
  dirty_ = true;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}

bool Preferences::HasKey(const std::string& key) const {
  return values_.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
  // Deleting an absent key leaves the flag alone, so it causes no write.
  if (values_.erase(key) > 0)
    dirty_ = true;
}

Status Preferences::Save() {
  if (path_.empty() || !dirty_)
    return Status::Ok();
  // After a failed write the flag stays set, so the next Save tries again.
  Status written = WriteTextFileAtomic(path_, values_.dump());
  if (written)
    dirty_ = false;
  return written;
}

}  // namespace loftwing::engine
