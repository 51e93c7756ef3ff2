/*
 * Keeps a colour and depth framebuffer for a scene drawn at reduced size and stretches it over the
 * window. Initialise comes first, then in each frame that uses the target a successful Bind, the
 * scene's draws and Composite, which samples the colour texture Bind left. The GL calls, those of
 * the destructor included, need the owning context current.
 */
#include "engine/render/gl_scaled_target.h"

#include <string>

#include "engine/render/gl_shaders.h"

namespace loftwing::engine {
namespace {

// The default minifying filter expects mipmaps, and only level 0 is allocated. Clamping keeps
// linear filtering from blending in the opposite edge.
void SetSampling(const GlApi& gl, GLint filter) {
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GlScaledTarget::~GlScaledTarget() {
  Release();
  if (vao_ != 0)
    gl_.DeleteVertexArrays(1, &vao_);
}

void GlScaledTarget::Initialise() {
  program_.Define(gl_, "composite", shaders::kCompositeVertex, shaders::kCompositeFragment,
                  [this](GlProgram& p) { scene_ = p.Uniform("uScene"); });
  // Holds no attributes: the corners come from gl_VertexID, but a core profile still needs a
  // vertex array bound to draw.
  gl_.GenVertexArrays(1, &vao_);
}

void GlScaledTarget::Release() {
  // Bind creates the framebuffer right after both textures, so zero here means there is nothing to
  // delete.
  if (framebuffer_ == 0)
    return;
  gl_.DeleteFramebuffers(1, &framebuffer_);
  gl_.DeleteTextures(1, &color_);
  gl_.DeleteTextures(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  size_ = glm::ivec2(0);
}

Status GlScaledTarget::Bind(glm::ivec2 size) {
  if (framebuffer_ != 0 && size == size_) {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return Status::Ok();
  }
  Release();
  if (!program_.Ready())
    return Status::Fail("its composite program did not build");
  gl_.GenTextures(1, &color_);
  gl_.BindTexture(GL_TEXTURE_2D, color_);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  SetSampling(gl_, GL_LINEAR);
  gl_.GenTextures(1, &depth_);
  gl_.BindTexture(GL_TEXTURE_2D, depth_);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
  SetSampling(gl_, GL_NEAREST);
  gl_.BindTexture(GL_TEXTURE_2D, 0);
  gl_.GenFramebuffers(1, &framebuffer_);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  const GLenum status = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    // The framebuffer name is already set, so Release frees all three objects and the next Bind
    // starts afresh.
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    Release();
    return Status::Fail("the scene's target of " + std::to_string(size.x) + "x" +
                        std::to_string(size.y) + " is incomplete (status " +
                        std::to_string(status) + ")");
  }
  // Recorded only once complete, as the reuse test above relies on it.
  size_ = size;
  return Status::Ok();
}

void GlScaledTarget::Composite(glm::ivec2 drawable) {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl_.Viewport(0, 0, drawable.x, drawable.y);
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_BLEND);
  gl_.Disable(GL_CULL_FACE);
  program_.Use();
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, color_);
  gl_.Uniform1i(scene_, 0);
  gl_.BindVertexArray(vao_);
  // Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), so one triangle covers the viewport.
  gl_.DrawArrays(GL_TRIANGLES, 0, 3);
  gl_.BindVertexArray(0);
}

}  // namespace loftwing::engine
