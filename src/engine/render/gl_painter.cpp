/*
 * Turns 2D paint calls into triangles in one vertex list, cut into batches by texture and clip,
 * and draws them in paint order at Flush. A paint call moves its corners to canvas pixels, lets
 * Begin choose the batch, then appends through Triangle. One shader program serves shapes, images
 * and glyphs, told apart by a mode carried in every vertex. Initialise has to succeed before the
 * first Flush, which also empties the lists and resets the painter's state.
 */
#include "engine/render/gl_painter.h"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>

#include "engine/render/gl_shaders.h"
#include "engine/render/image_fill.h"
#include "engine/render/mesh.h"

namespace loftwing::engine {
namespace {

// Leaves the new texture bound. The unpack alignment of 1 is for tightly packed rows: GL's default
// of 4 would expect padding after a one-byte-per-pixel row whose width is not a multiple of four.
GLuint MakeTexture(const GlApi& gl, GLint internalFormat, GLenum format, int width, int height,
                   const void* pixels) {
  GLuint texture = 0;
  gl.GenTextures(1, &texture);
  gl.BindTexture(GL_TEXTURE_2D, texture);
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl.TexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE,
                pixels);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

bool SameClip(const PaintRect& a, const PaintRect& b) {
  return a.min == b.min && a.max == b.max;
}

// A colour whose alpha packs to nothing blends to the very pixels under it. Screens keep such
// graphics as touch catchers over the whole view, and a software rasteriser would shade every one
// of their pixels for no change.
bool Invisible(std::uint32_t packed) {
  // Alpha is the top byte, so 0x00FFFFFF is skipped and 0x01FFFFFF is still drawn.
  return (packed >> 24) == 0;
}

}  // namespace

GlPainter::GlPainter(const GlApi& gl, const Resources& resources)
    : PainterBase(resources), gl_(gl) {}

// Needs the GL context current and `gl_` still alive. GL ignores the name 0, so handles that were
// never created and unfilled slots of `textures_` can be passed as they are.
GlPainter::~GlPainter() {
  gl_.DeleteVertexArrays(1, &vao_);
  gl_.DeleteBuffers(1, &buffer_);
  gl_.DeleteTextures(1, &white_);
  gl_.DeleteTextures(1, &atlasTexture_);
  if (!textures_.empty()) {
    gl_.DeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
  }
}

Status GlPainter::Initialise() {
  program_.Define(gl_, "painter", shaders::kPainterVertex, shaders::kPainterFragment,
                  [this](GlProgram& p) {
                    canvasSizeUniform_ = p.Uniform("uCanvasSize");
                    textureUniform_ = p.Uniform("uTexture");
                  });
  if (Status s = program_.Build(); !s)
    return s;
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = MakeTexture(gl_, GL_RGBA8, GL_RGBA, 1, 1, white);
  atlasTexture_ =
      MakeTexture(gl_, GL_R8, GL_RED, GlyphAtlas::kSize, GlyphAtlas::kSize, atlas_.pixels().data());
  // MakeTexture has just sent the whole atlas, so Flush need only send rows that change from here
  // on.
  atlas_.MarkUploaded();

  gl_.GenVertexArrays(1, &vao_);
  gl_.GenBuffers(1, &buffer_);
  // The vertex array records the buffer bound at each VertexAttribPointer call, so both are bound
  // before the layout is described. Flush refills this same buffer, which keeps the layout valid.
  gl_.BindVertexArray(vao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color)));
  gl_.EnableVertexAttribArray(3);
  gl_.VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, shape)));
  gl_.EnableVertexAttribArray(4);
  gl_.VertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, mode)));
  gl_.BindVertexArray(0);
  return Status::Ok();
}

// Ids count from 1, so id 3 arriving first grows the list to three and leaves slots 0 and 1 at
// zero. An id of 0 must not get here, as it has no slot.
void GlPainter::OnImageCreated(ImageId image, int width, int height,
                               std::span<const std::uint8_t> rgba) {
  if (textures_.size() < image.value)
    textures_.resize(image.value, 0);
  textures_[image.value - 1] = MakeTexture(gl_, GL_RGBA8, GL_RGBA, width, height, rgba.data());
}

