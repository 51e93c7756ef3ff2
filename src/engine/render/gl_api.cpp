/*
 * Resolves the GL entry points by name through the caller's loader, stopping at the first null one
 * and naming it in `missing`, and supplies the text put before each shader. Load must run first:
 * it sets `es`, which decides the prelude's version line.
 */
#include "engine/render/gl_api.h"

namespace loftwing::engine {

bool GlApi::Load(GlProcLoader loader, bool isEs, std::string& missing) {
  es = isEs;
// `type` is a cast's type and cannot be parenthesised.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define LOFTWING_GL_LOAD(type, name)                 \
  name = reinterpret_cast<type>(loader("gl" #name)); \
  if (name == nullptr) {                             \
    missing = "gl" #name;                            \
    return false;                                    \
  }
  // NOLINTEND(bugprone-macro-parentheses)
  LOFTWING_GL_FUNCTIONS(LOFTWING_GL_LOAD)
#undef LOFTWING_GL_LOAD
  return true;
}

const char* GlApi::shaderPrelude() const {
  return es ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
            : "#version 330 core\nprecision highp float;\nprecision highp sampler2DShadow;\n";
}

}  // namespace loftwing::engine
