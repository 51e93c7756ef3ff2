#pragma once
// The consent service as the consent manager uses it: update the consent information, load and
// show the consent form when it is required, show the privacy options form, and read the status.
// Beside the status it carries the player's answer, so that a declined consent is told apart from
// an accepted one. Callbacks come on the main thread with an error, or none.

#include <functional>
#include <optional>
#include <string>

namespace loftwing::game {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class ConsentAnswer { None, Accepted, Declined };

struct ConsentError {
  std::string message;
};

using ConsentCallback = std::function<void(const std::optional<ConsentError>&)>;

class ConsentSdk {
 public:
  virtual ~ConsentSdk() = default;
  virtual void RequestConsentInfoUpdate(ConsentCallback done) = 0;
  virtual void LoadAndShowConsentFormIfRequired(ConsentCallback done) = 0;
  virtual void ShowPrivacyOptionsForm(ConsentCallback done) = 0;
  virtual ConsentStatus GetConsentStatus() const = 0;
  virtual ConsentAnswer GetConsentAnswer() const = 0;
};

}  // namespace loftwing::game