// An id of 0 or one past the list gives the white texture, which leaves the vertex colour
// unchanged when multiplied with it.
GLuint GlPainter::TextureOf(ImageId image) const {
  if (image.value == 0 || image.value > textures_.size())
    return white_;
  return textures_[image.value - 1];
}

glm::vec2 GlPainter::ToCanvas(glm::vec2 point) const {
  return glm::vec2(transform() * glm::vec3(point, 1.0f));
}

// Looks at the last batch alone, since joining an earlier one would change what covers what.
// Shapes and plain fills pass 0 and fit any texture: a rectangle, then text, then a rectangle
// under one clip share a single batch, which takes the atlas texture when the text arrives. An
// image with another texture then opens a new batch.
void GlPainter::Begin(GLuint texture) {
  const PaintRect currentClip = clip();
  if (!batches_.empty()) {
    Batch& last = batches_.back();
    const bool clipMatches =
        last.clipped == hasClip() && (!hasClip() || SameClip(last.clip, currentClip));
    if (clipMatches && (texture == 0 || last.texture == texture || last.texture == 0)) {
      if (last.texture == 0)
        last.texture = texture;
      return;
    }
  }
  batches_.push_back({texture, currentClip, hasClip(), vertices_.size(), 0});
}

// Begin must have run for these vertices: `batches_` may not be empty, and a batch's vertices have
// to lie in one unbroken run.
void GlPainter::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  vertices_.insert(vertices_.end(), {a, b, c});
  batches_.back().count += 3;
}

// Emits one quad whose vertices carry their position relative to the centre, the half size and the
// corner radius, so the outline is left to the fragment shader and needs no extra geometry.
void GlPainter::Shape(const PaintRect& rect, float radius, const Color& color) {
  if (rect.width() <= 0.0f || rect.height() <= 0.0f)
    return;
  // The radius stops at half the shorter side: a 100 by 20 rectangle asked for 30 gets 10, which
  // makes its ends half circles.
  const float r = std::clamp(radius, 0.0f, std::min(rect.width(), rect.height()) * 0.5f);
  const std::uint32_t packed = PackColor(Color(glm::vec3(color), color.a * opacity()));
  if (Invisible(packed))
    return;
  const glm::vec2 half = rect.size() * 0.5f;
  // One pixel of margin outside the shape leaves room for its smoothed edge.
  const float scale = std::max(transformScale(), 1e-4f);
  // In local units, so that it comes out as one canvas pixel: at scale 2 the margin is 0.5. The
  // lower bound on the scale keeps the division finite when the transform shrinks everything to
  // nothing.
  const glm::vec2 margin(1.0f / scale);
  const glm::vec2 lo = -half - margin;
  const glm::vec2 hi = half + margin;
  const glm::vec2 centre = rect.center();
  const auto corner = [&](glm::vec2 local) {
    // The 2.0f is Mode::Shape and must change with that enum.
    return Vertex{ToCanvas(centre + local), {0, 0}, packed, {local, half}, {2.0f, r}};
  };
  Begin(0);
  const Vertex v0 = corner(lo);
  const Vertex v1 = corner({hi.x, lo.y});
  const Vertex v2 = corner(hi);
  const Vertex v3 = corner({lo.x, hi.y});
  Triangle(v0, v1, v2);
  Triangle(v0, v2, v3);
}

void GlPainter::FillRect(const PaintRect& rect, const Color& color) {
  Shape(rect, 0.0f, color);
}

void GlPainter::FillRoundedRect(const PaintRect& rect, float radius, const Color& color) {
  Shape(rect, radius, color);
}

