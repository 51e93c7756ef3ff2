/*
 * Holds typed key-value settings in one ordered JSON object, loaded on construction and written
 * back by Save. Setters change memory only and mark it dirty; getters give the fallback for a
 * missing key or a value of another type.
 */
#include "engine/platform/preferences.h"

#include "engine/core/log.h"
#include "engine/platform/json_number.h"
#include "engine/platform/text_file.h"

namespace loftwing::engine {

Preferences::Preferences(std::filesystem::path dataFolder)
    : path_(dataFolder.empty() ? std::filesystem::path() : dataFolder / kFileName) {
  Load();
}

void Preferences::Load() {
  // With no data folder the path is empty, and the preferences live in memory only.
  if (path_.empty() || !std::filesystem::exists(path_))
    return;
  Result<std::string> text = ReadTextFile(path_);
  nlohmann::ordered_json parsed;
  // Parsing without exceptions yields a discarded value on a syntax error, which the object check
  // below catches.
  if (text)
    parsed = nlohmann::ordered_json::parse(text.value(), nullptr, false);
  if (!text || !parsed.is_object()) {
    // The old file is kept aside first because the next Save writes to the same path.
    Status kept = KeepAside(path_);
    Log::Error("[Preferences] " + path_.string() + " is unreadable; starting empty" +
               (kept ? std::string(", kept a copy as preferences.json.bad") : ", " + kept.error()));
    return;
  }
  values_ = std::move(parsed);
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  auto found = values_.find(key);
  // A stored 1.5 gives the fallback here rather than 1.
  return found != values_.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
  auto found = values_.find(key);
  // Whole numbers count as well: a stored 3 reads as 3.0.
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
  // Deleting an absent key leaves nothing to save.
  if (values_.erase(key) > 0)
    dirty_ = true;
}

void Preferences::DeleteAll() {
  values_ = nlohmann::ordered_json::object();
  dirty_ = true;
}

Status Preferences::Save() {
  if (path_.empty() || !dirty_)
    return Status::Ok();
  Status written = WriteTextFileAtomic(path_, values_.dump());
  // A failed write stays dirty, so a later Save tries again.
  if (written)
    dirty_ = false;
  return written;
}

}  // namespace loftwing::engine
