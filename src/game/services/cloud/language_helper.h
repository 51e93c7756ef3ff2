#pragma once
// The number-formatting culture that goes with a language of the localisation.

#include <string>
#include <string_view>

namespace loftwing::game {

class LanguageHelper {
 public:
  // "tr-TR" for "Turkish", "es-ES" for "Spanish", otherwise "en-US".
  static std::string getCultureInfo(std::string_view currentLanguage);
};

}  // namespace loftwing::game
