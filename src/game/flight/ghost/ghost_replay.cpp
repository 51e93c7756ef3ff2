/*
 * Start looks up the level's ghost, copies it and places the marker; without a ghost, later events
 * have nothing to show. At launch a copy of the glider's meshes is built. From then on FixedUpdate
 * counts steps, and Update turns the count into a time on the track and poses the copy. Marker and
 * copy are created under the rig's parent and held through refs. The setting only switches them
 * active or inactive, so the replay keeps its time while hidden.
 */
#include "game/flight/ghost/ghost_replay.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/flight/ghost/ghost_manager.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider_spawner.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/settings/player_settings.h"

namespace loftwing::game {
namespace {

using engine::GameObject;
using engine::Transform;
using Gameplay = GameConstants::GAMEPLAY_EVENTS;

// The coin gold of the screens, so the best distance reads as a prize to beat.
constexpr engine::Color kMarkerGold = engine::HexColor(0xFFC93C);
constexpr engine::Color kMarkerEdge = engine::HexColor(0xC9911A);
constexpr float kBandDepth = 0.6f;
constexpr float kPoleHeight = 5.0f;
constexpr float kPoleFromCentre = 7.0f;

engine::Material Unlit(engine::Color color) {
  engine::Material material;
  material.color = color;
  material.lit = false;
  return material;
}

GameObject& Piece(engine::Scene& scene, const char* name, Transform& parent, engine::MeshPtr mesh,
                  const engine::Material& material, const glm::vec3& at) {
  // `at` is local to `parent`. Shadow casting stays at the renderer's default, which PlaceMarker
  // turns off for the poles.
  GameObject& piece = scene.CreateObject(name, &parent);
  piece.transform().SetLocalPosition(at);
  piece.AddComponent<engine::MeshRenderer>(std::move(mesh), material).receiveShadows = false;
  return piece;
}

// The shown parts of `from` below `to`, each mesh drawn in `look`, without shadows.
void CopyLook(engine::Scene& scene, const Transform& from, Transform& to,
              const engine::Material& look) {
  for (const Transform* child : from.children()) {
    const GameObject& source = child->gameObject();
    // Skipping an inactive object also skips everything below it, since the recursion is not
    // reached.
    if (!source.activeInHierarchy())
      continue;
    // An object without a drawn mesh is still copied, because its local transform places the
    // children below it.
    GameObject& copy = scene.CreateObject(source.name(), &to);
    copy.transform().SetLocalPosition(child->localPosition());
    copy.transform().SetLocalRotation(child->localRotation());
    copy.transform().SetLocalScale(child->localScale());
    if (const auto* drawn = source.GetComponent<engine::MeshRenderer>();
        drawn != nullptr && drawn->enabled() && drawn->mesh) {
      auto& renderer = copy.AddComponent<engine::MeshRenderer>(drawn->mesh, look);
      renderer.castShadows = false;
      renderer.receiveShadows = false;
    }
    CopyLook(scene, *child, copy.transform(), look);
  }
}

GliderController* CurrentGlider(const GameObject& rig) {
  const GliderSpawner* spawner = rig.GetComponent<GliderSpawner>();
  return spawner != nullptr ? spawner->current() : nullptr;
}

}  // namespace

void GhostReplay::Awake() {
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_LAUNCHED, &GhostReplay::OnLaunched);
  subscriptions_.ListenWhileEnabled(*this, PlayerSettings::Events::PLAYER_SETTINGS_CHANGED,
                                    &GhostReplay::OnSettingsChanged);
}

void GhostReplay::Start() {
  shown_ = PlayerSettings::GhostShown(runtime().preferences());
  const std::optional<GhostIdentity> identity = CurrentGhostIdentity(course);
  GhostManager* ghosts = GhostManager::Exists() ? GhostManager::Instance() : nullptr;
  const GhostTrack* best = ghosts != nullptr && identity ? ghosts->Find(*identity) : nullptr;
  if (best == nullptr)
    return;
  // A copy: this flight may replace the kept one when it ends.
  track_ = *best;
  PlaceMarker();
}

