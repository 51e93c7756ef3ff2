/*
 * Turns design JSON into a GliderDesign or an error. ParseGliderDesign gives readDesign to the
 * JSON reader, which walks the parts and calls readPiece for each piece. Failures are recorded on
 * the readers instead of being returned, so reading carries on with substitute values, and checks
 * that depend on an earlier value first ask whether it was read properly.
 */
#include "game/flight/glider_design.h"

#include <array>
#include <charconv>
#include <set>

#include "engine/data/json_reader.h"

namespace loftwing::game {
namespace {

using engine::JsonReader;
using Shape = GliderPiece::Shape;

constexpr std::array<engine::JsonName<Shape>, 5> kShapes{{
    {"box", Shape::Box},
    {"wedge", Shape::Wedge},
    {"cylinder", Shape::Cylinder},
    {"cone", Shape::Cone},
    {"sphere", Shape::Sphere},
}};

// Metres and degrees in the glider's frame.
constexpr float kMinPieceSize = 0.01f;
constexpr float kMaxPieceSize = 20.0f;
constexpr float kMaxOffset = 20.0f;
constexpr float kMaxAngle = 360.0f;

// "#RRGGBB", six hex digits and nothing else.
engine::Color readColor(const JsonReader& piece, engine::Color fallback) {
  const JsonReader member = piece.Member("color");
  if (!member.present())
    return fallback;
  const std::string text = member.AsString();
  std::uint32_t rgb = 0;
  const char* digits = text.data() + 1;
  // The length test comes first, so the six digits are known to exist before they are parsed.
  // Parsing must also stop exactly at the end: "#12G456" stops after two digits and is refused,
  // while "#F4F6F8" gives 0xF4F6F8.
  const bool hex = text.size() == 7 && text[0] == '#' &&
                   std::from_chars(digits, digits + 6, rgb, 16).ptr == digits + 6;
  // A member that is not a string has already failed in AsString, so it gets no second error.
  if (member.ok() && !hex)
    member.FailExpected("a colour \"#RRGGBB\"");
  return engine::HexColor(rgb);
}

GliderPiece readPiece(const JsonReader& node) {
  GliderPiece piece;
  // Every key is optional and defaults to what the new piece already holds, so the defaults live
  // in GliderPiece alone.
  piece.shape = node.OptionalEnum("shape", kShapes, piece.shape);
  piece.size = node.OptionalVec3("size", kMinPieceSize, kMaxPieceSize, piece.size);
  piece.position = node.OptionalVec3("position", -kMaxOffset, kMaxOffset, piece.position);
  piece.rotation = node.OptionalVec3("rotation", -kMaxAngle, kMaxAngle, piece.rotation);
  piece.color = readColor(node, piece.color);
  piece.collides = node.OptionalBool("collides", piece.collides);
  piece.group = node.OptionalString("group", piece.group);
  piece.spins = node.OptionalBool("spins", piece.spins);
  return piece;
}

GliderDesign readDesign(const JsonReader& root) {
  GliderDesign design;
  std::set<GliderPartName> seen;
  for (const JsonReader& node : root.RequiredArray("parts", 1, kGliderPartNames.size())) {
    GliderPartDesign part;
    part.part = node.RequiredEnum("part", kGliderPartNames);
    // Without the ok() test, the substitute for an unreadable part name could be reported as a
    // duplicate. A second LeftWing makes insert return false and fails on its own "part" key.
    if (node.ok() && !seen.insert(part.part).second)
      node.Member("part").Fail("part " + std::string(Name(part.part)) + " is listed twice");
    part.spins = node.OptionalBool("spins", false);
    for (const JsonReader& piece : node.RequiredArray("pieces", 1, kMaxPiecesPerPart))
      part.pieces.push_back(readPiece(piece));
    design.parts.push_back(std::move(part));
  }
  // Asked only when all else was read, so a broken part list is not also blamed for lacking a
  // Body.
  if (root.ok() && !seen.contains(GliderPartName::Body))
    root.Member("parts").Fail("a glider needs a Body part");
  return design;
}

}  // namespace

engine::Result<GliderDesign> ParseGliderDesign(std::string_view text, std::string source) {
  return engine::ReadJson(text, std::move(source), readDesign);
}

// One ungrouped box that keeps the default collides flag, so the fallback can still hit things.
GliderDesign FallbackGliderDesign() {
  GliderPiece body;
  body.size = {0.5f, 0.4f, 2.0f};
  body.color = engine::HexColor(0xF4F6F8);
  return GliderDesign{{GliderPartDesign{GliderPartName::Body, {body}, false}}};
}

}  // namespace loftwing::game
