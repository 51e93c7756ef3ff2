/*
 * Compiles and links a shader program from sources kept by Define, and caches its uniform
 * locations. Build does the work and then runs the caller's callback; Ready runs Build if it was
 * not yet tried and reports whether there is a program to draw with. Define must come before
 * either.
 */
#include "engine/render/gl_program.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace loftwing::engine {
namespace {

// The reported length counts the closing zero; at least one zeroed byte keeps the text terminated
// when there is no log.
std::string ShaderLog(const GlApi& gl, GLuint shader) {
  GLint length = 0;
  gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1));
  gl.GetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
  return text.data();
}

Result<GLuint> Compile(const GlApi& gl, GLenum stage, std::string_view source) {
  const GLuint shader = gl.CreateShader(stage);
  // The prelude goes first because GLSL wants #version ahead of other code. Length -1 means
  // zero-terminated; the view's length is passed outright.
  const char* parts[2] = {gl.shaderPrelude(), source.data()};
  const GLint lengths[2] = {-1, static_cast<GLint>(source.size())};
  gl.ShaderSource(shader, 2, parts, lengths);
  gl.CompileShader(shader);
  GLint ok = 0;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    std::string log = ShaderLog(gl, shader);
    gl.DeleteShader(shader);
    return Result<GLuint>::Fail(log);
  }
  return Result<GLuint>::Ok(shader);
}

}  // namespace

GlProgram::~GlProgram() {
  if (gl_ != nullptr && program_ != 0)
    gl_->DeleteProgram(program_);
}

void GlProgram::Define(const GlApi& gl, std::string_view name, const char* vertex,
                       const char* fragment, Linked linked) {
  gl_ = &gl;
  name_ = name;
  vertex_ = vertex;
  fragment_ = fragment;
  linked_ = std::move(linked);
}

Status GlProgram::Build() {
  // Set before compiling, so Ready does not repeat a failed build at every draw.
  tried_ = true;
  const GlApi& gl = *gl_;
  auto vs = Compile(gl, GL_VERTEX_SHADER, vertex_);
  if (!vs)
    return Status::Fail(name_ + " vertex shader: " + vs.error());
  auto fs = Compile(gl, GL_FRAGMENT_SHADER, fragment_);
  if (!fs) {
    gl.DeleteShader(vs.value());
    return Status::Fail(name_ + " fragment shader: " + fs.error());
  }
  program_ = gl.CreateProgram();
  gl.AttachShader(program_, vs.value());
  gl.AttachShader(program_, fs.value());
  gl.LinkProgram(program_);
  // Attached shaders are only marked here; GL frees them with the program.
  gl.DeleteShader(vs.value());
  gl.DeleteShader(fs.value());
  GLint ok = 0;
  gl.GetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == 0) {
    GLint length = 0;
    gl.GetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1));
    gl.GetProgramInfoLog(program_, static_cast<GLsizei>(text.size()), nullptr, text.data());
    gl.DeleteProgram(program_);
    program_ = 0;
    return Status::Fail(name_ + " link: " + text.data());
  }
  if (linked_)
    linked_(*this);
  return Status::Ok();
}

bool GlProgram::Ready() {
  if (!tried_) {
    if (Status s = Build(); !s)
      Log::Error("The " + name_ + " shader program is not drawn: " + s.error());
  }
  return program_ != 0;
}

GLint GlProgram::Uniform(const char* name) {
  const auto found = uniforms_.find(name);
  if (found != uniforms_.end())
    return found->second;
  // Needs a linked program, hence the callback after linking. A -1 is cached too.
  const GLint location = gl_->GetUniformLocation(program_, name);
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace loftwing::engine
