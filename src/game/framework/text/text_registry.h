#pragma once
// The game's texts by key, with named parameters filled in by registered providers: "Level
// {level}" with a provider answering "level" reads "Level 3". A small lookup for now, one table
// for every language; texts shown through LocalizedText follow the registry when it changes.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/singletons/singleton_component.h"

namespace loftwing::game {

// Answers the values of text parameters it knows; none for the others.
class ITextParameterProvider {
 public:
  virtual ~ITextParameterProvider() = default;
  virtual std::optional<std::string> GetParameterValue(std::string_view paramName) const = 0;
};

class TextRegistry : public SingletonComponent<TextRegistry> {
 public:
  static constexpr const char* kTag = "TextRegistry";

  void SetText(const std::string& key, std::string text);
  // The key's text with each "{name}" replaced by the first provider's value for it (left as it
  // is when none has one); the key itself, with a warning, when it has no text.
  std::string Localize(const std::string& key) const;

  // A provider is added once; every text is localised again after an addition or a removal.
  void AddParameterProvider(ITextParameterProvider& provider);
  void RemoveParameterProvider(const ITextParameterProvider& provider);
  bool HasParameterProvider(const ITextParameterProvider& provider) const;

  // Rises whenever texts must be localised again.
  std::uint64_t revision() const { return revision_; }

 private:
  std::optional<std::string> ParameterValue(std::string_view name) const;

  std::map<std::string, std::string, std::less<>> texts_;
  std::vector<const ITextParameterProvider*> providers_;
  std::uint64_t revision_ = 0;
};

}  // namespace loftwing::game