// Draws the part of the image that FillPolygon leaves, as a fan of triangles around its first
// point; five points give three triangles. `polygon_` is a member so its storage is reused between
// calls.
void GlPainter::DrawImage(const ImageDraw& image) {
  const std::uint32_t packed = PackColor(Color(glm::vec3(image.tint), image.tint.a * opacity()));
  if (Invisible(packed))
    return;
  FillPolygon(image.fill, polygon_);
  if (polygon_.size() < 3)
    return;
  const bool textured = static_cast<bool>(image.image);
  const float mode = static_cast<float>(textured ? Mode::Texture : Mode::Plain);
  const auto vertex = [&](glm::vec2 unit) {
    // Polygon points are fractions of the rectangle: (0.5, 1) in one at (10, 20) sized 40 by 10
    // lands on (30, 30). The same fraction picks the texture coordinate, so a partial fill crops
    // the image instead of squeezing it.
    const glm::vec2 position = image.rect.min + unit * image.rect.size();
    const glm::vec2 uv = image.uv.min + unit * image.uv.size();
    return Vertex{ToCanvas(position), uv, packed, glm::vec4(0.0f), {mode, 0.0f}};
  };
  Begin(textured ? TextureOf(image.image) : 0);
  const Vertex pivot = vertex(polygon_[0]);
  for (std::size_t i = 1; i + 1 < polygon_.size(); ++i) {
    Triangle(pivot, vertex(polygon_[i]), vertex(polygon_[i + 1]));
  }
}

void GlPainter::DrawText(const PaintRect& rect, std::span<const TextSpan> spans,
                         const TextStyle& style) {
  layout().Layout(spans, style, rect);
  const std::vector<LaidGlyph>& glyphs = layout().glyphs();
  if (glyphs.empty())
    return;
  const float scale = transformScale();
  // Glyphs are rasterised at their size on the canvas, not in local units: size 16 at scale 1.5
  // asks the atlas for 24 pixels. The minimum of 1 covers tiny scales.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(style.size * scale)));
  const glm::mat3& m = transform();
  // Without rotation glyphs land on whole pixels at their own raster size: the crisp path.
  const bool upright = std::abs(m[0][1]) < 1e-6f && std::abs(m[1][0]) < 1e-6f;
  // Turns atlas pixels back into local units for the rotated path, where ToCanvas applies the
  // scale again.
  const float localPerPixel = scale > 0.0f ? 1.0f / scale : 1.0f;
  const float inverseSize = 1.0f / static_cast<float>(GlyphAtlas::kSize);
  Begin(atlasTexture_);
  for (const LaidGlyph& g : glyphs) {
    const GlyphAtlas::Entry& entry = atlas_.Get(*g.face, g.glyph, pixelSize);
    // Skips glyphs without a place in the atlas and those with no pixels to draw.
    if (!entry.placed || entry.width == 0)
      continue;
    const std::uint32_t packed = PackColor(Color(glm::vec3(g.color), g.color.a * opacity()));
    if (Invisible(packed))
      continue;
    const float u0 = static_cast<float>(entry.x) * inverseSize;
    const float u1 = static_cast<float>(entry.x + entry.width) * inverseSize;
    const float vTop = static_cast<float>(entry.y) * inverseSize;
    const float vBottom = static_cast<float>(entry.y + entry.height) * inverseSize;
    glm::vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left in canvas pixels
    if (upright) {
      // A pen at (10.4, 20.6) becomes (10, 21). With whole-pixel corners and the quad as large as
      // the bitmap, each texel covers exactly one pixel and linear filtering does not blur it.
      const glm::vec2 pen = glm::round(ToCanvas(g.pen));
      const float left = pen.x + static_cast<float>(entry.offsetX);
      // Canvas y grows upwards while the offset counts downwards: an offset of -12 and a height of
      // 15 put the top 12 above the pen and the bottom 3 below it.
      const float top = pen.y - static_cast<float>(entry.offsetY);
      const float right = left + static_cast<float>(entry.width);
      const float bottom = top - static_cast<float>(entry.height);
      corners[0] = {left, bottom};
      corners[1] = {right, bottom};
      corners[2] = {right, top};
      corners[3] = {left, top};
    } else {
      const float k = localPerPixel;
      const float left = g.pen.x + static_cast<float>(entry.offsetX) * k;
      const float top = g.pen.y - static_cast<float>(entry.offsetY) * k;
      const float right = left + static_cast<float>(entry.width) * k;
      const float bottom = top - static_cast<float>(entry.height) * k;
      corners[0] = ToCanvas({left, bottom});
      corners[1] = ToCanvas({right, bottom});
      corners[2] = ToCanvas({right, top});
      corners[3] = ToCanvas({left, top});
    }
    const glm::vec2 mode(static_cast<float>(Mode::Glyph), 0.0f);
    const Vertex v0{corners[0], {u0, vBottom}, packed, glm::vec4(0.0f), mode};
    const Vertex v1{corners[1], {u1, vBottom}, packed, glm::vec4(0.0f), mode};
    const Vertex v2{corners[2], {u1, vTop}, packed, glm::vec4(0.0f), mode};
    const Vertex v3{corners[3], {u0, vTop}, packed, glm::vec4(0.0f), mode};
    Triangle(v0, v1, v2);
    Triangle(v0, v2, v3);
  }
}

