#include "engine/render/gl/scene_shaders.h"

namespace engine::render::gl::shaders {

namespace {

const std::string kLinear = R"(
vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
)";

// What every instanced mesh pass reads, and where a vertex of a copy lies in the world. A copy is
// turned and stretched (its matrix has no shear), so its normals are turned and divided by the
// stretch. A box's vertices are corners of the unit box, rounded out by the copy's rounding in
// metres, turned with the copy but not stretched with it.
const std::string kInstances = R"(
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
layout(location = 11) in vec4 iLook;
void Place(out vec3 world, out vec3 normal) {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  world = (model * vec4(aPosition, 1.0)).xyz;
  vec3 stretch = vec3(length(iModel0.xyz), length(iModel1.xyz), length(iModel2.xyz));
  mat3 turn = mat3(iModel0.xyz / stretch.x, iModel1.xyz / stretch.y, iModel2.xyz / stretch.z);
  if (iLook.x > 0.0) {
    world += iLook.x * (turn * (aNormal - 2.0 * aPosition));
    normal = turn * aNormal;
  } else {
    normal = turn * (aNormal / stretch);
  }
}
)";

const std::string kNoise = R"(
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
bool Dissolved(vec3 local, float amount) { return amount > 0.0 && Noise(local * 7.0) < amount; }
)";

const std::string kFog = R"(
uniform vec3 uFogColor;
uniform float uFogDensity;
float FogAt(vec3 world, vec3 eye) {
  float d = length(eye - world) * uFogDensity;
  return 1.0 - exp(-d * d);
}
)";

const std::string kOutputs = R"(
layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 fragGlow;
)";

}  // namespace

const std::string kMeshVertex = kLinear + kInstances + R"(
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
out vec4 vParams;
out vec3 vLook;
void main() {
  vec3 world;
  vec3 normal;
  Place(world, normal);
  vWorld = world;
  vNormal = normal;
  vLocal = aPosition;
  vUv = aUv * iUvTransform.xy + iUvTransform.zw;
  vColor = vec4(ToLinear(iColor.rgb), iColor.a);
  vEmission = ToLinear(iEmission.rgb);
  vParams = iParams;
  vLook = iLook.yzw;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const std::string kMeshFragment = kLinear + kNoise + kFog + kOutputs + R"(
in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
in vec4 vParams;  // gloss, dissolve, unlit, glow
in vec3 vLook;  // receives shadows, rim, outline
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowViewProjection;
uniform vec4 uShadow;  // on (0 or 1), strength, distance, normal offset in metres
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uRimColor;
uniform vec3 uCameraPosition;
// How much of the sun reaches the point: four filtered comparisons on a rotated grid, sixteen
// texels in all, for soft edges; fading out towards the shadow distance.
float SunShadow(vec3 world, vec3 n) {
  if (uShadow.x < 0.5) return 1.0;
  vec4 p = uShadowViewProjection * vec4(world + n * uShadow.w, 1.0);
  vec3 q = p.xyz / p.w * 0.5 + 0.5;
  if (any(lessThan(q, vec3(0.0))) || any(greaterThan(q, vec3(1.0)))) return 1.0;
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  float lit = texture(uShadowMap, vec3(q.xy + vec2(-0.5, -1.5) * texel, q.z));
  lit += texture(uShadowMap, vec3(q.xy + vec2(1.5, -0.5) * texel, q.z));
  lit += texture(uShadowMap, vec3(q.xy + vec2(0.5, 1.5) * texel, q.z));
  lit += texture(uShadowMap, vec3(q.xy + vec2(-1.5, 0.5) * texel, q.z));
  float fade = smoothstep(uShadow.z * 0.8, uShadow.z, length(world - uCameraPosition));
  return 1.0 - uShadow.y * (1.0 - lit * 0.25) * (1.0 - fade);
}
// Light in three bands with soft steps between them, over the smooth falloff.
float Bands(float x) {
  float b = x * 3.0;
  float step = floor(b);
  return mix(x, (step + smoothstep(0.3, 0.7, b - step)) / 3.0, 0.75);
}
void main() {
  if (Dissolved(vLocal, vParams.y)) discard;
  vec4 tex = texture(uTexture, vUv);
  vec4 base = vec4(ToLinear(tex.rgb) * vColor.rgb, tex.a * vColor.a);
  vec3 lit = base.rgb;
  if (vParams.z < 0.5) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toLight = -normalize(uLightDirection);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float shadow = vLook.x > 0.5 ? SunShadow(vWorld, n) : 1.0;
    float diffuse = Bands(max(dot(n, toLight), 0.0)) * shadow;
    float gloss = vParams.x;
    float highlight = pow(max(dot(n, normalize(toLight + toEye)), 0.0), mix(8.0, 96.0, gloss));
    highlight = smoothstep(0.4, 0.6, highlight) * gloss * 0.5 * shadow;
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    float rim = vLook.y * smoothstep(0.55, 0.85, edge) * (0.4 + 0.6 * shadow);
    lit = base.rgb * (ambient + uLightColor * diffuse) + uLightColor * highlight + uRimColor * rim;
  }
  lit += vEmission;
  float fog = FogAt(vWorld, uCameraPosition);
  fragColor = vec4(mix(lit, ToLinear(uFogColor), fog), base.a);
  fragGlow = vec4((vEmission + base.rgb * vParams.w * 0.5) * (1.0 - fog), base.a);
}
)";

