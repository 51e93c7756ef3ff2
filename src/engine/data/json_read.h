#pragma once
// Parsing of outside data (save file, preferences, packaged content). Nesting is limited so that a
// hostile or corrupt file is refused before a deep tree can exhaust the stack of the code that
// walks it; none of our files comes close to the limit.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/result.h"

namespace loftwing::engine {

inline constexpr std::size_t kMaxJsonDepth = 64;

namespace json_read_detail {

// Builds the tree as the library's own builder does (a repeated key keeps its first position and
// its last value), stopped as soon as an object or array opens past the limit. Members of an
// insertion-ordered object are appended and repeated keys settled when the object closes: the
// library's builder looks every key up among the members so far, which makes a wide ordered object
// quadratic (a 100,000-key save took seconds).
template <class BasicJson>
class DepthLimitedBuilder {
 public:
  using number_integer_t = typename BasicJson::number_integer_t;
  using number_unsigned_t = typename BasicJson::number_unsigned_t;
  using number_float_t = typename BasicJson::number_float_t;
  using string_t = typename BasicJson::string_t;
  using binary_t = typename BasicJson::binary_t;

  DepthLimitedBuilder(BasicJson& result, std::size_t maxDepth)
      : result_(result), maxDepth_(maxDepth) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(number_integer_t value) { return Add(value); }
  bool number_unsigned(number_unsigned_t value) { return Add(value); }
  bool number_float(number_float_t value, const string_t& /*text*/) { return Add(value); }
  bool string(string_t& value) { return Add(std::move(value)); }
  bool binary(binary_t& value) { return Add(std::move(value)); }
  bool start_object(std::size_t /*elements*/) { return Open(BasicJson::value_t::object); }
  bool key(string_t& name) {
    key_ = std::move(name);
    return true;
  }
  bool end_object() {
    if constexpr (kOrdered)
      KeepLastOfRepeatedKeys(*open_.back()->template get_ptr<Object*>());
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t /*elements*/) { return Open(BasicJson::value_t::array); }
  bool end_array() {
    open_.pop_back();
    return true;
  }
  template <class Exception>
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
    error_ = error.what();
    return false;
  }

  const std::string& error() const { return error_; }

 private:
  using Object = typename BasicJson::object_t;
  static constexpr bool kOrdered = nlohmann::detail::is_ordered_map<Object>::value;
  static constexpr std::size_t kSmallObject = 16;

  bool Open(typename BasicJson::value_t type) {
    if (open_.size() >= maxDepth_) {
      error_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
      return false;
    }
    open_.push_back(&Place(BasicJson(type)));
    return true;
  }

  template <class Value>
  bool Add(Value&& value) {
    Place(BasicJson(std::forward<Value>(value)));
    return true;
  }

  // Puts a value in the innermost open object or array, or makes it the document.
  BasicJson& Place(BasicJson value) {
    if (open_.empty()) {
      result_ = std::move(value);
      return result_;
    }
    BasicJson& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return parent.back();
    }
    if constexpr (kOrdered) {
      Object& members = *parent.template get_ptr<Object*>();
      members.emplace_back(std::move(key_), std::move(value));
      return members.back().second;
    } else {
      return parent[std::move(key_)] = std::move(value);
    }
  }

  static bool HasRepeatedKeys(const Object& members) {
    if (members.size() <= kSmallObject) {
      for (auto later = members.begin(); later != members.end(); ++later) {
        for (auto earlier = members.begin(); earlier != later; ++earlier) {
          if (earlier->first == later->first)
            return true;
        }
      }
      return false;
    }
    std::unordered_set<std::string_view> seen;
    seen.reserve(members.size());
    for (const auto& member : members) {
      if (!seen.insert(member.first).second)
        return true;
    }
    return false;
  }

  static void KeepLastOfRepeatedKeys(Object& members) {
    if (!HasRepeatedKeys(members))
      return;
    std::unordered_map<std::string_view, BasicJson*> last;
    for (auto& member : members)
      last[member.first] = &member.second;
    Object kept;
    kept.reserve(last.size());
    for (auto& member : members) {
      auto found = last.find(member.first);
      if (found != last.end()) {
        kept.emplace_back(member.first, std::move(*found->second));
        last.erase(found);
      }
    }
    members = std::move(kept);
  }

  BasicJson& result_;
  std::size_t maxDepth_;
  std::vector<BasicJson*> open_;
  string_t key_;
  std::string error_;
};

}  // namespace json_read_detail

// The document, or why it was refused (syntax error, or nested past `maxDepth`).
template <class BasicJson = nlohmann::json>
Result<BasicJson> ParseJson(std::string_view text, std::size_t maxDepth = kMaxJsonDepth) {
  BasicJson document;
  json_read_detail::DepthLimitedBuilder<BasicJson> builder(document, maxDepth);
  const bool parsed = BasicJson::sax_parse(text, &builder);
  if (!parsed || !builder.error().empty() || document.is_discarded())
    return Result<BasicJson>::Fail(builder.error().empty() ? "not valid JSON" : builder.error());
  return Result<BasicJson>::Ok(std::move(document));
}

}  // namespace loftwing::engine