void GhostReplay::PlaceMarker() {
  const GliderController* glider = CurrentGlider(gameObject());
  const GliderPart* body = glider != nullptr ? glider->GetBodyPart() : nullptr;
  if (body == nullptr)
    return;
  // Distance is flown from where the glider's body waits, as the display counts it.
  const float z = body->transform().position().z + static_cast<float>(track_->distance);
  engine::Scene& scene = gameObject().scene();
  GameObject& marker = scene.CreateObject("BestDistance", transform().parent());
  marker.transform().SetPosition({0.0f, courseDesc.HeightAt(z), z});
  // Up to 18 m wide, which reaches 2 m past the poles at 7 m on either side; a narrower course
  // cuts the band to its own width.
  const float width = std::min(courseDesc.width, 2.0f * kPoleFromCentre + 4.0f);
  Piece(scene, "Band", marker.transform(), engine::MakeBox({width, 0.08f, kBandDepth}),
        Unlit(kMarkerGold), {0.0f, 0.04f, 0.0f});
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& pole =
        Piece(scene, "Pole", marker.transform(), engine::MakeCylinder(0.09f, kPoleHeight, 8),
              Unlit(kMarkerEdge), {side * kPoleFromCentre, kPoleHeight * 0.5f, 0.0f});
    pole.GetComponent<engine::MeshRenderer>()->castShadows = false;
    // Placed relative to the middle of the pole: 2 m above it, so the pennant's centre is 4.5 m up
    // and its top just under the pole's. The factor -0.85 moves it towards the middle of the
    // course on both sides, clear of the pole.
    Piece(scene, "Pennant", pole.transform(), engine::MakeBox({1.6f, 0.9f, 0.06f}),
          Unlit(kMarkerGold), {side * -0.85f, kPoleHeight * 0.5f - 0.5f, 0.0f});
  }
  marker_ = &marker;
  Show();
}

void GhostReplay::OnLaunched(const EventParam&) {
  const GliderController* glider = CurrentGlider(gameObject());
  // Without a track there is nothing to fly, so no copy is built.
  if (!track_ || glider == nullptr)
    return;
  // A second launch replaces the copy of the first one, which may still be flying.
  if (GameObject* old = ghost_.get())
    runtime().Destroy(*old);
  engine::Material look;
  look.color = engine::Color{1.0f, 1.0f, 1.0f, kOpacity};
  engine::Scene& scene = gameObject().scene();
  GameObject& ghost = scene.CreateObject("Ghost", transform().parent());
  // Only the parts below the glider's root are copied, with their local transforms; the root's own
  // pose comes from the track.
  CopyLook(scene, glider->transform(), ghost.transform(), look);
  ghost_ = &ghost;
  flying_ = true;
  steps_ = 0;
  Show();
  // Puts the new copy on the track's first pose at once, as steps_ is still 0.
  Update();
}

void GhostReplay::FixedUpdate() {
  if (flying_)
    ++steps_;
}

void GhostReplay::Update() {
  GameObject* ghost = ghost_.get();
  if (ghost == nullptr || !track_)
    return;
  // The glider is drawn between its last two steps; the ghost at the same moment of its flight.
  const engine::Time& time = runtime().time();
  // The first step after launch is sample 0, hence the minus one. With 51 steps counted, a
  // progress of 0.5 and steps of 0.02 s, this is 50.5 steps or 1.01 s. Before the first step the
  // sum can be negative, and the maximum holds it at the start.
  const float steps = std::max(0.0f, static_cast<float>(steps_ - 1) + time.fixedStepProgress());
  const float seconds = steps * time.fixedDeltaTime();
  // PoseAt would hold the last pose from here on, so without this the copy would hang where its
  // flight ended.
  if (seconds > track_->duration()) {
    // Its flight has ended: the marker tells where.
    runtime().Destroy(*ghost);
    ghost_ = nullptr;
    return;
  }
  const GhostPose pose = track_->PoseAt(seconds);
  ghost->transform().SetPositionAndRotation(pose.position, pose.rotation);
}

void GhostReplay::OnSettingsChanged(const EventParam&) {
  // Read again on each settings change, so the switch also works in mid-flight: the hidden copy
  // has been kept in step by Update and reappears at its current place.
  shown_ = PlayerSettings::GhostShown(runtime().preferences());
  Show();
}

void GhostReplay::Show() {
  if (GameObject* marker = marker_.get())
    marker->SetActive(shown_);
  if (GameObject* ghost = ghost_.get())
    ghost->SetActive(shown_);
}

}  // namespace loftwing::game
