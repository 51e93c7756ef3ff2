#pragma once
// The forward OpenGL renderer (3.3 core or ES 3.0): a sun shadow map, the sky gradient, lit
// meshes with fog, transparent meshes far to near, then particles and trails, lines, then the 2D
// painter. The 3D part draws at the render scale (see RenderScaleController): below full size it
// goes into an offscreen target stretched over the drawable, and the painter draws at full size.
// Where the platform gives the view a layer of its own (the browser's page), the view draws there
// at its own size and the platform's compositor stretches it under the painter's canvas.
// The engine's world is left-handed (x right, y up, z forward); this is the one place it meets
// OpenGL: view and projection are built with left-handed matrices straight into OpenGL's clip
// space, and front faces are the ones that wind clockwise on screen.

#include <chrono>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/result.h"
#include "engine/render/gl_api.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_program_queue.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_layer.h"

namespace loftwing::engine {

class GlPainter;
class GlScaledTarget;
class Resources;

class GlRenderer final : public Renderer {
 public:
  static constexpr int kShadowMapSize = 2048;

  using DrawableSizeSource = std::function<glm::ivec2()>;
  // Needs the context current on this thread; fails with the reason (missing entry point, shader).
  // With a layer, the 3D view draws in the layer's context and the painter in the current one.
  static Result<std::unique_ptr<GlRenderer>> Create(GlProcLoader loader, bool es,
                                                    DrawableSizeSource drawableSize,
                                                    const Resources& resources,
                                                    std::unique_ptr<SceneLayer> layer = nullptr);
  ~GlRenderer() override;

  glm::ivec2 drawableSize() const override { return drawableSize_(); }
  void DrawFrame(const RenderFrame& frame) override;
  Painter2D& painter() override;
  void FinishFrame() override;
  bool ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) override;
  void SetRenderQuality(RenderQuality quality) override { scale_.SetQuality(quality); }
  float renderScale() const override { return scale_.scale(); }
  // Holds the quality for the whole run whatever the player chooses: scripted runs draw the same
  // pixels on a busy machine as on an idle one.
  void PinRenderQuality(RenderQuality quality) { scale_.Pin(quality); }
  // Benchmarks: sum the time spent inside the driver from now on (see GlDriverClock).
  void InstrumentDriverTime();
  // Shader programs not built yet: they are built one a frame from the second frame on, or at
  // their first draw if that comes sooner.
  int programsPending() const { return deferred_.pending(); }

  // Private to Create; public for make_unique.
  GlRenderer(DrawableSizeSource drawableSize, const Resources& resources,
             std::unique_ptr<SceneLayer> layer);

 private:
  struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    std::uint64_t lastUsed = 0;
  };
  struct MeshUniforms {
    GLint model, normalMatrix, viewProjection, lightViewProjection, shadowNormalOffset;
    GLint color, emissive, flat, lit, doubleSided, receiveShadows;
    GLint cameraPosition, toSun, sunColor, ambientSky, ambientGround;
    GLint shadows, shadowStrength, shadowTexel, shadowMap, fogColor, fog;
  };

  struct EffectUniforms {
    GLint viewProjection = -1, cameraPosition = -1, fogColor = -1, fog = -1, lines = -1;
  };

  Status Initialise(GlProcLoader loader, bool es);
  // The 3D view's programs, shadow map and vertex arrays, in the current context.
  Status InitialiseScene();
  const GpuMesh& Upload(const Mesh& mesh);
  void PurgeUnusedMeshes();
  void SizeShadowMap(int size);
  // Measures the frame just shown and gives this frame's render scale.
  float NextScale();
  void FitShadowMap(float scale);
  // Binds where the scene of `scene` pixels draws (the layer, the offscreen target when smaller
  // than the drawable, else the window) and gives the size it got.
  glm::ivec2 BeginScene(glm::ivec2 drawable, glm::ivec2 scene);
  void DrawShadowMap(const RenderFrame& frame);
  void DrawSky(const RenderFrame& frame);
  void DrawMeshes(const RenderFrame& frame, const std::vector<MeshDraw>& draws);
  // Particles, trails and lines: camera-facing triangles, blended, without depth writes.
  void DrawStrips(const RenderFrame& frame, const std::vector<EffectVertex>& vertices, bool lines);

  DrawableSizeSource drawableSize_;
  const Resources& resources_;
  std::unique_ptr<SceneLayer> layer_;
  glm::ivec2 sceneSize_{1};
  GlApi gl_;
  GlProgram meshProgram_;
  GlProgram shadowProgram_;
  GlProgram skyProgram_;
  GlProgram effectProgram_;
  GlProgramQueue deferred_;
  MeshUniforms mesh_{};
  GLint shadowModel_ = -1;
  GLint shadowViewProjection_ = -1;
  GLint skyInverse_ = -1, skyCamera_ = -1, skyHorizon_ = -1, skyZenith_ = -1;
  EffectUniforms effect_;
  GLuint shadowTexture_ = 0;
  GLuint shadowFramebuffer_ = 0;
  GLuint emptyVao_ = 0;
  GLuint effectVao_ = 0;
  GLuint effectBuffer_ = 0;
  std::unordered_map<std::uint64_t, GpuMesh> meshes_;
  std::uint64_t frameNumber_ = 0;
  glm::mat4 viewProjection_{1.0f};
  glm::mat4 lightViewProjection_{1.0f};
  float shadowNormalOffset_ = 0.0f;
  bool shadowsThisFrame_ = false;
  std::unique_ptr<GlPainter> painter_;
  RenderScaleController scale_;
  std::unique_ptr<GlScaledTarget> scaled_;
  std::chrono::steady_clock::time_point lastFrame_{};
  float loggedScale_ = 1.0f;
  int shadowMapSize_ = kShadowMapSize;
};

}  // namespace loftwing::engine
