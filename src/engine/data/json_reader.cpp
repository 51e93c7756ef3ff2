/*
 * Walks a parsed JSON tree through small readers, each holding a node pointer, its key path and a
 * State shared with the readers made from it. Member and Items step down the tree, the As methods
 * check and convert one value, and the Required and Optional forms join the two steps. The shared
 * State keeps the first error, and once it is set check gives false, so later reads return their
 * defaults. ReadJsonDocument parses the text, runs the caller's function on the root reader and
 * turns the stored error into a Status.
 */
#include "engine/data/json_reader.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/data/json_read.h"
#include "engine/data/number_format.h"

namespace loftwing::engine {
namespace {

using nlohmann::json;

// Long strings in a failure line are cut: the line names the value, it does not quote the file.
constexpr std::size_t kMaxQuotedLength = 40;

std::string range(const std::string& min, const std::string& max) {
  return "[" + min + ", " + max + "]";
}

std::string typeOf(const json& node) {
  switch (node.type()) {
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
      return "number";
    case json::value_t::boolean:
      return "boolean";
    default:
      return node.type_name();
  }
}

// What was found, for a value of the right type but out of range: the number or the quoted text.
std::string shown(const json& node) {
  if (!node.is_primitive())
    return typeOf(node);
  if (node.is_string()) {
    const std::string& text = node.get_ref<const std::string&>();
    if (text.size() > kMaxQuotedLength) {
      // Cut before a character, not inside one: half a UTF-8 sequence cannot be quoted.
      std::size_t cut = kMaxQuotedLength;
      // A byte of the form 10xxxxxx continues a character. If a three-byte character fills bytes
      // 39 to 41, the cut steps back from 40 to 39 and drops that character whole.
      while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
      // With the replace handler, invalid UTF-8 in the file becomes a replacement character; the
      // default strict handler would throw while the failure line is being built.
      return json(text.substr(0, cut)).dump(-1, ' ', false, json::error_handler_t::replace) + "...";
    }
  }
  return node.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Counts 3 and 3 give "3", 0 and 5 give "at most 5", 1 and 5 give "1 to 5"; equality is tested
// first, so 0 and 0 give "0".
std::string countText(std::size_t minCount, std::size_t maxCount) {
  if (minCount == maxCount)
    return std::to_string(minCount);
  if (minCount == 0)
    return "at most " + std::to_string(maxCount);
  return std::to_string(minCount) + " to " + std::to_string(maxCount);
}

}  // namespace

JsonReader::JsonReader(const json& document, std::string source)
    : JsonReader(&document, {}, std::make_shared<State>(State{std::move(source), {}})) {}

JsonReader::JsonReader(const json* node, std::string path, std::shared_ptr<State> state)
    : node_(node), path_(std::move(path)), state_(std::move(state)) {}

bool JsonReader::ok() const {
  return state_->error.empty();
}

const std::string& JsonReader::error() const {
  return state_->error;
}

// The early return keeps the first failure, since later ones are often only its consequences. The
// stored line has at least the ": " after the source, so even an empty reason makes ok() false.
void JsonReader::Fail(std::string_view reason) const {
  if (!ok())
    return;
  state_->error = state_->source + ": " + (path_.empty() ? "" : path_ + ": ") + std::string(reason);
}

void JsonReader::FailExpected(std::string_view expected) const {
  Fail("expected " + std::string(expected) + ", got " +
       (node_ != nullptr ? shown(*node_) : std::string("nothing")));
}

// Callers pass false for an absent node too, so the null test must come before the type test: it
// gives the "missing" wording and keeps typeOf from dereferencing null.
bool JsonReader::check(bool wellTyped, std::string_view expected) const {
  if (!ok())
    return false;
  if (node_ == nullptr) {
    Fail("missing, expected " + std::string(expected));
    return false;
  }
  if (!wellTyped)
    Fail("expected " + std::string(expected) + ", got " + typeOf(*node_));
  return wellTyped;
}

// The new State copies the source but not the error, so this reader starts out ok even after the
// document has failed. Readers made from it share the new State.
JsonReader JsonReader::Detached() const {
  return JsonReader(node_, path_, std::make_shared<State>(State{state_->source, {}}));
}

// An absent key gives a reader with a null node but the full path, so a later required read can
// still name "level.course". A key whose value is JSON null counts as present and is left to the
// type checks.
JsonReader JsonReader::Member(std::string_view key) const {
  const std::string path = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  const json* member = nullptr;
  if (node_ != nullptr && node_->is_object()) {
    const auto found = node_->find(key);
    if (found != node_->end())
      member = &*found;
  } else if (node_ != nullptr) {
    check(false, "an object");
  }
  return JsonReader(member, path, state_);
}

std::vector<JsonReader> JsonReader::Items(std::size_t minCount, std::size_t maxCount) const {
  std::vector<JsonReader> items;
  const std::string expected = "an array of " + countText(minCount, maxCount) + " items";
  // This must come before check, which would refuse the absent array as missing.
  if (node_ == nullptr && minCount == 0)
    return items;
  if (!check(node_ != nullptr && node_->is_array(), expected))
    return items;
  if (node_->size() < minCount || node_->size() > maxCount) {
    Fail("expected " + expected + ", got " + std::to_string(node_->size()));
    return items;
  }
  items.reserve(node_->size());
  for (std::size_t i = 0; i < node_->size(); ++i)
    items.push_back(JsonReader(&(*node_)[i], path_ + "[" + std::to_string(i) + "]", state_));
  return items;
}

std::int64_t JsonReader::AsInt(std::int64_t min, std::int64_t max) const {
  const std::string expected = "an integer in " + range(std::to_string(min), std::to_string(max));
  if (!check(node_ != nullptr && node_->is_number(), expected))
    return min;
  bool inRange = false;
  std::int64_t value = min;
  // The unsigned case goes first because is_number_integer() is also true for unsigned values, and
  // reading one above the signed maximum as int64 would wrap.
  if (node_->is_number_unsigned()) {
    const auto number = node_->get<std::uint64_t>();
    // The limits are compared as unsigned, so their signs are tested first: a max of -1 would cast
    // to the largest uint64 and let everything in, while a negative min is met by any unsigned
    // number. For 7 in [-5, 10], max is not negative, 7 <= 10 and min < 0, so it passes.
    inRange = max >= 0 && number <= static_cast<std::uint64_t>(max) &&
              (min < 0 || number >= static_cast<std::uint64_t>(min));
    value = inRange ? static_cast<std::int64_t>(number) : min;
  } else if (node_->is_number_integer()) {
    value = node_->get<std::int64_t>();
    inRange = value >= min && value <= max;
  } else {
    const auto number = node_->get<double>();
    // Only whole values pass: 3.0 equals its truncation, 3.5 does not. The range is tested before
    // the cast to an integer.
    inRange = std::trunc(number) == number && number >= static_cast<double>(min) &&
              number <= static_cast<double>(max);
    value = inRange ? static_cast<std::int64_t>(number) : min;
  }
  if (!inRange) {
    FailExpected(expected);
    return min;
  }
  return value;
}

float JsonReader::AsFloat(float min, float max) const {
  const std::string expected = "a number in " + range(FormatFloat(min), FormatFloat(max));
  if (!check(node_ != nullptr && node_->is_number(), expected))
    return min;
  const auto number = node_->get<double>();
  // Written as a negated "in range" so that NaN, which fails every comparison, is refused.
  // Comparing as double before narrowing keeps a number just above max from rounding down into the
  // range.
  if (!(number >= static_cast<double>(min) && number <= static_cast<double>(max))) {
    FailExpected(expected);
    return min;
  }
  return static_cast<float>(number);
}

bool JsonReader::AsBool() const {
  return check(node_ != nullptr && node_->is_boolean(), "true or false") && node_->get<bool>();
}

std::string JsonReader::AsString() const {
  if (!check(node_ != nullptr && node_->is_string(), "a string"))
    return {};
  return node_->get<std::string>();
}

glm::vec3 JsonReader::AsVec3(float min, float max) const {
  glm::vec3 vector(0.0f);
  const std::vector<JsonReader> items = Items(3, 3);
  // After a failed Items the list is empty and the vector stays zero. If one component fails, it
  // and those after it become min.
  for (std::size_t i = 0; i < items.size(); ++i)
    vector[static_cast<glm::length_t>(i)] = items[i].AsFloat(min, max);
  return vector;
}

JsonReader JsonReader::AsObject(bool required) const {
  // An absent optional object stays an absent reader, so its members read as absent too and their
  // Optional forms give fallbacks.
  if (node_ == nullptr && !required)
    return *this;
  check(node_ != nullptr && node_->is_object(), "an object");
  return *this;
}

// Gives the index of the exact, case-sensitive match, which AsEnum uses to pick the value from its
// own table. The list of names is built up front because both the type failure and the no-match
// failure show it.
std::optional<std::size_t> JsonReader::matchName(std::span<const std::string_view> names) const {
  std::string expected = "one of";
  for (std::size_t i = 0; i < names.size(); ++i)
    expected += (i == 0 ? " \"" : ", \"") + std::string(names[i]) + "\"";
  if (!check(node_ != nullptr && node_->is_string(), expected))
    return std::nullopt;
  const std::string& text = node_->get_ref<const std::string&>();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == text)
      return i;
  }
  FailExpected(expected);
  return std::nullopt;
}

