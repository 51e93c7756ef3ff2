/*
 * Turns four gameplay events into log lines that end with the current frame number. Each event has
 * its own small handler, which passes its wording to one shared method that writes the line. The
 * handlers ignore the event's parameter; only the settled one needs data, and it takes that from
 * the game stats.
 */
#include "game/flight/landing/flight_report.h"

#include <string>

#include "engine/core/runtime.h"
#include "game/flow/game_stats_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

using Gameplay = GameConstants::GAMEPLAY_EVENTS;

void FlightReport::Awake() {
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_LAUNCHED, &FlightReport::Launched);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_CRASHED, &FlightReport::Crashed);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_FINISH_LEVEL, &FlightReport::Finished);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_BODY_SETTLED, &FlightReport::Settled);
}

void FlightReport::Launched(const EventParam& /*param*/) {
  Report("launched");
}

void FlightReport::Crashed(const EventParam& /*param*/) {
  Report("crashed");
}

void FlightReport::Finished(const EventParam& /*param*/) {
  Report("crossed the finish line");
}

// The glider records its distance with the game stats just before it says it has settled.
void FlightReport::Settled(const EventParam& /*param*/) {
  // Without a stats manager the line still goes out, with a distance of 0, so a log reader still
  // sees the flight end.
  const GameStatsManager* stats = GameStatsManager::Instance();
  Report("settled at " + std::to_string(stats != nullptr ? stats->LastFlightDistance() : 0) + " m");
}

void FlightReport::Report(const std::string& what) {
  Logger::Log(kTag, what + " frame " + std::to_string(runtime().time().frameCount()));
}

}  // namespace loftwing::game