const std::string kShadowVertex = kInstances + R"(
uniform mat4 uViewProjection;
out vec3 vLocal;
out float vDissolve;
void main() {
  vec3 world;
  vec3 normal;
  Place(world, normal);
  vLocal = aPosition;
  vDissolve = iParams.y;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const std::string kShadowFragment = kNoise + R"(
in vec3 vLocal;
in float vDissolve;
void main() {
  if (Dissolved(vLocal, vDissolve)) discard;
}
)";

const std::string kOutlineVertex = kLinear + kInstances + R"(
uniform mat4 uViewProjection;
uniform vec2 uViewport;
uniform float uOutlinePixels;
out vec3 vWorld;
out vec3 vLocal;
out vec3 vColor;
out float vDissolve;
void main() {
  vec3 world;
  vec3 normal;
  Place(world, normal);
  vec4 clip = uViewProjection * vec4(world, 1.0);
  vec2 across = (uViewProjection * vec4(normal, 0.0)).xy * uViewport;
  // As wide on screen near or far, a little thinner far away.
  float width = uOutlinePixels * iLook.w * clamp(6.0 / max(clip.w, 0.01), 0.45, 1.0);
  if (dot(across, across) > 1e-10) clip.xy += normalize(across) * width * 2.0 / uViewport * clip.w;
  gl_Position = clip;
  vWorld = world;
  vLocal = aPosition;
  vColor = ToLinear(iColor.rgb) * 0.14;
  vDissolve = iParams.y;
}
)";

const std::string kOutlineFragment = kLinear + kNoise + kFog + kOutputs + R"(
in vec3 vWorld;
in vec3 vLocal;
in vec3 vColor;
in float vDissolve;
uniform vec3 uCameraPosition;
void main() {
  if (Dissolved(vLocal, vDissolve)) discard;
  fragColor = vec4(mix(vColor, ToLinear(uFogColor), FogAt(vWorld, uCameraPosition)), 1.0);
  fragGlow = vec4(0.0, 0.0, 0.0, 1.0);
}
)";

const std::string kEffectVertex = kLinear + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vUv = aUv;
  vColor = vec4(ToLinear(aColor.rgb), aColor.a);
  vWorld = aPosition;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const std::string kEffectFragment = kLinear + kFog + kOutputs + R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform float uAdditive;
uniform float uGlow;
void main() {
  vec4 tex = texture(uTexture, vUv);
  vec4 c = vec4(ToLinear(tex.rgb), tex.a) * vColor;
  float fog = FogAt(vWorld, uCameraPosition);
  // Added light fades out in fog; blended colour fades towards the fog, and hides what glows
  // behind it as much as it hides the colour.
  if (uAdditive > 0.5) {
    c.rgb *= 1.0 - fog;
  } else {
    c.rgb = mix(c.rgb, ToLinear(uFogColor), fog);
  }
  fragColor = c;
  fragGlow = vec4(c.rgb * uGlow * 0.6 * (1.0 - fog), c.a);
}
)";

const std::string kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const std::string kSkyFragment = kLinear + kOutputs + R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float h = direction.y;
  vec3 c = h >= 0.0 ? mix(uHorizon, uTop, pow(h, 0.6)) : mix(uHorizon, uBottom, pow(-h, 0.4));
  fragColor = vec4(ToLinear(c), 1.0);
  fragGlow = vec4(0.0);
}
)";

const std::string kScreenVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Halving: the centre and four diagonal neighbours, each read between four texels.
const std::string kBloomDownFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
  vec3 c = texture(uSource, vUv).rgb * 4.0;
  c += texture(uSource, vUv + vec2(-1.0, -1.0) * uTexel).rgb;
  c += texture(uSource, vUv + vec2(1.0, -1.0) * uTexel).rgb;
  c += texture(uSource, vUv + vec2(-1.0, 1.0) * uTexel).rgb;
  c += texture(uSource, vUv + vec2(1.0, 1.0) * uTexel).rgb;
  fragColor = vec4(c / 8.0, 1.0);
}
)";

// Doubling: a tent over the smaller level's three by three texels, added to the larger one.
const std::string kBloomUpFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
  vec3 c = texture(uSource, vUv).rgb * 4.0;
  c += (texture(uSource, vUv + vec2(-1.0, 0.0) * uTexel).rgb +
        texture(uSource, vUv + vec2(1.0, 0.0) * uTexel).rgb +
        texture(uSource, vUv + vec2(0.0, -1.0) * uTexel).rgb +
        texture(uSource, vUv + vec2(0.0, 1.0) * uTexel).rgb) * 2.0;
  c += texture(uSource, vUv + vec2(-1.0, -1.0) * uTexel).rgb +
       texture(uSource, vUv + vec2(1.0, -1.0) * uTexel).rgb +
       texture(uSource, vUv + vec2(-1.0, 1.0) * uTexel).rgb +
       texture(uSource, vUv + vec2(1.0, 1.0) * uTexel).rgb;
  fragColor = vec4(c / 16.0, 1.0);
}
)";

// Linear light to the screen: bloom added, then a curve that keeps colours as authored up to
// three quarters of white and rolls brighter light off softly towards white, then sRGB's gamma.
const std::string kCompositeFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uBloomStrength;
out vec4 fragColor;
vec3 ToneMap(vec3 x) {
  const float knee = 0.75;
  vec3 over = max(x - knee, 0.0);
  return min(x, vec3(knee)) + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee)));
}
void main() {
  vec3 c = texture(uScene, vUv).rgb + texture(uBloom, vUv).rgb * uBloomStrength;
  fragColor = vec4(pow(ToneMap(c), vec3(1.0 / 2.2)), 1.0);
}
)";

}  // namespace engine::render::gl::shaders
