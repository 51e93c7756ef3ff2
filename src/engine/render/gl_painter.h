#pragma once
// The OpenGL 2D painter: collects the frame's shapes, images and glyphs into one vertex buffer and
// draws them in order at Flush, breaking batches only where the texture or the clip changes.

#include <chrono>
#include <vector>

#include "engine/core/result.h"
#include "engine/render/gl_api.h"
#include "engine/render/gl_program.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/painter_base.h"

namespace loftwing::engine {

class GlPainter final : public PainterBase {
 public:
  GlPainter(const GlApi& gl, const Resources& resources);
  ~GlPainter() override;

  Status Initialise();

  void FillRect(const PaintRect& rect, const Color& color) override;
  void FillRoundedRect(const PaintRect& rect, float radius, const Color& color) override;
  void DrawImage(const ImageDraw& image) override;
  void DrawText(const PaintRect& rect, std::span<const TextSpan> spans,
                const TextStyle& style) override;
  using Painter2D::DrawText;

  // Draws everything painted since the last flush over the current framebuffer.
  void Flush();

  // Uploads of new glyph rows to the atlas texture during flushes, and the time spent in them.
  struct AtlasUploads {
    int count = 0;
    std::chrono::nanoseconds time{0};
  };
  const AtlasUploads& atlasUploads() const { return atlasUploads_; }

 protected:
  void OnImageCreated(ImageId image, int width, int height,
                      std::span<const std::uint8_t> rgba) override;

 private:
  enum class Mode { Texture = 0, Glyph = 1, Shape = 2, Plain = 3 };
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    std::uint32_t color;
    glm::vec4 shape;  // position in the shape's own space, and its half size
    glm::vec2 mode;   // Mode, corner radius
  };
  struct Batch {
    GLuint texture;
    PaintRect clip;
    bool clipped;
    std::size_t first;
    std::size_t count;
  };

  // Opens a new batch unless the last one can take vertices with this texture (0: any).
  void Begin(GLuint texture);
  void Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
  void Shape(const PaintRect& rect, float radius, const Color& color);
  glm::vec2 ToCanvas(glm::vec2 point) const;
  GLuint TextureOf(ImageId image) const;

  const GlApi& gl_;
  GlProgram program_;
  GLint canvasSizeUniform_ = -1;
  GLint textureUniform_ = -1;
  GLuint vao_ = 0;
  GLuint buffer_ = 0;
  GLuint white_ = 0;
  GLuint atlasTexture_ = 0;
  GlyphAtlas atlas_;
  AtlasUploads atlasUploads_;
  std::vector<GLuint> textures_;  // ImageId value - 1
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<glm::vec2> polygon_;
};

}  // namespace loftwing::engine
