/*
 * Holds the GLSL sources of the mesh, effect and sky programs, each a vertex and fragment pair
 * joined by matching `out` and `in` names. SceneRenderer ties itself to this text in two ways:
 * attribute locations must match the pointers it sets, and uniforms are looked up by name. A
 * uniform renamed only here gets location -1, and OpenGL ignores writes to it without an error.
 */
#include "engine/render/gl/scene_shaders.h"

namespace engine::render::gl::shaders {

// Normals use the inverse transpose so they stay perpendicular under uneven scale: scaling x by 2
// turns (1, 1, 0) into (0.5, 1, 0). `vLocal` stays untransformed so that the dissolve pattern
// sticks to the mesh as it moves. A uv of 0.5 with tiling 2 and offset 0.25 becomes 1.25.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in vec4 iParams;
layout(location = 10) in vec4 iUvTransform;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
out vec3 vParams;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = transpose(inverse(mat3(model))) * aNormal;
  vLocal = aPosition;
  vUv = aUv * iUvTransform.xy + iUvTransform.zw;
  vColor = iColor;
  vEmission = iEmission.rgb;
  vParams = iParams.xyz;
  gl_Position = uViewProjection * world;
}
)";

// `vParams` holds gloss, dissolve and the unlit flag. Fragments whose noise lies below the
// dissolve amount are discarded. Gloss both narrows and strengthens the highlight: 0.2 gives
// exponent 25.6 and strength 0.12, 0.85 gives 82.8 and 0.51. Ambient light runs from full on
// upward faces to half on downward ones. Emission is added after lighting, so unlit surfaces glow
// too, and fog comes last to cover it.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
in vec3 vParams;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
float Hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float Noise(vec3 x) {
  vec3 i = floor(x);
  vec3 f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x),
                 mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                 mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}
void main() {
  float dissolve = vParams.y;
  if (dissolve > 0.0 && Noise(vLocal * 7.0) < dissolve) discard;
  vec4 base = texture(uTexture, vUv) * vColor;
  vec3 lit = base.rgb;
  if (vParams.z < 0.5) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toLight = -normalize(uLightDirection);
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float gloss = vParams.x;
    float highlight = pow(max(dot(n, normalize(toLight + toEye)), 0.0), mix(8.0, 96.0, gloss));
    // Light from the sky above and the ground below, so shadowed sides keep their shape.
    vec3 ambient = uAmbient * (0.75 + 0.25 * n.y);
    lit = base.rgb * (ambient + uLightColor * diffuse) + uLightColor * highlight * gloss * 0.6;
  }
  lit += vEmission;
  float distance = length(uCameraPosition - vWorld);
  float fog = 1.0 - exp(-pow(distance * uFogDensity, 2.0));
  fragColor = vec4(mix(lit, uFogColor, fog), base.a);
}
)";

// Positions arrive in world space, so there is no model matrix and they serve the fog distance
// directly.
const char* const kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vUv = aUv;
  vColor = aColor;
  vWorld = aPosition;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Mixing added light towards the fog colour would brighten the picture, so it is dimmed instead:
// 0.5 in fog of 0.3 leaves 0.35.
const char* const kEffectFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uAdditive;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTexture, vUv) * vColor;
  float distance = length(uCameraPosition - vWorld);
  float fog = 1.0 - exp(-pow(distance * uFogDensity, 2.0));
  // Added light fades out in fog; blended colour fades towards it.
  c.rgb = uAdditive > 0.5 ? c.rgb * (1.0 - fog) : mix(c.rgb, uFogColor, fog);
  fragColor = c;
}
)";

// Vertex ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
// screen without a vertex buffer.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float h = direction.y;
  vec3 c = h >= 0.0 ? mix(uHorizon, uTop, pow(h, 0.6)) : mix(uHorizon, uBottom, pow(-h, 0.4));
  fragColor = vec4(c, 1.0);
}
)";

}  // namespace engine::render::gl::shaders
