/*
 * Puts the tables to work for the running game: Awake loads them, picks the language and hands
 * them to the UI, and OnDestroy takes them back. Localize looks a key up in the tables and fills
 * its placeholders from the registered providers, asked in the order they were added.
 */
#include "game/framework/text/text_registry.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/data/preferences.h"
#include "engine/ui/ui_system.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

void TextRegistry::Awake() {
  SingletonComponent<TextRegistry>::Awake();
  tables_.Load(runtime().resources());
  tables_.SetLanguage(StartLanguage(runtime().preferences()));
  engine::UiSystem::Of(runtime()).SetTextLocalizer(&tables_);
  Logger::Log(kTag, "Language " + std::string(LanguageCode(language())));
}

void TextRegistry::OnDestroy() {
  engine::UiSystem& ui = engine::UiSystem::Of(runtime());
  // Cleared only while the UI still holds this object's tables, so a localizer set since then
  // stays.
  if (ui.textLocalizer() == &tables_)
    ui.SetTextLocalizer(nullptr);
}

void TextRegistry::SetLanguage(Language language) {
  // Stored before the early return, so that choosing the language already in use is still kept as
  // a choice.
  runtime().preferences().SetString(kLanguageKey, std::string(LanguageCode(language)));
  if (language == tables_.language())
    return;
  tables_.SetLanguage(language);
  Logger::Log(kTag, "Language " + std::string(LanguageCode(language)));
}

std::string TextRegistry::Localize(const std::string& key) const {
  const std::string* found = tables_.Find(key);
  if (found == nullptr) {
    Logger::LogWarning(kTag, "No text for the key " + key);
    return key;
  }
  return FillPlaceholders(*found, [this](std::string_view name) { return ParameterValue(name); });
}

void TextRegistry::AddParameterProvider(ITextParameterProvider& provider) {
  if (HasParameterProvider(provider))
    return;
  // Only the pointer is kept: a provider must be removed before it is destroyed.
  providers_.push_back(&provider);
  ++revision_;
}

void TextRegistry::RemoveParameterProvider(const ITextParameterProvider& provider) {
  if (std::erase(providers_, &provider) > 0)
    ++revision_;
}

bool TextRegistry::HasParameterProvider(const ITextParameterProvider& provider) const {
  return std::find(providers_.begin(), providers_.end(), &provider) != providers_.end();
}

std::optional<std::string> TextRegistry::ParameterValue(std::string_view name) const {
  for (const ITextParameterProvider* provider : providers_) {
    if (std::optional<std::string> value = provider->GetParameterValue(name))
      return value;
  }
  return std::nullopt;
}

}  // namespace loftwing::game
