/*
 * Gliders are built here from JSON designs, both through the template registry of a headless
 * runtime and by calling the parser directly. A design listed in the instantiation data names a
 * JSON file in the assets folder, and each part it lists becomes a direct child of the new glider.
 * What was read, or failed to be read, is kept by the template registration, so later gliders
 * reuse it until a relaunch registers the template again. An EventManager is created before each
 * registration, and a test that relaunches has to repeat both steps.
 */
#include "game/flight/glider_design.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/data/glider_table_json.h"
#include "game/flight/glider_builder.h"
#include "game/framework/events/event_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using nlohmann::json;

class GliderDesignTest : public HeadlessTest {
 protected:
  GliderDesignTest() {
    runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
    game::RegisterGliderTemplate(runtime().templates());
  }
};

TEST_F(GliderDesignTest, TheShippedGliderHasEveryPartTheLevelsCanOpen) {
  engine::GameObject* glider = runtime().templates().Instantiate(game::kGliderTemplate);
  ASSERT_NE(glider, nullptr);
  std::set<std::string> parts;
  // Only direct children are collected, so a part nested under another part would count as absent.
  for (engine::Transform* child : glider->transform().children()) {
    parts.insert(child->gameObject().name());
  }
  // The loop relies on the enumerators running without gaps from 0 to Parachute. A part added
  // after Parachute would go unchecked until this bound is moved.
  for (int name = 0; name <= static_cast<int>(game::GliderPartName::Parachute); ++name) {
    EXPECT_TRUE(parts.contains(std::string(game::Name(static_cast<game::GliderPartName>(name)))))
        << game::Name(static_cast<game::GliderPartName>(name));
  }
  engine::Transform* body = glider->transform().Find("Body");
  ASSERT_NE(body, nullptr);
  EXPECT_NE(body->gameObject().GetComponentInChildren<engine::Collider>(), nullptr);

  // Every part a level's glider table adds exists on the glider, so opening it shows something.
  auto table = game::ReadGliderTable(
      runtime().resources().LoadText("GliderParts/GliderTable").value(), "GliderParts/GliderTable");
  // A failed read has no value, so the test has to stop here before table.value() is used.
  ASSERT_TRUE(table) << table.error();
  for (const auto& level : table.value()) {
    for (const auto& stage : level.parts) {
      EXPECT_TRUE(parts.contains(std::string(game::Name(stage.gliderPartName))))
          << "level " << level.levelIndex;
    }
  }
}

