// Draws the browser build's app icons (web/icons): the game's glider, built from its design file
// as the game builds it, seen from ahead and above in the sun over the game's sky and a few clouds.
// Two plain icons with rounded corners (192 and 512 pixels) and a full-bleed maskable one, whose
// glider keeps inside the round safe zone launchers may cut it to.
//
//   app_icon --out web/icons [--design assets/Gliders/Classic.json]
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <iostream>
#include <limits>
#include <string>

#include "engine/core/transform.h"
#include "engine/data/text_file.h"
#include "engine/render/png_writer.h"
#include "game/flight/glider_builder.h"
#include "game/flight/glider_design.h"
#include "icon_canvas.h"

namespace {

using loftwing::engine::Color;
using loftwing::engine::HexColor;
using loftwing::game::GliderPartName;

constexpr int kSamples = 4;
// The glider as it flies after its first upgrades.
constexpr std::array kShownParts{GliderPartName::Body, GliderPartName::LeftWing,
                                 GliderPartName::RightWing, GliderPartName::Stabilizer,
                                 GliderPartName::Propeller};
// From ahead, a little to its left and above: the nose, both wings and the pilot read at once.
constexpr float kYawDegrees = -25.0f;
constexpr float kPitchDegrees = 24.0f;
const glm::vec3 kSun = glm::normalize(glm::vec3(-0.35f, 0.8f, 0.5f));

struct Triangle {
  std::array<glm::vec3, 3> corners;  // view space: x right, y up, z towards the viewer
  Color color;
};

std::vector<Triangle> GliderTriangles(const loftwing::game::GliderDesign& design) {
  const glm::mat4 view = glm::rotate(glm::mat4(1.0f), glm::radians(kPitchDegrees), {1, 0, 0}) *
                         glm::rotate(glm::mat4(1.0f), glm::radians(kYawDegrees), {0, 1, 0});
  std::vector<Triangle> triangles;
  for (const auto& part : design.parts) {
    if (std::find(kShownParts.begin(), kShownParts.end(), part.part) == kShownParts.end())
      continue;
    for (const auto& piece : part.pieces) {
      const glm::mat4 model = glm::translate(glm::mat4(1.0f), piece.position) *
                              glm::mat4_cast(loftwing::engine::QuatFromEuler(piece.rotation));
      const glm::mat4 toView = view * model;
      const auto mesh = loftwing::game::GliderPieceMesh(piece);
      const auto& vertices = mesh->vertices();
      const auto& indices = mesh->indices();
      for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Triangle triangle{};
        glm::vec3 normal(0.0f);
        for (std::size_t k = 0; k < 3; ++k) {
          const auto& vertex = vertices[indices[i + k]];
          triangle.corners[k] = glm::vec3(toView * glm::vec4(vertex.position, 1.0f));
          normal += glm::mat3(model) * vertex.normal;
        }
        // The engine's frame is left-handed; the view's z points at the viewer once x flips.
        for (glm::vec3& corner : triangle.corners)
          corner.x = -corner.x;
        const float light = std::max(0.0f, glm::dot(glm::normalize(normal), kSun));
        triangle.color = Color(glm::vec3(piece.color) * (0.62f + 0.38f * light), 1.0f);
        triangles.push_back(triangle);
      }
    }
  }
  return triangles;
}

void PaintSky(loftwing::tools::IconCanvas& canvas) {
  const Color zenith = HexColor(0x2F7FD1);
  const Color horizon = HexColor(0x7EC8F2);
  canvas.Fill([&](float, float y) { return glm::mix(zenith, horizon, y); });
  const Color cloud = HexColor(0xFFFFFF);
  canvas.Ellipse({0.22f, 0.80f}, {0.20f, 0.07f}, cloud);
  canvas.Ellipse({0.34f, 0.76f}, {0.12f, 0.07f}, cloud);
  canvas.Ellipse({0.80f, 0.26f}, {0.16f, 0.05f}, cloud);
  canvas.Ellipse({0.88f, 0.23f}, {0.09f, 0.05f}, cloud);
}

// The glider scaled to `fraction` of the icon's width, centred.
void PaintGlider(loftwing::tools::IconCanvas& canvas, const std::vector<Triangle>& triangles,
                 float fraction) {
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const Triangle& triangle : triangles) {
    for (const glm::vec3& corner : triangle.corners) {
      low = glm::min(low, glm::vec2(corner));
      high = glm::max(high, glm::vec2(corner));
    }
  }
  const float drawn = static_cast<float>(canvas.drawnSize());
  const float scale = fraction * drawn / std::max(high.x - low.x, high.y - low.y);
  const glm::vec2 centre = (low + high) * 0.5f;
  auto place = [&](const glm::vec3& corner) {
    return glm::vec3((corner.x - centre.x) * scale + drawn * 0.5f,
                     (centre.y - corner.y) * scale + drawn * 0.5f, corner.z);
  };
  for (const Triangle& triangle : triangles) {
    canvas.Triangle(place(triangle.corners[0]), place(triangle.corners[1]),
                    place(triangle.corners[2]), triangle.color);
  }
}

bool WriteIcon(const std::filesystem::path& file, int size, bool maskable,
               const std::vector<Triangle>& triangles) {
  loftwing::tools::IconCanvas canvas(size, kSamples);
  PaintSky(canvas);
  // A maskable icon may be cut to a circle of 80 % of its size: the glider stays well inside it.
  PaintGlider(canvas, triangles, maskable ? 0.62f : 0.80f);
  if (!maskable)
    canvas.RoundCorners(0.2f);
  const auto written = loftwing::engine::WritePng(file, canvas.Resolve(), {size, size});
  if (!written) {
    std::cerr << written.error() << "\n";
    return false;
  }
  std::cout << file.string() << "\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws the browser build's app icons from the game's glider"};
  std::filesystem::path out;
  std::filesystem::path designFile =
      std::filesystem::path(LOFTWING_ASSETS_DIR) / "Gliders" / "Classic.json";
  app.add_option("--out", out, "folder of the icons")->required();
  app.add_option("--design", designFile, "the glider design file");
  CLI11_PARSE(app, argc, argv);

  const auto text = loftwing::engine::ReadTextFile(designFile);
  if (!text) {
    std::cerr << text.error() << "\n";
    return 1;
  }
  const auto design = loftwing::game::ParseGliderDesign(text.value(), designFile.string());
  if (!design) {
    std::cerr << design.error() << "\n";
    return 1;
  }
  const std::vector<Triangle> triangles = GliderTriangles(design.value());
  const bool written = WriteIcon(out / "icon-192.png", 192, false, triangles) &&
                       WriteIcon(out / "icon-512.png", 512, false, triangles) &&
                       WriteIcon(out / "icon-maskable-512.png", 512, true, triangles);
  return written ? 0 : 1;
}
