#pragma once
// Parsing of outside data (save file, preferences, packaged content). Nesting is limited so that a
// hostile or corrupt file is refused before a deep tree can exhaust the stack of the code that
// walks it; none of our files comes close to the limit.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace loftwing::engine {

inline constexpr std::size_t kMaxJsonDepth = 64;

namespace json_read_detail {

// The library's tree builder, stopped as soon as an object or array opens past the limit.
template <class BasicJson>
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<BasicJson> {
  using Base = nlohmann::detail::json_sax_dom_parser<BasicJson>;

 public:
  DepthLimitedBuilder(BasicJson& result, std::size_t maxDepth)
      : Base(result, false), maxDepth_(maxDepth) {}

  bool start_object(std::size_t elements) { return Enter() && Base::start_object(elements); }
  bool start_array(std::size_t elements) { return Enter() && Base::start_array(elements); }
  bool end_object() {
    --depth_;
    return Base::end_object();
  }
  bool end_array() {
    --depth_;
    return Base::end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    error_ = error.what();
    return Base::parse_error(position, token, error);
  }

  const std::string& error() const { return error_; }

 private:
  bool Enter() {
    if (++depth_ <= maxDepth_)
      return true;
    error_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
    return false;
  }

  std::size_t maxDepth_;
  std::size_t depth_ = 0;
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
