/*
 * Matching is exact and case-sensitive, so "turkish" or an empty name falls through to en-US.
 */
#include "game/services/cloud/language_helper.h"

namespace loftwing::game {

std::string LanguageHelper::getCultureInfo(std::string_view currentLanguage) {
  if (currentLanguage == "Turkish")
    return "tr-TR";
  if (currentLanguage == "Spanish")
    return "es-ES";
  return "en-US";
}

}  // namespace loftwing::game
