/*
 * Finds the stored shape of a text, or hands out an entry to shape into. A request is hashed to
 * the map's key and then compared in full, so a hash collision costs a reshaping instead of
 * returning another text's shape. Acquire stamps the entry with the current frame number, and
 * EndFrame takes out those without that stamp, keeping some nodes for Insert to reuse.
 */
#include "engine/render/shaped_text_cache.h"

#include <cstring>
#include <iterator>

#include "engine/core/fnv1a_hash.h"

namespace loftwing::engine {
namespace {

constexpr std::size_t kMaxSpare = 32;

// A float's bits, so that keys compare exactly (std::bit_cast is missing from the browser build's
// libc++ 13).
std::uint32_t Bits(float value) {
  // By bits, 0.0f and -0.0f are different keys, and a NaN equals an identical NaN, which == would
  // deny.
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Without wrapping the width has no effect on the shape, so measuring at 200 and drawing at 300
// share one entry.
float WidthKey(const ShapedTextCache::Request& request) {
  return request.wrap ? request.maxWidth : 0.0f;
}

std::uint64_t HashOf(const ShapedTextCache::Request& request) {
  Fnv1aHash hash;
  for (const TextSpan& span : request.spans) {
    hash.Bytes(span.text);
    // The length marks the span's boundary; without it the spans "ab", "c" and "a", "bc" would
    // hash alike.
    hash.Word(span.text.size());
  }
  hash.Word(request.font.value);
  hash.Word(Bits(request.size));
  hash.Word(request.wrap ? 1u : 0u);
  hash.Word(Bits(WidthKey(request)));
  return hash.value();
}

}  // namespace

bool ShapedTextCache::Matches(const Entry& entry, const Request& request) {
  if (entry.font != request.font || entry.wrap != request.wrap ||
      Bits(entry.size) != Bits(request.size) || Bits(entry.maxWidth) != Bits(WidthKey(request)) ||
      entry.spanEnds.size() != request.spans.size()) {
    return false;
  }
  std::size_t at = 0;
  for (std::size_t i = 0; i < request.spans.size(); ++i) {
    const std::string_view text = request.spans[i].text;
    // Spans "ab" and "c" are stored as "abc" with ends 2 and 3, so a request of "a" and "bc" fails
    // at once, 1 against 2. Checking the end first also keeps `at` inside the stored text, as
    // compare requires.
    if (entry.spanEnds[i] != at + text.size() || entry.text.compare(at, text.size(), text) != 0)
      return false;
    at += text.size();
  }
  return true;
}

void ShapedTextCache::Fill(Entry& entry, const Request& request) {
  entry.text.clear();
  entry.spanEnds.clear();
  for (const TextSpan& span : request.spans) {
    entry.text += span.text;
    entry.spanEnds.push_back(static_cast<std::uint32_t>(entry.text.size()));
  }
  entry.font = request.font;
  entry.size = request.size;
  entry.wrap = request.wrap;
  entry.maxWidth = WidthKey(request);
}

ShapedTextCache::Entries::iterator ShapedTextCache::Insert(std::uint64_t key) {
  // The key must not be in the map yet. A spare node still carries its old Entry, whose string and
  // vectors keep their capacity.
  if (spare_.empty())
    return entries_.try_emplace(key).first;
  Entries::node_type node = std::move(spare_.back());
  spare_.pop_back();
  node.key() = key;
  return entries_.insert(std::move(node)).position;
}

ShapedTextCache::Slot ShapedTextCache::Acquire(const Request& request) {
  const std::uint64_t key = HashOf(request);
  auto it = entries_.find(key);
  if (it != entries_.end() && Matches(it->second, request)) {
    it->second.lastUsed = frame_;
    return {it->second.shaped, false};
  }
  if (it == entries_.end())
    it = Insert(key);
  // After a collision this is the other text's entry, overwritten here. The shaped part still
  // holds old contents, which the caller has to replace.
  Entry& entry = it->second;
  entry.lastUsed = frame_;
  Fill(entry, request);
  ++misses_;
  return {entry.shaped, true};
}

void ShapedTextCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Taken first, because extracting or erasing the node invalidates `it`.
    const auto next = std::next(it);
    if (it->second.lastUsed != frame_) {
      // A screen that goes away leaves many; a few are enough for the texts that change.
      if (spare_.size() < kMaxSpare) {
        spare_.push_back(entries_.extract(it));
      } else {
        entries_.erase(it);
      }
    }
    it = next;
  }
  ++frame_;
}

}  // namespace loftwing::engine
