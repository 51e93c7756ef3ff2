#pragma once
// A linked shader program with its uniform locations looked up once by name. It is defined with
// its sources first and built when asked: at once, from the deferred queue, or at its first draw.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/result.h"
#include "engine/render/gl_api.h"

namespace loftwing::engine {

class GlProgram {
 public:
  // Called once the program is linked, to look up its uniforms.
  using Linked = std::function<void(GlProgram&)>;

  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Keeps the sources (string literals, which outlive every program) for Build or Ready.
  void Define(const GlApi& gl, std::string_view name, const char* vertex, const char* fragment,
              Linked linked = {});
  // Compiles both stages after the context's prelude and links them, once; the error names the
  // stage and the driver's log.
  Status Build();
  // Builds the program if that was not yet tried: whether it can draw. A build that fails is
  // logged once, and the draws that need it are skipped.
  bool Ready();
  // Whether Build has run, well or not.
  bool tried() const { return tried_; }
  void Use() const { gl_->UseProgram(program_); }
  // -1 for a uniform the compiler dropped (setting it is then harmless). Look up once, not per
  // draw.
  GLint Uniform(const char* name);

 private:
  const GlApi* gl_ = nullptr;
  std::string name_;
  const char* vertex_ = nullptr;
  const char* fragment_ = nullptr;
  Linked linked_;
  bool tried_ = false;
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace loftwing::engine