// The lists are emptied even when the canvas has no size and nothing is drawn. Changed atlas rows
// are then not marked as uploaded.
void GlPainter::Flush() {
  const glm::vec2 size = canvasSize();
  if (!vertices_.empty() && size.x > 0.0f && size.y > 0.0f) {
    if (atlas_.dirtyLast() > atlas_.dirtyFirst()) {
      const auto start = std::chrono::steady_clock::now();
      gl_.BindTexture(GL_TEXTURE_2D, atlasTexture_);
      gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
      // Sends full-width rows from the first changed one up to, not including, the last: 100 and
      // 140 send 40 rows, starting 100 rows into the pixels. This precedes the draws that sample
      // them.
      gl_.TexSubImage2D(GL_TEXTURE_2D, 0, 0, atlas_.dirtyFirst(), GlyphAtlas::kSize,
                        atlas_.dirtyLast() - atlas_.dirtyFirst(), GL_RED, GL_UNSIGNED_BYTE,
                        atlas_.pixels().data() +
                            static_cast<std::ptrdiff_t>(atlas_.dirtyFirst()) * GlyphAtlas::kSize);
      atlas_.MarkUploaded();
      atlasUploads_.count += 1;
      atlasUploads_.time += std::chrono::duration_cast<std::chrono::nanoseconds>(
          std::chrono::steady_clock::now() - start);
    }
    gl_.Viewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.Enable(GL_BLEND);
    // Alpha adds up as coverage instead of being multiplied by itself: 0.5 over 0.5 leaves 0.75.
    // That matters where the canvas is shown over another layer.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    gl_.Uniform2f(canvasSizeUniform_, size.x, size.y);
    gl_.Uniform1i(textureUniform_, 0);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                   vertices_.data(), GL_STREAM_DRAW);
    for (const Batch& batch : batches_) {
      if (batch.count == 0)
        continue;
      if (batch.clipped) {
        gl_.Enable(GL_SCISSOR_TEST);
        // Rounds outwards so partly covered pixels stay: a clip from 10.3 to 20.2 gives a scissor
        // at 10, 11 wide.
        const glm::vec2 lo = glm::floor(batch.clip.min);
        const glm::vec2 hi = glm::ceil(batch.clip.max);
        gl_.Scissor(static_cast<GLint>(lo.x), static_cast<GLint>(lo.y),
                    static_cast<GLsizei>(std::max(hi.x - lo.x, 0.0f)),
                    static_cast<GLsizei>(std::max(hi.y - lo.y, 0.0f)));
      } else {
        gl_.Disable(GL_SCISSOR_TEST);
      }
      gl_.BindTexture(GL_TEXTURE_2D, batch.texture != 0 ? batch.texture : white_);
      gl_.DrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first),
                     static_cast<GLsizei>(batch.count));
    }
    // The scissor also limits glClear, and the renderer's shadow pass clears before DrawFrame
    // turns the scissor off itself.
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.Disable(GL_BLEND);
    gl_.BindVertexArray(0);
  }
  vertices_.clear();
  batches_.clear();
  ResetState();
  // Comes after the draws and the clearing of `vertices_`, because queued glyph vertices hold
  // atlas coordinates that must stay true until they are drawn.
  atlas_.RecycleIfFull();
}

}  // namespace loftwing::engine