TEST(GliderDesignParseTest, BadDesignsAreRefusedWithTheKeyAndWhatWasExpected) {
  // An empty piece {} is valid because its fields are all optional, which lets a case set just the
  // field it is about. The "leftwing" case also lacks a Body, so it shows that part names are
  // checked before the search for a Body.
  const std::string body = R"({"part": "Body", "pieces": [{}]})";
  // A long name ending in two-byte characters (built apart: g++ 12 at -O2 and above warns, wrongly,
  // about out-of-bounds copies when a literal is prepended to a temporary string).
  const std::string longName = std::string(39, 'x') + "\xC3\xA9\xC3\xA9";
  // Each reason is only the start of the expected message, so long lists of allowed values can be
  // left unfinished. In longName, bytes 40 and 41 form one character and bytes 42 and 43 the next,
  // so a cut after 40 or 42 bytes splits a character.
  const struct {
    std::string design;
    std::string reason;
  } cases[] = {
      {"{}", "parts: missing, expected an array of 1 to 12 items"},
      {R"({"parts": [{"part": "leftwing", "pieces": [{}]}]})",
       R"(parts[0].part: expected one of "Body", "LeftWing", "RightWing", "TopWing", "BottomWing",)"},
      {R"({"parts": [{"part": 1, "pieces": [{}]}]})", "parts[0].part: expected one of \"Body\""},
      {R"({"parts": [{"part": "LeftWing", "pieces": [{}]}]})", "parts: a glider needs a Body part"},
      {R"({"parts": [{"part": "Body", "pieces": []}]})",
       "parts[0].pieces: expected an array of 1 to 32 items, got 0"},
      {R"({"parts": [{"part": "Body", "pieces": [{"shape": "torus"}]}]})",
       "parts[0].pieces[0].shape: expected one of \"box\", \"wedge\", \"cylinder\", \"cone\", "
       "\"sphere\", got \"torus\""},
      {R"({"parts": [{"part": "Body", "pieces": [{"shape": 2}]}]})",
       "parts[0].pieces[0].shape: expected one of \"box\""},
      {R"({"parts": [{"part": "Body", "pieces": [{"collides": 1}]}]})",
       "parts[0].pieces[0].collides: expected true or false, got number"},
      {R"({"parts": [{"part": "Body", "spins": "yes", "pieces": [{}]}]})",
       "parts[0].spins: expected true or false, got string"},
      {R"({"parts": [{"part": "Body", "pieces": [{"spins": 1}]}]})",
       "parts[0].pieces[0].spins: expected true or false, got number"},
      {R"({"parts": [{"part": "Body", "pieces": [{"group": 5}]}]})",
       "parts[0].pieces[0].group: expected a string, got number"},
      {R"({"parts": [{"part": "Body", "pieces": [{"size": [1, 0, 1]}]}]})",
       "parts[0].pieces[0].size[1]: expected a number in [0.01, 20], got 0"},
      {R"({"parts": [{"part": "Body", "pieces": [{"position": [0, 0, 1e9]}]}]})",
       "parts[0].pieces[0].position[2]: expected a number in [-20, 20], got 1000000000.0"},
      {R"({"parts": [{"part": "Body", "pieces": [{"color": "#12345g"}]}]})",
       "parts[0].pieces[0].color: expected a colour \"#RRGGBB\", got \"#12345g\""},
      {R"({"parts": [{"part": "Body", "pieces": [{"color": "#+12345"}]}]})",
       "parts[0].pieces[0].color: expected a colour \"#RRGGBB\", got \"#+12345\""},
      {R"({"parts": [)" + body + "," + body + "]}", "parts[1].part: part Body is listed twice"},
      // Found by fuzzing: quoting a long name cut inside a two-byte character threw.
      {R"({"parts": [{"part": "Body", "pieces": [{"shape": ")" + longName + R"("}]}]})",
       "parts[0].pieces[0].shape: expected one of \"box\""},
  };
  for (const auto& c : cases) {
    auto parsed = game::ParseGliderDesign(c.design, "Gliders/Test");
    ASSERT_FALSE(parsed) << c.design;
    // 14 is the length of "Gliders/Test: ". The message is cut to that plus the reason's length,
    // so whatever follows the reason is not compared, but the prefix and the reason must match
    // exactly.
    EXPECT_EQ(parsed.error().substr(0, 14 + c.reason.size()), "Gliders/Test: " + c.reason)
        << parsed.error();
  }
  // A design of thousands of pieces once took minutes to build.
  std::string many = R"({"parts": [{"part": "Body", "pieces": [{})";
  // The string already holds one piece, so adding kMaxPiecesPerPart more gives 32 + 1 = 33, the
  // smallest count that is refused. The message below spells out 32 and 33 and must change with
  // the constant.
  for (std::size_t i = 0; i < game::kMaxPiecesPerPart; ++i)
    many += ", {}";
  auto tooMany = game::ParseGliderDesign(many + "]}]}", "Gliders/Test");
  ASSERT_FALSE(tooMany);
  EXPECT_EQ(tooMany.error(),
            "Gliders/Test: parts[0].pieces: expected an array of 1 to 32 items, got 33");
}

