/*
 * Sends a GET with the component's own web limits and sorts the answer into one of two callbacks.
 * WebGet brings the result back on the main thread while this component lives, and the lambda then
 * calls either response or failed. The delayed call runs as a routine of this component.
 */
#include "game/services/cloud/user_manager.h"

#include "engine/core/runtime.h"
#include "game/framework/log/logger.h"
#include "game/framework/utilities/utilities.h"

namespace loftwing::game {

void UserManager::GetRequest(const std::string& uri,
                             std::function<void(const std::string& body)> response,
                             std::function<void(const std::string& reason)> failed) {
  engine::HttpRequest request = web.RequestFor(uri);
  request.headers.emplace_back("Content-Type", "application/json");
  WebGet(*this, std::move(request),
         [response = std::move(response),
          failed = std::move(failed)](const engine::HttpResult& result) {
           // An empty reason means success: a transport error fills it with the error's text, and
           // an answer such as 404 with "status 404".
           std::string reason;
           if (!result) {
             reason = result.error();
           } else if (!result.value().succeeded()) {
             reason = "status " + std::to_string(result.value().status);
           }
           // Without an answer there is no body to measure, so the length is 0.
           const std::size_t length = result ? result.value().body.size() : 0;
           if (!reason.empty()) {
             Logger::LogError(kTag, "Cloud request failed: " + reason + ", " +
                                        std::to_string(length) + " bytes");
             if (failed)
               failed(reason);
             return;
           }
           Logger::Log(kTag, "Cloud request answered " + std::to_string(result.value().status) +
                                 " with " + std::to_string(length) + " bytes");
           if (response)
             response(result.value().body);
         });
}

void UserManager::ExecuteAfterTime(float time, std::function<void()> task) {
  StartRoutine(Utilities::ExecuteAfterTime(time, std::move(task)));
}

}  // namespace loftwing::game
