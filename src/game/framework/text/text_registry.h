#pragma once
// The game's texts: the string tables of every language and the one the player reads, with named
// parameters filled in by registered providers ("Level {level}" with a provider answering "level"
// reads "Level 3"). Every label the UI draws passes through the tables; texts shown through
// LocalizedText follow the registry when it changes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/singletons/singleton_component.h"
#include "game/framework/text/string_tables.h"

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

  // Reads the tables and starts in the stored language (else the system's), for every label.
  void Awake() override;
  void OnDestroy() override;

  Language language() const { return tables_.language(); }
  // Shows every text in `language` from now on and keeps the choice in the preference store.
  void SetLanguage(Language language);
  const StringTables& tables() const { return tables_; }

  // The key's text in the current language with each "{name}" replaced by the first provider's
  // value for it (left as it is when none has one); the key itself, with a warning, when no table
  // has it.
  std::string Localize(const std::string& key) const;

  // A provider is added once; every text is localised again after an addition or a removal.
  void AddParameterProvider(ITextParameterProvider& provider);
  void RemoveParameterProvider(const ITextParameterProvider& provider);
  bool HasParameterProvider(const ITextParameterProvider& provider) const;

  // Rises whenever texts must be localised again.
  std::uint64_t revision() const { return revision_ + tables_.revision(); }

 private:
  std::optional<std::string> ParameterValue(std::string_view name) const;

  StringTables tables_;
  std::vector<const ITextParameterProvider*> providers_;
  std::uint64_t revision_ = 0;
};

}  // namespace loftwing::game
