/*
 * Builds the pickup objects in code and registers the builders under template names. A coin is a
 * still trigger box with a spinning look below it; the level's piece holds the listeners that
 * answer when a coin is taken, the point it flies to and the text for the sum paid. Coins, payer
 * and hazards all use the glider's layer bit, which ties them together.
 */
#include "game/pickups/pickup_templates.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_query.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flight/glider_builder.h"
#include "game/flow/level_screen_template.h"
#include "game/pickups/coin_3d.h"
#include "game/pickups/coin_sparkler.h"
#include "game/pickups/coin_target.h"
#include "game/pickups/collectible_payer.h"
#include "game/pickups/pickup_text_ui.h"
#include "game/world/course/course_placements.h"
#include "game/world/hazards/hazard_templates.h"

namespace loftwing::game {
namespace {

using engine::GameObject;
using engine::TemplateContext;

constexpr engine::Color kCoinGold = engine::HexColor(0xFFC93C);
constexpr engine::Color kCoinRim = engine::HexColor(0xC9911A);
constexpr float kCoinRadius = 0.7f;
constexpr float kCoinThickness = 0.16f;
// The trigger is a little larger than the disc, so that a glider passing through the coin's edge
// takes it as a player would expect.
constexpr glm::vec3 kCoinReach{2.0f, 2.0f, 1.2f};
// Over the flight display, under the top bar it sits below.
constexpr int kPickupTextOrder = 6;

// Adds one cylinder of the coin under the disc, so that turning the disc turns all its pieces.
void AddDiscPiece(engine::Scene& scene, GameObject& disc, const char* name, float radius,
                  float thickness, engine::Color color) {
  GameObject& piece = scene.CreateObject(name, &disc.transform());
  // A cylinder stands along y: laid on its side it faces the glider coming along +z.
  piece.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  engine::Material material;
  material.color = color;
  // A quarter of the piece's own colour is emitted, so it does not go black where no light falls.
  material.emissive = glm::vec3(color.r, color.g, color.b) * 0.25f;
  piece.AddComponent<engine::MeshRenderer>(engine::MakeCylinder(radius, thickness, 20), material);
}

GameObject& BuildCoin(const TemplateContext& context) {
  GameObject& coin = context.scene.CreateObject("Coin", context.parent);
  // The box belongs to the coin and not to the disc, so the reach stays still while the look
  // spins. Coin3D makes it a trigger when enabled.
  coin.AddComponent<engine::BoxCollider>().setSize(kCoinReach);
  GameObject& disc = context.scene.CreateObject("Disc", &coin.transform());
  AddDiscPiece(context.scene, disc, "Rim", kCoinRadius, kCoinThickness, kCoinRim);
  // Narrower but thicker than the rim: radius 0.56 against 0.7, thickness 0.208 against 0.16. The
  // face stands out 0.024 on each side, so the flat ends never share a plane and flicker.
  AddDiscPiece(context.scene, disc, "Face", kCoinRadius * 0.8f, kCoinThickness * 1.3f, kCoinGold);
  auto& pickup = coin.AddComponent<Coin3D>();
  pickup.disc = &disc;
  // The enemy mask stays 0, so only objects on the glider's layer take a coin built here.
  pickup.playerCollisionMask = engine::LayerBit(kGliderLayer);
  pickup.endParticle = kCoinArrivalTemplate;
  // The worth is optional: with no data object, no such key or a value that is not an integer,
  // such as 2.5, the coin stays at 0.
  if (context.data.is_object()) {
    const auto value = context.data.find(kCoinValueKey);
    if (value != context.data.end() && value->is_number_integer())
      pickup.coinValue = value->get<int>();
  }
  return coin;
}

GameObject& BuildCoinArrival(const TemplateContext& context) {
  GameObject& burst = context.scene.CreateObject("CoinArrival", context.parent);
  auto& particles = burst.AddComponent<engine::ParticleSystem>();
  particles.main.duration = 0.4f;
  particles.main.startLifetime = {0.25f, 0.4f};
  particles.main.startSpeed = {0.8f, 1.6f};
  particles.main.startSize = {0.06f, 0.12f};
  particles.main.startColor = kCoinGold;
  particles.main.startColorAlt = engine::HexColor(0xFFFFFF);
  // Coin3D keeps no hold on the burst it leaves, so the burst has to remove itself or one object
  // would remain for each coin.
  particles.main.stopAction = engine::ParticleSystem::StopAction::Destroy;
  // No steady stream: all 14 particles come at time 0, and the longest life, 0.4, matches the
  // duration.
  particles.emission.rateOverTime = 0.0f;
  particles.emission.bursts = {{0.0f, 14}};
  particles.shape.shape = engine::ParticleSystem::EmitterShape::Sphere;
  particles.shape.radius = 0.05f;
  return burst;
}

// The "+N": a hidden gold label just under the top bar's coin counter, copied for each coin.
void BuildPickupText(engine::Runtime& runtime, engine::Transform& parent) {
  engine::RectTransform& root = engine::RectTransform::Create(runtime, "PickupText", &parent);
  root.gameObject().AddComponent<engine::Canvas>().sortingOrder = kPickupTextOrder;
  root.gameObject().AddComponent<engine::CanvasScaler>();
  // PickupTextUI takes the root's first child as its model, so the label must stay first.
  engine::RectTransform& label = engine::RectTransform::Create(runtime, "Amount", &root);
  label.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  label.SetSizeDelta({260.0f, 70.0f});
  // Measured from the top-right corner, left and down. Copies rise by kRise from here, from -150
  // to -80.
  label.SetAnchoredPosition({-174.0f, -150.0f});
  auto& text = label.gameObject().AddComponent<engine::Text>();
  text.font = std::string(engine::fonts::kTitle);
  text.fontSize = 56.0f;
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.wrap = false;
  text.color = kCoinGold;
  text.raycastTarget = false;
  root.gameObject().AddComponent<PickupTextUI>();
}

GameObject& BuildPickups(const TemplateContext& context) {
  GameObject& pickups = context.scene.CreateObject("Pickups", context.parent);
  // Must match the layer that takes the coins: with another one, coins would vanish unpaid.
  pickups.AddComponent<CollectiblePayer>().payMask = engine::LayerBit(kGliderLayer);
  pickups.AddComponent<CoinSparkler>();
  // Coins built here carry no target and look for a CoinTarget when taken. Without one they would
  // hop and shrink where they hung.
  context.scene.CreateObject("CoinTarget", &pickups.transform()).AddComponent<CoinTarget>();
  BuildPickupText(context.runtime, pickups.transform());
  return pickups;
}

}  // namespace

// Only ties names to builders. A coin looks up its arrival template when it lands, so the order of
// these calls does not matter to it.
void RegisterPickupTemplates(engine::Templates& templates) {
  templates.Register(kCoinTemplate, BuildCoin);
  templates.Register(kCoinArrivalTemplate, BuildCoinArrival);
  templates.Register(kPickupsTemplate, BuildPickups);
}

// Separate from the pickups, so a caller that wants the hazards has to call this too.
void RegisterHazards(engine::Templates& templates) {
  RegisterHazardTemplates(templates, {.gliderMask = engine::LayerBit(kGliderLayer)});
}

}  // namespace loftwing::game
