#pragma once
// A linked shader program with its uniform locations looked up once by name.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/result.h"
#include "engine/render/gl_api.h"

namespace loftwing::engine {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles both stages after the context's prelude; the error names the stage and the log.
  Status Build(const GlApi& gl, std::string_view name, std::string_view vertex,
               std::string_view fragment);
  void Use() const { gl_->UseProgram(program_); }
  // -1 for a uniform the compiler dropped (setting it is then harmless). Look up once, not per
  // draw.
  GLint Uniform(const char* name);

 private:
  const GlApi* gl_ = nullptr;
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace loftwing::engine
