/*
 * Draws a frame's 3D view and then the 2D painter's output over it. DrawFrame settles the scene's
 * size and matrices, fills the shadow map, and draws sky, opaque meshes, transparent meshes and
 * strips in that order; FinishFrame flushes the painter. With a layer, the 3D passes run between
 * its Enter and Leave; without one, a reduced view is drawn into `scaled_` and composited to the
 * window. The passes share the matrices and shadow state that DrawFrame and DrawShadowMap leave in
 * members, so they cannot be called out of order.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/data/number_format.h"
#include "engine/render/gl_driver_clock.h"
#include "engine/render/gl_painter.h"
#include "engine/render/gl_scaled_target.h"
#include "engine/render/gl_shaders.h"

namespace loftwing::engine {
namespace {

// GPU copies of meshes not drawn for this many frames are freed.
constexpr std::uint64_t kMeshIdleFrames = 300;

glm::vec3 Rgb(const Color& c) {
  return glm::vec3(c);
}

// The camera's own transform rotates and then translates; its inverse takes world positions into
// the camera's space.
glm::mat4 ViewMatrix(const CameraView& view) {
  return glm::inverse(glm::translate(glm::mat4(1.0f), view.position) *
                      glm::mat4_cast(view.rotation));
}

// Left-handed, looking along +z, with depth from -1 to 1 as GL's clip space has it. The field of
// view is in degrees and vertical.
glm::mat4 ProjectionMatrix(const CameraView& view) {
  const float aspect = view.aspect();
  return glm::perspectiveLH_NO(glm::radians(view.fieldOfView), aspect, view.nearClip, view.farClip);
}

}  // namespace

GlRenderer::GlRenderer(DrawableSizeSource drawableSize, const Resources& resources,
                       std::unique_ptr<SceneLayer> layer)
    : drawableSize_(std::move(drawableSize)), resources_(resources), layer_(std::move(layer)) {}

// The constructor makes no GL calls, so everything that can fail is in Initialise, and a failure
// comes back as an error with the half-built renderer destroyed.
Result<std::unique_ptr<GlRenderer>> GlRenderer::Create(GlProcLoader loader, bool es,
                                                       DrawableSizeSource drawableSize,
                                                       const Resources& resources,
                                                       std::unique_ptr<SceneLayer> layer) {
  using Created = Result<std::unique_ptr<GlRenderer>>;
  auto renderer =
      std::make_unique<GlRenderer>(std::move(drawableSize), resources, std::move(layer));
  if (Status status = renderer->Initialise(loader, es); !status)
    return Created::Fail(status.error());
  return Created::Ok(std::move(renderer));
}

GlRenderer::~GlRenderer() {
  if (gl_.DeleteBuffers == nullptr)
    return;
  // The painter and the scaled target were made outside the layer, so they go before its Enter.
  painter_.reset();
  scaled_.reset();
  if (layer_)
    layer_->Enter(sceneSize_);
  for (auto& [id, mesh] : meshes_) {
    gl_.DeleteVertexArrays(1, &mesh.vao);
    gl_.DeleteBuffers(1, &mesh.vertexBuffer);
    gl_.DeleteBuffers(1, &mesh.indexBuffer);
  }
  gl_.DeleteFramebuffers(1, &shadowFramebuffer_);
  gl_.DeleteTextures(1, &shadowTexture_);
  gl_.DeleteVertexArrays(1, &emptyVao_);
  gl_.DeleteVertexArrays(1, &effectVao_);
  gl_.DeleteBuffers(1, &effectBuffer_);
  if (layer_)
    layer_->Leave();
}

Status GlRenderer::Initialise(GlProcLoader loader, bool es) {
  std::string missing;
  if (!gl_.Load(loader, es, missing))
    return Status::Fail("OpenGL entry point missing: " + missing);
  // The 3D view's programs, meshes and shadow map live in its layer's context, the painter's in
  // the window's own.
  if (layer_)
    layer_->Enter(sceneSize_);
  Status scene = InitialiseScene();
  if (layer_)
    layer_->Leave();
  // Checked only after Leave, so a failed scene setup does not leave the layer entered.
  if (!scene)
    return scene;
  painter_ = std::make_unique<GlPainter>(gl_, resources_);
  if (Status s = painter_->Initialise(); !s)
    return s;
  // The scaled target exists only without a layer; BeginScene and DrawFrame reach for it only in
  // that case.
  if (!layer_) {
    scaled_ = std::make_unique<GlScaledTarget>(gl_);
    scaled_->Initialise();
  }
  // Gives the painter a canvas size before the first DrawFrame sets one.
  painter_->SetCanvasSize(glm::vec2(drawableSize_()));
  return Status::Ok();
}

// Only the sky program is compiled here, and its failure fails the whole setup. The other three
// are defined and queued: if one fails later, Ready logs it and the passes that need it are left
// out.
Status GlRenderer::InitialiseScene() {
  // The sky is drawn from the first frame on (under the splash too); the others wait their turn.
  skyProgram_.Define(gl_, "sky", shaders::kSkyVertex, shaders::kSkyFragment, [this](GlProgram& p) {
    skyInverse_ = p.Uniform("uInverseViewProjection");
    skyCamera_ = p.Uniform("uCameraPosition");
    skyHorizon_ = p.Uniform("uHorizon");
    skyZenith_ = p.Uniform("uZenith");
  });
  if (Status s = skyProgram_.Build(); !s)
    return s;
  meshProgram_.Define(gl_, "mesh", shaders::kMeshVertex, shaders::kMeshFragment,
                      [this](GlProgram& m) {
                        // These fill the members of `mesh_` in their declared order, so a uniform
                        // added here needs its member at the same place; otherwise the later
                        // locations shift onto the wrong names.
                        mesh_ = {m.Uniform("uModel"),
                                 m.Uniform("uNormalMatrix"),
                                 m.Uniform("uViewProjection"),
                                 m.Uniform("uLightViewProjection"),
                                 m.Uniform("uShadowNormalOffset"),
                                 m.Uniform("uColor"),
                                 m.Uniform("uEmissive"),
                                 m.Uniform("uFlat"),
                                 m.Uniform("uLit"),
                                 m.Uniform("uDoubleSided"),
                                 m.Uniform("uReceiveShadows"),
                                 m.Uniform("uCameraPosition"),
                                 m.Uniform("uToSun"),
                                 m.Uniform("uSunColor"),
                                 m.Uniform("uAmbientSky"),
                                 m.Uniform("uAmbientGround"),
                                 m.Uniform("uShadows"),
                                 m.Uniform("uShadowStrength"),
                                 m.Uniform("uShadowTexel"),
                                 m.Uniform("uShadowMap"),
                                 m.Uniform("uFogColor"),
                                 m.Uniform("uFog")};
                      });
  shadowProgram_.Define(gl_, "shadow", shaders::kShadowVertex, shaders::kShadowFragment,
                        [this](GlProgram& p) {
                          shadowModel_ = p.Uniform("uModel");
                          shadowViewProjection_ = p.Uniform("uLightViewProjection");
                        });
  effectProgram_.Define(
      gl_, "effect", shaders::kEffectVertex, shaders::kEffectFragment, [this](GlProgram& p) {
        effect_ = {p.Uniform("uViewProjection"), p.Uniform("uCameraPosition"),
                   p.Uniform("uFogColor"), p.Uniform("uFog"), p.Uniform("uLines")};
      });
  deferred_.Defer(meshProgram_);
  deferred_.Defer(shadowProgram_);
  deferred_.Defer(effectProgram_);

  gl_.GenTextures(1, &shadowTexture_);
  // Leaves the shadow texture bound, which the parameter calls below depend on.
  SizeShadowMap(kShadowMapSize);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a sampler2DShadow lookup yields how far the given depth passes against the
  // stored one, 1 for nearer or equal and 0 for farther, instead of the depth itself.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  gl_.GenFramebuffers(1, &shadowFramebuffer_);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  const GLenum none = GL_NONE;
  // The framebuffer has depth only, so colour drawing and reading are switched off; desktop GL can
  // otherwise report it as incomplete.
  gl_.DrawBuffers(1, &none);
  gl_.ReadBuffer(GL_NONE);
  const GLenum complete = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (complete != GL_FRAMEBUFFER_COMPLETE)
    return Status::Fail("shadow framebuffer incomplete");

  // A core profile context draws only with a vertex array bound, even when no attributes are read,
  // as in DrawSky.
  gl_.GenVertexArrays(1, &emptyVao_);
  gl_.GenVertexArrays(1, &effectVao_);
  gl_.GenBuffers(1, &effectBuffer_);
  gl_.BindVertexArray(effectVao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, effectBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(EffectVertex, position)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(EffectVertex, uv)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(EffectVertex, color)));
  gl_.BindVertexArray(0);
  return Status::Ok();
}

Painter2D& GlRenderer::painter() {
  return *painter_;
}

// Swaps the entries of `gl_` in place. The painter and the programs refer to this same table, so
// their calls are timed as well.
void GlRenderer::InstrumentDriverTime() {
  GlDriverClock::Instrument(gl_);
}

// Returns the GPU copy of a mesh, making it at the first draw. Copies are keyed by the mesh's id
// and not compared with its data, so new vertices under an old id would not be sent. The last use
// is stamped before the early return, which keeps a mesh in use from being purged.
const GlRenderer::GpuMesh& GlRenderer::Upload(const Mesh& mesh) {
  GpuMesh& gpu = meshes_[mesh.id()];
  gpu.lastUsed = frameNumber_;
  if (gpu.vao != 0)
    return gpu;
  gl_.GenVertexArrays(1, &gpu.vao);
  gl_.GenBuffers(1, &gpu.vertexBuffer);
  gl_.GenBuffers(1, &gpu.indexBuffer);
  gl_.BindVertexArray(gpu.vao);
  gl_.BindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  gl_.BufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(MeshVertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
  // The index buffer binding is part of the vertex array's state, so it is made while that array
  // is bound and left in place until the array is unbound.
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
  gl_.BindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(mesh.indices().size());
  return gpu;
}

// DrawFrame calls this every 60 frames, so a copy can outlive the limit a little: last drawn in
// frame 100, it is 300 frames old at 400, which is not yet more than the limit, and goes at frame
// 420. Erasing returns the next entry, hence the loop without its own step.
void GlRenderer::PurgeUnusedMeshes() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (frameNumber_ - it->second.lastUsed > kMeshIdleFrames) {
      gl_.DeleteVertexArrays(1, &it->second.vao);
      gl_.DeleteBuffers(1, &it->second.vertexBuffer);
      gl_.DeleteBuffers(1, &it->second.indexBuffer);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

// Gives the same texture name new storage, so the framebuffer attachment and the sampling
// parameters stay. The old depths are lost until DrawShadowMap fills the map again.
void GlRenderer::SizeShadowMap(int size) {
  shadowMapSize_ = size;
  gl_.BindTexture(GL_TEXTURE_2D, shadowTexture_);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
}

float GlRenderer::NextScale() {
  const auto now = std::chrono::steady_clock::now();
  // The first frame has no predecessor, so it reports 0 seconds instead of the time since the
  // clock's epoch. Later ones report the time from one frame's start to the next.
  const float seconds = lastFrame_ == std::chrono::steady_clock::time_point{}
                            ? 0.0f
                            : std::chrono::duration<float>(now - lastFrame_).count();
  lastFrame_ = now;
  return scale_.Update(seconds);
}

// Must run before DrawShadowMap, which takes its viewport, texel snapping and normal offset from
// `shadowMapSize_`. Storage is replaced only when the side changes.
void GlRenderer::FitShadowMap(float scale) {
  // A reduced view takes a shadow map of a quarter the texels: drawing the full one costs a
  // software renderer as much as the whole view at full size.
  const int shadowSize = scale < 1.0f ? kShadowMapSize / 2 : kShadowMapSize;
  if (shadowSize != shadowMapSize_)
    SizeShadowMap(shadowSize);
}

// Binds the framebuffer for the 3D view and returns the size really used, which the caller must
// take in place of the one it asked for: if the reduced target cannot be bound, the view falls
// back to the full drawable.
glm::ivec2 GlRenderer::BeginScene(glm::ivec2 drawable, glm::ivec2 scene) {
  if (scene != drawable && !layer_) {
    if (Status bound = scaled_->Bind(scene); !bound) {
      Log::Error("The 3D view stays at full size: " + bound.error());
      scale_.Pin(RenderQuality::High);
      scene = drawable;
    }
  }
  // Compared with the last logged scale, so the line appears on a change and not in every frame.
  if (scale_.scale() != loggedScale_) {
    loggedScale_ = scale_.scale();
    Log::Info("Render scale " + FormatFixed(static_cast<double>(loggedScale_), 2) +
              ": the 3D view draws at " + std::to_string(scene.x) + "x" + std::to_string(scene.y) +
              " of " + std::to_string(drawable.x) + "x" + std::to_string(drawable.y));
  }
  // A reduced view without a layer keeps the scaled target bound. Otherwise framebuffer 0 is
  // bound, which also undoes the shadow pass's binding.
  if (scene == drawable || layer_)
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  return scene;
}

// The order of the steps matters: size first, then the layer's context, then the shadow map that
// the meshes sample, and only then the scene's own framebuffer, since the shadow pass binds
// another one.
void GlRenderer::DrawFrame(const RenderFrame& frame) {
  ++frameNumber_;
  const glm::ivec2 drawable = frame.drawableSize;
  painter_->SetCanvasSize(glm::vec2(drawable));
  const float scale = NextScale();
  // A drawable of 1000 by 500 at scale 0.75 gives 750 by 375. The minimum of 1 keeps a very small
  // window from rounding to an empty view.
  sceneSize_ = scale < 1.0f
                   ? glm::max(glm::ivec2(glm::round(glm::vec2(drawable) * scale)), glm::ivec2(1))
                   : drawable;
  if (layer_)
    layer_->Enter(sceneSize_);
  // The first frame builds nothing from the queue; a program it does draw with is built by its own
  // Ready.
  if (frameNumber_ > 1)
    deferred_.BuildNext();
  FitShadowMap(scale);
  const CameraView& view = frame.camera;
  viewProjection_ = ProjectionMatrix(view) * ViewMatrix(view);

  // Ready comes last, so a scene without a shadow-casting sun does not compile the shadow program
  // here. The result is kept for DrawMeshes, which tells its shader whether to sample the map.
  shadowsThisFrame_ = frame.sun.present && frame.sun.shadows && shadowProgram_.Ready();
  if (shadowsThisFrame_)
    DrawShadowMap(frame);

  const glm::ivec2 size = BeginScene(drawable, sceneSize_);
  // Taken from the size BeginScene returned, so it is 1 after a fallback. The lower bound avoids
  // dividing by zero for an empty drawable.
  const glm::vec2 toScene = glm::vec2(size) / glm::max(glm::vec2(drawable), glm::vec2(1.0f));
  gl_.Viewport(0, 0, size.x, size.y);
  // glClear obeys the scissor and the colour and depth masks, so these are opened first; the whole
  // target is then cleared, not just the camera's rectangle.
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl_.DepthMask(GL_TRUE);
  const Color clear = frame.settings.skyHorizon;
  gl_.ClearColor(clear.r, clear.g, clear.b, 1.0f);
  gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The camera's rectangle is in drawable pixels as x, y, width and height: at half scale, 1280 by
  // 720 becomes 640 by 360.
  const glm::vec4 rect = view.pixelRect * glm::vec4(toScene, toScene);
  gl_.Viewport(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y), static_cast<GLsizei>(rect.z),
               static_cast<GLsizei>(rect.w));

  DrawSky(frame);
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthFunc(GL_LESS);
  gl_.Enable(GL_CULL_FACE);
  gl_.CullFace(GL_BACK);
  // Clockwise triangles are front faces, the opposite of GL's default.
  gl_.FrontFace(GL_CW);
  gl_.Disable(GL_BLEND);
  DrawMeshes(frame, frame.opaque);
  gl_.Enable(GL_BLEND);
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent surfaces are still hidden by opaque ones in front but write no depth, so one does
  // not cut out another behind it. They blend in the list's order, which therefore has to be the
  // right one on arrival.
  gl_.DepthMask(GL_FALSE);
  DrawMeshes(frame, frame.transparent);
  // Strips show from both sides, whichever way their triangles wind.
  gl_.Disable(GL_CULL_FACE);
  DrawStrips(frame, frame.effects, false);
  DrawStrips(frame, frame.lines, true);
  gl_.Enable(GL_CULL_FACE);
  // Has to be back on, since a depth clear does nothing while the mask is off.
  gl_.DepthMask(GL_TRUE);
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_CULL_FACE);
  // Stays before Leave, because the mesh copies live in the layer's context.
  if (frameNumber_ % 60 == 0)
    PurgeUnusedMeshes();
  if (layer_) {
    layer_->Leave();
    // The window's canvas shows the layer through wherever the UI leaves it clear.
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_.Viewport(0, 0, drawable.x, drawable.y);
    gl_.ClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
  } else if (size != drawable) {
    scaled_->Composite(drawable);
  } else {
    // Undoes the camera's rectangle, so the viewport covers the whole window again.
    gl_.Viewport(0, 0, size.x, size.y);
  }
}

// Fits an orthographic light view around a sphere that encloses the camera's view out to the
// shadow distance, then draws the casters' depths into the map. A sphere keeps its size when the
// camera turns, so the world size of a texel does not change with it.
void GlRenderer::DrawShadowMap(const RenderFrame& frame) {
  const CameraView& view = frame.camera;
  const float reach = std::min(view.farClip, frame.settings.shadowDistance);
  const float aspect = view.aspect();
  // Half the view's height at distance 1: a field of view of 90 degrees gives 1, so at distance 10
  // the corners lie 10 above and below the axis.
  const float tanY = std::tan(glm::radians(view.fieldOfView) * 0.5f);
  const glm::vec3 forward = view.rotation * glm::vec3(0, 0, 1);
  const glm::vec3 right = view.rotation * glm::vec3(1, 0, 0);
  const glm::vec3 up = view.rotation * glm::vec3(0, 1, 0);
  glm::vec3 corners[8];
  int k = 0;
  for (const float d : {view.nearClip, reach}) {
    for (const float sx : {-1.0f, 1.0f}) {
      for (const float sy : {-1.0f, 1.0f}) {
        // Gives the four corners of the near plane, then the four at `reach`; the width follows
        // from the height times the aspect.
        corners[k++] =
            view.position + forward * d + right * (sx * d * tanY * aspect) + up * (sy * d * tanY);
      }
    }
  }
  glm::vec3 centre(0.0f);
  // The mean of the eight corners serves as the sphere's centre, and the farthest corner from it
  // sets the radius.
  for (const glm::vec3& c : corners)
    centre += c / 8.0f;
  float radius = 0.0f;
  for (const glm::vec3& c : corners)
    radius = std::max(radius, glm::length(c - centre));
  // Whole metres keep the shadow from shimmering as the view's lens changes.
  radius = std::ceil(radius);

  const glm::vec3 light = glm::normalize(frame.sun.direction);
  // A look-at matrix needs an up vector that is not parallel to the view direction; with a nearly
  // vertical sun, +y would be, so +z takes over.
  const glm::vec3 lightUp =
      std::abs(light.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  const float back = radius + 60.0f;  // casters behind the view's volume still cast into it
  // With a radius of 40 the light's eye sits 100 before the centre, and the depth range of 0 to
  // 140 ends exactly at the far side of the sphere.
  const glm::mat4 lightView = glm::lookAtLH(centre - light * back, centre, lightUp);
  glm::mat4 lightProjection =
      glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, back + radius);
  // Snap to whole shadow texels so moving the camera does not make the edges crawl.
  const glm::vec4 origin = lightProjection * lightView * glm::vec4(0, 0, 0, 1);
  const float half = static_cast<float>(shadowMapSize_) * 0.5f;
  // Uses the world origin as a fixed mark. Clip space is 2 wide, so half the map's side converts
  // to texels: on a map of 1000, an origin at texel 10.3 is moved by -0.3 / 500 to land on 10. The
  // shift is at most half a texel on each axis.
  const glm::vec2 texel = glm::vec2(origin) * half;
  const glm::vec2 offset = (glm::round(texel) - texel) / half;
  // Changing the translation column moves the whole picture evenly, as an orthographic projection
  // has no perspective divide to distort it.
  lightProjection[3][0] += offset.x;
  lightProjection[3][1] += offset.y;
  lightViewProjection_ = lightProjection * lightView;
  // One and a half texels in world units: a radius of 50 on a map of 1000 has texels of 0.1, so
  // the offset is 0.15. It grows by itself when the map is halved.
  shadowNormalOffset_ = 1.5f * (2.0f * radius / static_cast<float>(shadowMapSize_));

  gl_.BindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  gl_.Viewport(0, 0, shadowMapSize_, shadowMapSize_);
  gl_.DepthMask(GL_TRUE);
  gl_.Clear(GL_DEPTH_BUFFER_BIT);
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthFunc(GL_LESS);
  // Both sides of a caster go into the map, so open or single-sided meshes cast whichever way they
  // face the sun.
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the light, more on steep surfaces, so a lit surface does
  // not shadow itself through rounding.
  gl_.PolygonOffset(2.0f, 4.0f);
  shadowProgram_.Use();
  gl_.UniformMatrix4fv(shadowViewProjection_, 1, GL_FALSE, glm::value_ptr(lightViewProjection_));
  for (const MeshDraw& draw : frame.opaque) {
    // The visible flag is not tested: a mesh the camera does not see can still throw its shadow
    // into view. Transparent meshes cast none, as only the opaque list is walked.
    if (!draw.castShadows)
      continue;
    const GpuMesh& gpu = Upload(*draw.mesh);
    gl_.UniformMatrix4fv(shadowModel_, 1, GL_FALSE, glm::value_ptr(draw.model));
    gl_.BindVertexArray(gpu.vao);
    gl_.DrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  }
  gl_.Disable(GL_POLYGON_OFFSET_FILL);
  gl_.BindVertexArray(0);
}

// Covers the view with one triangle and no vertex buffer, so the vertex shader has only the vertex
// index to work from. The inverse matrix takes screen points back to world space for the gradient.
// Depth is neither tested nor written, so all that follows draws over the sky.
void GlRenderer::DrawSky(const RenderFrame& frame) {
  gl_.Disable(GL_DEPTH_TEST);
  gl_.DepthMask(GL_FALSE);
  gl_.Disable(GL_BLEND);
  skyProgram_.Use();
  const glm::mat4 inverse = glm::inverse(viewProjection_);
  gl_.UniformMatrix4fv(skyInverse_, 1, GL_FALSE, glm::value_ptr(inverse));
  gl_.Uniform3f(skyCamera_, frame.camera.position.x, frame.camera.position.y,
                frame.camera.position.z);
  const glm::vec3 horizon = Rgb(frame.settings.skyHorizon);
  const glm::vec3 zenith = Rgb(frame.settings.skyZenith);
  gl_.Uniform3f(skyHorizon_, horizon.r, horizon.g, horizon.b);
  gl_.Uniform3f(skyZenith_, zenith.r, zenith.g, zenith.b);
  gl_.BindVertexArray(emptyVao_);
  gl_.DrawArrays(GL_TRIANGLES, 0, 3);
  gl_.DepthMask(GL_TRUE);
}

// Sets what the whole list shares once, then what differs for each mesh. It expects culling to be
// on at entry and leaves it on. An empty list returns before Ready, so it does not cause the
// program to be built.
void GlRenderer::DrawMeshes(const RenderFrame& frame, const std::vector<MeshDraw>& draws) {
  if (draws.empty() || !meshProgram_.Ready())
    return;
  const RenderSettings& settings = frame.settings;
  meshProgram_.Use();
  gl_.UniformMatrix4fv(mesh_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  gl_.UniformMatrix4fv(mesh_.lightViewProjection, 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection_));
  gl_.Uniform1f(mesh_.shadowNormalOffset, shadowNormalOffset_);
  const glm::vec3& eye = frame.camera.position;
  gl_.Uniform3f(mesh_.cameraPosition, eye.x, eye.y, eye.z);
  // The sun's direction is the way its light travels; shading wants the way back to it. Without a
  // sun, straight up stands in, so a possibly zero vector is not normalised, and the sun's colour
  // is black.
  const glm::vec3 toSun =
      frame.sun.present ? -glm::normalize(frame.sun.direction) : glm::vec3(0, 1, 0);
  gl_.Uniform3f(mesh_.toSun, toSun.x, toSun.y, toSun.z);
  const glm::vec3 sun =
      frame.sun.present ? Rgb(frame.sun.color) * frame.sun.intensity : glm::vec3(0.0f);
  gl_.Uniform3f(mesh_.sunColor, sun.r, sun.g, sun.b);
  const glm::vec3 sky = Rgb(settings.ambientSky) * settings.ambientIntensity;
  const glm::vec3 ground = Rgb(settings.ambientGround) * settings.ambientIntensity;
  gl_.Uniform3f(mesh_.ambientSky, sky.r, sky.g, sky.b);
  gl_.Uniform3f(mesh_.ambientGround, ground.r, ground.g, ground.b);
  gl_.Uniform1i(mesh_.shadows, shadowsThisFrame_ ? 1 : 0);
  gl_.Uniform1f(mesh_.shadowStrength, frame.sun.shadowStrength);
  const float texel = 1.0f / static_cast<float>(shadowMapSize_);
  gl_.Uniform2f(mesh_.shadowTexel, texel, texel);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, shadowTexture_);
  gl_.Uniform1i(mesh_.shadowMap, 0);
  const glm::vec3 fog = Rgb(settings.fogColor);
  gl_.Uniform3f(mesh_.fogColor, fog.r, fog.g, fog.b);
  // The third component is the switch for fog, sent along with its start and end.
  gl_.Uniform3f(mesh_.fog, settings.fogStart, settings.fogEnd, settings.fog ? 1.0f : 0.0f);

  // Mirrors GL's culling state, so it is switched only where neighbouring materials differ.
  bool culling = true;
  for (const MeshDraw& draw : draws) {
    if (!draw.visible)
      continue;
    const Material& material = *draw.material;
    const GpuMesh& gpu = Upload(*draw.mesh);
    // The inverse transpose keeps normals at right angles to a surface scaled unevenly: stretching
    // x by 2 halves the normal's x. The model's upper 3 by 3 part leaves out translation, which
    // does not apply to directions.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.model)));
    gl_.UniformMatrix4fv(mesh_.model, 1, GL_FALSE, glm::value_ptr(draw.model));
    gl_.UniformMatrix3fv(mesh_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    gl_.Uniform4f(mesh_.color, material.color.r, material.color.g, material.color.b,
                  material.color.a);
    gl_.Uniform3f(mesh_.emissive, material.emissive.r, material.emissive.g, material.emissive.b);
    gl_.Uniform1i(mesh_.flat, material.flatShading ? 1 : 0);
    gl_.Uniform1i(mesh_.lit, material.lit ? 1 : 0);
    gl_.Uniform1i(mesh_.doubleSided, material.doubleSided ? 1 : 0);
    gl_.Uniform1i(mesh_.receiveShadows, draw.receiveShadows ? 1 : 0);
    // Equal means the state is wrong for this mesh: double-sided while culling is on, or
    // single-sided while it is off.
    if (material.doubleSided == culling) {
      culling = !material.doubleSided;
      if (culling) {
        gl_.Enable(GL_CULL_FACE);
      } else {
        gl_.Disable(GL_CULL_FACE);
      }
    }
    gl_.BindVertexArray(gpu.vao);
    gl_.DrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  }
  // The next call assumes culling is on, whatever the last material here needed.
  if (!culling)
    gl_.Enable(GL_CULL_FACE);
  gl_.BindVertexArray(0);
}

// Draws a plain list of triangles, three vertices each, for effects and lines alike; the flag
// tells the shader which. No model matrix is applied, so positions must already be in world space.
// Blending, depth and culling are left as DrawFrame set them.
void GlRenderer::DrawStrips(const RenderFrame& frame, const std::vector<EffectVertex>& vertices,
                            bool lines) {
  if (vertices.empty() || !effectProgram_.Ready())
    return;
  effectProgram_.Use();
  const EffectUniforms& uniforms = effect_;
  gl_.Uniform1i(uniforms.lines, lines ? 1 : 0);
  gl_.UniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  const glm::vec3& eye = frame.camera.position;
  gl_.Uniform3f(uniforms.cameraPosition, eye.x, eye.y, eye.z);
  const glm::vec3 fog = Rgb(frame.settings.fogColor);
  gl_.Uniform3f(uniforms.fogColor, fog.r, fog.g, fog.b);
  gl_.Uniform3f(uniforms.fog, frame.settings.fogStart, frame.settings.fogEnd,
                frame.settings.fog ? 1.0f : 0.0f);
  gl_.BindVertexArray(effectVao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, effectBuffer_);
  // Both calls of a frame fill this one buffer. BufferData replaces its store, so the draw issued
  // before still reads its own vertices.
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(EffectVertex)),
                 vertices.data(), GL_STREAM_DRAW);
  gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  gl_.BindVertexArray(0);
}

// Comes after DrawFrame, which clears the window and would wipe what was flushed earlier. The
// drawable's size is asked for anew, so a resize since DrawFrame reaches the canvas.
void GlRenderer::FinishFrame() {
  painter_->SetCanvasSize(glm::vec2(drawableSize_()));
  painter_->Flush();
}

// Returns the window's picture as RGBA with the top row first, and false for an empty drawable or
// when GL has flagged an error. In the first case `rgba` is left untouched.
bool GlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) {
  size = drawableSize_();
  if (size.x <= 0 || size.y <= 0)
    return false;
  const auto row = static_cast<std::size_t>(size.x) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(size.y));
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  rgba.resize(bottomUp.size());
  // GL hands over the bottom row first, so row y goes to size.y - 1 - y: with 100 rows, row 0
  // becomes row 99.
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(
        bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)), row,
        rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(size.y - 1 - y)));
  }
  // The window is opaque whatever alpha the blending left behind.
  for (std::size_t i = 3; i < rgba.size(); i += 4)
    rgba[i] = 255;
  return gl_.GetError() == GL_NO_ERROR;
}

}  // namespace loftwing::engine
