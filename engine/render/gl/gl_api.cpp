#include "engine/render/gl/gl_api.h"

namespace engine::render::gl {

#define SPELLPATH_GL_DEFINE(type, name) type name = nullptr;
SPELLPATH_GL_FUNCTIONS(SPELLPATH_GL_DEFINE)
#undef SPELLPATH_GL_DEFINE

namespace {
const char* currentPreamble = "#version 330 core\n";
}  // namespace

const char* ShaderPreamble() {
  return currentPreamble;
}

std::string LoadFunctions(ProcLoader load, ShadingLanguage language) {
  currentPreamble = language == ShadingLanguage::GlslEs300 ? "#version 300 es\n"
                                                             "precision highp float;\n"
                                                             "precision highp int;\n"
                                                             "precision highp sampler2D;\n"
                                                             "precision highp sampler2DShadow;\n"
                                                           : "#version 330 core\n";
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
