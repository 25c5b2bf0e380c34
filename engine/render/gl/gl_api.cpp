#include "engine/render/gl/gl_api.h"

namespace engine::render::gl {

#define SPELLPATH_GL_DEFINE(type, name) type name = nullptr;
SPELLPATH_GL_FUNCTIONS(SPELLPATH_GL_DEFINE)
#undef SPELLPATH_GL_DEFINE

std::string LoadFunctions(ProcLoader load) {
  std::string missing;
  // The loader hands back untyped addresses; each is the function its name says.
#define SPELLPATH_GL_LOAD(type, name)         \
  name = reinterpret_cast<type>(load(#name)); \
  if (name == nullptr) missing += (missing.empty() ? "" : ", ") + std::string(#name);
  SPELLPATH_GL_FUNCTIONS(SPELLPATH_GL_LOAD)
#undef SPELLPATH_GL_LOAD
  return missing;
}

}  // namespace engine::render::gl