TEST_F(GliderDesignTest, EachDesignFileIsReadOnceForEveryGliderBuiltFromIt) {
  const std::filesystem::path assets = dataFolder() / "assets";
  // An ofstream does not create missing folders, so without this the write below would fail
  // silently.
  std::filesystem::create_directories(assets / "Gliders");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the relaunch.
  std::ofstream(assets / "Gliders" / "Kite.json")
      << R"({"parts": [{"part": "Body", "pieces": [{}]}, {"part": "LeftWing", "pieces": [{}]}]})";
  SetAssetsFolder(assets);
  Relaunch();
  runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
  game::RegisterGliderTemplate(runtime().templates());
  // The name is relative to the assets folder and has no extension: "Gliders/Kite" stands for
  // Gliders/Kite.json.
  const nlohmann::json kite = {{"design", "Gliders/Kite"}};
  // Returns the number of parts, since each is a direct child. A null glider gives 0, which fails
  // the comparison instead of crashing.
  const auto partsOf = [this, &kite] {
    engine::GameObject* glider =
        runtime().templates().Instantiate(game::kGliderTemplate, nullptr, kite);
    return glider != nullptr ? glider->transform().childCount() : 0u;
  };
  ASSERT_EQ(partsOf(), 2u);

  // Later gliders are built from what the first one read: the file is not read again.
  std::filesystem::remove(assets / "Gliders" / "Kite.json");
  EXPECT_EQ(partsOf(), 2u);
  EXPECT_EQ(partsOf(), 2u);

  // A new registration (the next run) reads the files anew.
  Relaunch();
  runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
  game::RegisterGliderTemplate(runtime().templates());
  // The expected error is announced before the glider is built. The plain body is a single part,
  // hence the count of 1 where Kite.json gave 2.
  log().ExpectError("Glider design Gliders/Kite not found; building a plain body");
  EXPECT_EQ(partsOf(), 1u);
  EXPECT_EQ(partsOf(), 1u);
  EXPECT_EQ(log().Count("Glider design Gliders/Kite not found"), 1u);  // reported once
}

TEST_F(GliderDesignTest, AWronglyTypedDesignStillGivesThePlainBody) {
  const std::filesystem::path assets = dataFolder() / "assets";
  std::filesystem::create_directories(assets / "Gliders");
  std::ofstream(assets / "Gliders" / "Typo.json")
      << R"({"parts": [{"part": "Body", "pieces": [{"collides": "no"}]}]})";
  SetAssetsFolder(assets);
  Relaunch();
  runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
  game::RegisterGliderTemplate(runtime().templates());

  // The cases share one registration, which reports a missing design only once. A second case
  // naming the same missing design would therefore wait for an error that is not logged again.
  const struct {
    nlohmann::json data;
    std::string error;
  } cases[] = {
      {{{"design", "Gliders/Typo"}},
       "[GliderBuilder] Glider design Gliders/Typo is malformed (Gliders/Typo: "
       "parts[0].pieces[0].collides: expected true or false, got string); building a plain body"},
      {{{"design", "Gliders/Missing"}}, "Glider design Gliders/Missing not found"},
      // A design named by a number is no design: the default one, which this folder lacks.
      {{{"design", 7}}, "glider: design: expected a string, got number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    log().ExpectError(c.error);
    // Indexing a const json object with an absent key is undefined, so every case must carry
    // "design". The numeric case logs two errors, first the wrong type and then the absent default
    // design, and both are announced before building.
    if (c.data["design"].is_number())
      log().ExpectError("Glider design Gliders/Classic not found");
    engine::GameObject* glider =
        runtime().templates().Instantiate(game::kGliderTemplate, nullptr, c.data);
    ASSERT_NE(glider, nullptr);
    // GetChild(0) below needs this child to exist, so a wrong count ends the test.
    ASSERT_EQ(glider->transform().childCount(), 1u);
    EXPECT_EQ(glider->transform().GetChild(0).gameObject().name(), "Body");
    EXPECT_NE(glider->GetComponentInChildren<engine::Collider>(), nullptr);
  }
}

}  // namespace
}  // namespace loftwing::testing