float JsonReader::RequiredFloat(std::string_view key, float min, float max) const {
  return Member(key).AsFloat(min, max);
}

float JsonReader::OptionalFloat(std::string_view key, float min, float max, float fallback) const {
  const JsonReader member = Member(key);
  if (!member.present())
    return fallback;
  const float value = member.AsFloat(min, max);
  // A failed AsFloat returns min, so ok() is what brings the fallback back. It covers the whole
  // document: after an earlier failure even a valid member gives the fallback.
  return ok() ? value : fallback;
}

bool JsonReader::OptionalBool(std::string_view key, bool fallback) const {
  const JsonReader member = Member(key);
  if (!member.present())
    return fallback;
  const bool value = member.AsBool();
  return ok() ? value : fallback;
}

std::string JsonReader::RequiredString(std::string_view key) const {
  return Member(key).AsString();
}

std::string JsonReader::OptionalString(std::string_view key, std::string fallback) const {
  const JsonReader member = Member(key);
  if (!member.present())
    return fallback;
  std::string value = member.AsString();
  return ok() ? value : fallback;
}

glm::vec3 JsonReader::OptionalVec3(std::string_view key, float min, float max,
                                   glm::vec3 fallback) const {
  const JsonReader member = Member(key);
  if (!member.present())
    return fallback;
  const glm::vec3 value = member.AsVec3(min, max);
  // This replaces the whole vector on failure, so a partly read one is not returned.
  return ok() ? value : fallback;
}

Status ReadJsonDocument(std::string_view text, std::string source,
                        const std::function<void(JsonReader&)>& read) {
  Result<json> document = ParseJson(text);
  if (!document)
    return Status::Fail(source + ": " + document.error());
  // The readers point into the local document, so `read` must not keep any of them, or a node
  // pointer, after it returns. It is not called when parsing fails.
  JsonReader reader(document.value(), std::move(source));
  read(reader);
  return reader.ok() ? Status::Ok() : Status::Fail(reader.error());
}

}  // namespace loftwing::engine
