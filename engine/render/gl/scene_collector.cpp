#include "engine/render/gl/scene_collector.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/drawable_values.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/model_pose.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_renderer.h"

namespace engine::render::gl {

namespace {

constexpr Color kSkyTop{0.36f, 0.56f, 0.86f, 1.0f};
constexpr Color kSkyHorizon{0.78f, 0.86f, 0.95f, 1.0f};
constexpr Color kSkyBottom{0.46f, 0.44f, 0.42f, 1.0f};
// World units per sprite pixel.
constexpr float kSpritePixelsPerUnit = 100.0f;
constexpr float kSpriteGlow = 0.35f;
constexpr float kDefaultFogDensity = 0.006f;
// How round a box's edges are, in metres, and at most of its thinnest side.
constexpr float kBoxRounding = 0.035f;
constexpr float kBoxRoundingShare = 0.2f;

Vector4 ToVector(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}

Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Vector3 Scales(const Matrix4& m) {
  return {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))};
}

float MaxScale(const Matrix4& m) {
  const Vector3 s = Scales(m);
  return std::max({s.x, s.y, s.z});
}

// Effects have no opaque form: everything but Additive is drawn as Transparent.
BlendMode EffectBlend(const Surface& s) {
  return s.blend == BlendMode::Additive ? BlendMode::Additive : BlendMode::Transparent;
}

}  // namespace

bool SceneCollector::Frustum::Holds(const Vector3& centre, float radius) const {
  for (const Vector4& p : planes) {
    // The sphere is rejected only when it lies wholly behind one plane: at distance -2 a radius of
    // 1.5 is out and a radius of 2 stays. Spheres near a corner of the volume may pass though they
    // are outside, which costs a draw but loses nothing visible.
    if (glm::dot(Vector3(p), centre) + p.w < -radius) return false;
  }
  return true;
}

SceneCollector::SceneCollector(assets::AssetDatabase& assets) : assets_(&assets) {}

void SceneCollector::Collect(World& world, DrawList& out) {
  // Clearing comes before the camera test so that, with no main camera, draws from an earlier call
  // don't linger. Finish is skipped in that case.
  out.Clear();
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  out.hasCamera = true;
  SetUpView(*camera, out);
  for (const auto& scene : world.Scenes()) {
    for (const GameObject* root : scene->RootObjects()) {
      // Visit tests only children for activity, so the root has to be tested here.
      if (root->ActiveInHierarchy()) Visit(*root, out);
    }
  }
  out.Finish();
}

void SceneCollector::SetUpView(const Camera& camera, DrawList& out) {
  ViewSetup& v = out.view;
  const CameraPose pose = camera.ViewPose();
  v.view = camera.ViewMatrix();
  v.projection = camera.ProjectionMatrix();
  v.cameraPosition = pose.position;
  v.farPlane = camera.FarClipPlane();
  cameraPosition_ = pose.position;
  cameraForward_ = pose.rotation * Axis::Forward;
  cameraRight_ = pose.rotation * Axis::Right;
  cameraUp_ = pose.rotation * Axis::Up;

  // Planes of the view volume from the rows of the projection (Gribb and Hartmann).
  const Matrix4 m = glm::transpose(v.projection * v.view);
  const Vector4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1],
                             m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (int i = 0; i < 6; ++i)
    frustum_.planes[i] = planes[i] / glm::length(Vector3(planes[i]));

  pixelsPerRadian_ = static_cast<float>(camera.PixelHeight()) * 0.5f /
                     std::tan(glm::radians(pose.fieldOfView) * 0.5f);
  cameraObject_ = &camera.GetGameObject();
  v.ambient = RenderSettings::AmbientLight();
  v.clearWithSky = camera.ClearFlags() == CameraClearFlags::Skybox;
  v.background = camera.BackgroundColor();
  v.skyTop = kSkyTop;
  v.skyHorizon = kSkyHorizon;
  v.skyBottom = kSkyBottom;
  v.fogDensity = kDefaultFogDensity;
  const Material* sky = RenderSettings::Skybox();
  if (sky != nullptr) {
    Report(*sky);
    const Color main = DrawnMainColor(*sky);
    v.skyTop = DrawnColor(*sky, "_SkyColor", main);
    v.skyHorizon = DrawnColor(*sky, "_HorizonColor", main);
    v.skyBottom = DrawnColor(*sky, "_GroundColor", main);
    v.fogDensity = DrawnFloat(*sky, "_FogDensity", kDefaultFogDensity);
  }
  // Far things fade into the sky behind them.
  v.fogColor = v.clearWithSky ? v.skyHorizon : v.background;
  if (sky != nullptr) v.fogColor = DrawnColor(*sky, "_FogColor", v.fogColor);
  SetUpSun(sky, out);
  SetUpShadow(camera, out);
}

void SceneCollector::SetUpSun(const Material* sky, DrawList& out) {
  ViewSetup& v = out.view;
  v.shadow = {};
  v.shadow.enabled = true;
  v.shadow.strength = Light::kDefaultShadowStrength;
  v.shadow.distance = Light::kDefaultShadowDistance;
  if (const Light* sun = Light::Main()) {
    Report(*sun);
    const SunValues values = DrawnSun(*sun);
    v.lightDirection = sun->GetTransform().Forward();
    v.lightColor = values.color;
    v.lightIntensity = values.intensity;
    v.shadow.enabled = sun->Shadows() != LightShadows::None;
    v.shadow.strength = values.shadowStrength;
    v.shadow.distance = values.shadowDistance;
    return;
  }
  // The level's sky brings its own sun.
  if (sky != nullptr && sky->HasProperty("_SunAngles")) {
    v.lightDirection = Euler(Vector3(sky->GetVector("_SunAngles"))) * Axis::Forward;
    v.lightColor = DrawnColor(*sky, "_SunColor", Colors::White);
    v.lightIntensity = DrawnFloat(*sky, "_SunIntensity", 1.0f);
    v.shadow.strength = DrawnFloat(*sky, "_ShadowStrength", v.shadow.strength);
    return;
  }
  const Vector3 ahead(cameraForward_.x, 0.0f, cameraForward_.z);
  v.lightDirection =
      glm::normalize(Vector3(0.35f, -1.0f, 0.0f) +
                     (glm::length(ahead) > 1e-4f ? glm::normalize(ahead) * 0.6f : Vector3(0.0f)));
  v.lightColor = {1.0f, 0.97f, 0.92f, 1.0f};
  v.lightIntensity = 1.0f;
}

void SceneCollector::SetUpShadow(const Camera& camera, DrawList& out) {
  ShadowSetup& shadow = out.view.shadow;
  shadow_.reset();
  if (!shadow.enabled || !(shadow.distance > 0.0f) || shadow.strength <= 0.0f) {
    shadow.enabled = false;
    return;
  }
  const CameraPose pose = camera.ViewPose();
  shadow.distance = std::min(shadow.distance, camera.FarClipPlane());
  shadow_ = FitShadowMap(
      {pose.position, pose.rotation, pose.fieldOfView, camera.Aspect(), camera.NearClipPlane()},
      glm::normalize(out.view.lightDirection), shadow.distance, kShadowMapSize);
  shadow.viewProjection = shadow_->viewProjection;
  shadow.texelSize = shadow_->texelSize;
}

void SceneCollector::Visit(const GameObject& root, DrawList& out) {
  stack_.clear();
  stack_.emplace_back(&root.GetTransform(), &root == cameraObject_);
  while (!stack_.empty()) {
    const auto [t, carried] = stack_.back();
    stack_.pop_back();
    const GameObject& object = t->GetGameObject();
    for (const auto& component : object.Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      Component* c = component.get();
      if (auto* line = dynamic_cast<const LineRenderer*>(c)) {
        AddLine(*line, out);
      } else if (auto* trail = dynamic_cast<const TrailRenderer*>(c)) {
        AddTrail(*trail, out);
      } else if (auto* renderer = dynamic_cast<const Renderer*>(c)) {
        AddMesh(*renderer, carried, out);
      } else if (auto* particles = dynamic_cast<const ParticleSystem*>(c)) {
        AddParticles(*particles, out);
      } else if (auto* sprite = dynamic_cast<const ui::SpriteRenderer*>(c)) {
        AddSprite(*sprite, out);
      }
    }
    for (const Transform* child : t->Children()) {
      const GameObject& next = child->GetGameObject();
      if (next.ActiveInHierarchy()) stack_.emplace_back(child, carried || &next == cameraObject_);
    }
  }
}

const SceneCollector::Resolved& SceneCollector::Resolve(const std::string& mesh,
                                                        const GameObject& where) {
  auto found = resolved_.find(mesh);
  if (found != resolved_.end()) return found->second;
  Resolved r;
  r.primitive = PrimitiveNamed(mesh);
  if (!r.primitive) {
    const std::string path = ModelPathOf(mesh);
    assets::LoadReport report;
    r.model = mesh.empty() ? nullptr : assets_->Load<Model>(path, report);
    if (r.model == nullptr) {
      Log::Warning("Renderer:: The mesh \"" + mesh + "\" of \"" + where.Path() +
                   "\" is neither a primitive nor a model (" + path + "); it is drawn as a box.\n" +
                   report.ToString());
      r.primitive = Primitive::Box;
    }
  }
  return resolved_.emplace(mesh, r).first->second;
}

void SceneCollector::AddInstance(const Shape& shape, const Matrix4& model, const Surface& surface,
                                 const Renderer& renderer, bool character, DrawList& out) {
  if (surface.dissolve >= 1.0f || surface.color.a <= 0.0f) return;
  const Vector3 centre(model[3]);
  const Vector3 scales = Scales(model);
  const float radius = shape.radius * std::max({scales.x, scales.y, scales.z});
  const bool visible = frustum_.Holds(centre, radius);
  const bool opaque = surface.blend == BlendMode::Opaque;
  const bool casts = opaque && shadow_ && renderer.ShadowCasting() == ShadowCastingMode::On &&
                     shadow_->Holds(centre, radius);
  if (!visible && !casts) return;
  MeshDraw d;
  d.texture = surface.texture;
  d.blend = surface.blend;
  d.depth = DepthOf(centre);
  const float pixels = radius * pixelsPerRadian_ / std::max(d.depth, 0.05f);
  const int detail = visible ? DetailFor(pixels) : 0;
  d.mesh = shape.primitive ? MeshIndex(*shape.primitive, detail) : kMeshCount + shape.own;
  d.instance.model = model;
  d.instance.color = ToVector(surface.color);
  d.instance.emission = ToVector(surface.emission);
  d.instance.params = {surface.gloss, surface.dissolve, surface.unlit ? 1.0f : 0.0f, surface.glow};
  d.instance.uvTransform = surface.uvTransform;
  const float outline = surface.unlit ? 0.0f : surface.outline.value_or(character ? 1.0f : 0.0f);
  d.instance.look = {
      shape.primitive == Primitive::Box
          ? std::min(kBoxRounding, kBoxRoundingShare * std::min({scales.x, scales.y, scales.z}))
          : 0.0f,
      renderer.ReceiveShadows() ? 1.0f : 0.0f, surface.rim.value_or(character ? 1.0f : 0.0f),
      outline};
  if (visible) {
    (opaque ? out.opaque : out.transparent).push_back(d);
    if (opaque && outline > 0.0f) out.outlined.push_back(d);
  }
  if (casts) {
    // The shadow map's texels are a few centimetres wide: the coarsest shape casts the same.
    if (shape.primitive) d.mesh = MeshIndex(*shape.primitive, 0);
    out.casters.push_back(d);
  }
}

void SceneCollector::AddMesh(const Renderer& renderer, bool carried, DrawList& out) {
  const MaterialPropertyBlock* block =
      renderer.HasPropertyBlock() ? &renderer.PropertyBlock() : nullptr;
  const Transform& own = renderer.GetTransform();
  const bool character = carried || renderer.IsSkinned();
  if (const auto& mesh = renderer.OwnMesh()) {
    float radius = 0.0f;
    for (const MeshVertex& v : mesh->vertices)
      radius = std::max(radius, glm::length(v.position));
    out.ownMeshes.push_back(mesh);
    AddInstance({std::nullopt, static_cast<int>(out.ownMeshes.size()) - 1, radius},
                own.LocalToWorldMatrix(), SurfaceFor(renderer.SharedMaterial(), block), renderer,
                character, out);
    return;
  }
  const Resolved& r = Resolve(renderer.Mesh(), renderer.GetGameObject());
  if (r.primitive) {
    AddInstance({r.primitive, 0, BoundingRadius(*r.primitive)}, own.LocalToWorldMatrix(),
                SurfaceFor(renderer.SharedMaterial(), block), renderer, character, out);
    return;
  }
  Report(*r.model);
  // Blend shapes grow every part; the renderer weighs them by name.
  const Vector3 growth = ModelGrowth(*r.model, renderer);
  for (const ModelPart& part : r.model->Parts()) {
    const std::optional<Primitive> primitive = PrimitiveNamed(part.mesh);
    if (!primitive) continue;
    AddInstance({primitive, 0, BoundingRadius(*primitive)}, PartToWorld(part, own, growth),
                SurfaceFor(renderer.SharedMaterial(), block, DrawnTint(part)), renderer, character,
                out);
  }
}

Surface SceneCollector::SurfaceFor(const Material* material, const MaterialPropertyBlock* block,
                                   const Color& tint) {
  if (material == nullptr || block != nullptr) {
    if (material != nullptr) Report(*material);
    return SurfaceOf(material, block, tint);
  }
  // Materials do not change once loaded: what one looks like without a block is worked out once.
  auto found = plainSurfaces_.find(material);
  if (found == plainSurfaces_.end()) {
    Report(*material);
    found = plainSurfaces_.emplace(material, SurfaceOf(material, nullptr)).first;
  }
  Surface s = found->second;
  ApplyTint(s, tint);
  return s;
}

void SceneCollector::Report(const Material& material) {
  // Neighbours mostly share their material: the last one is known without a look-up.
  if (&material == lastReported_) return;
  lastReported_ = &material;
  if (reported_.insert(&material).second)
    Report("Material", material.AssetPath(), CheckMaterial(material));
}

void SceneCollector::Report(const Model& model) {
  if (reported_.insert(&model).second) Report("Model", model.AssetPath(), CheckModel(model));
}

void SceneCollector::Report(const Light& light) {
  if (reported_.insert(&light).second)
    Report("Light", light.GetGameObject().Path(), CheckLight(light));
}

void SceneCollector::Report(std::string_view kind, std::string_view where,
                            const std::vector<ValueProblem>& problems) {
  for (const ValueProblem& p : problems) {
    Log::Warning(std::string(kind) + ":: \"" + std::string(where) + "\", field \"" + p.field +
                 "\": " + p.message + "; it is drawn with its default.");
  }
}

// Distance along the view direction, not in a straight line: a point 3 ahead and 4 to the side has
// depth 3, not 5. It is negative behind the camera.
float SceneCollector::DepthOf(const Vector3& point) const {
  return glm::dot(point - cameraPosition_, cameraForward_);
}

EffectDraw& SceneCollector::BeginEffect(const Vector3& at, BlendMode blend, const Texture* texture,
                                        bool softDot, float glow, DrawList& out) {
  EffectDraw& e = out.effects.emplace_back();
  e.glow = glow;
  e.texture = texture;
  e.softDot = softDot;
  e.blend = blend;
  e.depth = DepthOf(at);
  e.first = static_cast<std::uint32_t>(out.effectVertices.size());
  return e;
}

void SceneCollector::AddStrip(const std::vector<Vector3>& points, const Surface& surface,
                              float startWidth, float endWidth, const Color& startColor,
                              const Color& endColor, DrawList& out) {
  const std::size_t n = points.size();
  if (n < 2) return;
  float total = 0.0f;
  for (std::size_t i = 1; i < n; ++i)
    total += glm::distance(points[i - 1], points[i]);
  if (total <= 1e-6f) return;
  EffectDraw& e =
      BeginEffect(points[n / 2], EffectBlend(surface), surface.texture, false, surface.glow, out);
  const Vector4& st = surface.uvTransform;
  Vector3 previousLeft(0.0f);
  Vector3 previousRight(0.0f);
  Vector4 previousColor(0.0f);
  float previousU = 0.0f;
  float along = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) along += glm::distance(points[i - 1], points[i]);
    const float t = along / total;
    Vector3 tangent = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
    if (glm::length(tangent) < 1e-6f) tangent = cameraRight_;
    Vector3 side = glm::cross(glm::normalize(tangent), cameraPosition_ - points[i]);
    side = glm::length(side) > 1e-6f ? glm::normalize(side) : cameraUp_;
    side *= (startWidth + (endWidth - startWidth) * t) * 0.5f;
    const Vector3 left = points[i] - side;
    const Vector3 right = points[i] + side;
    const Vector4 color = ToVector(Multiply(Lerp(startColor, endColor, t), surface.color));
    const float u = t * st.x + st.z;
    if (i > 0) {
      const EffectVertex quad[6] = {{previousLeft, {previousU, 0}, previousColor},
                                    {previousRight, {previousU, 1}, previousColor},
                                    {right, {u, 1}, color},
                                    {previousLeft, {previousU, 0}, previousColor},
                                    {right, {u, 1}, color},
                                    {left, {u, 0}, color}};
      out.effectVertices.insert(out.effectVertices.end(), quad, quad + 6);
    }
    previousLeft = left;
    previousRight = right;
    previousColor = color;
    previousU = u;
  }
  e.count = static_cast<std::uint32_t>(out.effectVertices.size()) - e.first;
}

void SceneCollector::AddLine(const LineRenderer& line, DrawList& out) {
  points_.clear();
  const Transform& t = line.GetTransform();
  for (const Vector3& p : line.Positions())
    points_.push_back(line.UseWorldSpace() ? p : t.TransformPoint(p));
  if (line.Loop() && points_.size() > 2) points_.push_back(points_.front());
  AddStrip(
      points_,
      SurfaceFor(line.SharedMaterial(), line.HasPropertyBlock() ? &line.PropertyBlock() : nullptr),
      line.StartWidth(), line.EndWidth(), line.StartColor(), line.EndColor(), out);
}

void SceneCollector::AddTrail(const TrailRenderer& trail, DrawList& out) {
  // From the head (the object, where the trail starts) back to its oldest point.
  points_.clear();
  const Vector3 head = trail.GetTransform().Position();
  points_.push_back(head);
  for (int i = trail.PositionCount() - 1; i >= 0; --i) {
    const Vector3 p = trail.GetPosition(i);
    if (glm::distance(p, points_.back()) > 1e-5f) points_.push_back(p);
  }
  AddStrip(points_,
           SurfaceFor(trail.SharedMaterial(),
                      trail.HasPropertyBlock() ? &trail.PropertyBlock() : nullptr),
           trail.StartWidth(), trail.EndWidth(), trail.StartColor(), trail.EndColor(), out);
}

// `right` and `up` are half extents, and `uv` holds the lower-left corner in xy and the
// upper-right in zw. The vertices are unindexed, so two corners are repeated.
void SceneCollector::Quad(const Vector3& centre, const Vector3& right, const Vector3& up,
                          const Vector4& uv, const Color& color, DrawList& out) {
  const Vector4 c = ToVector(color);
  const EffectVertex a{centre - right - up, {uv.x, uv.y}, c};
  const EffectVertex b{centre + right - up, {uv.z, uv.y}, c};
  const EffectVertex d{centre + right + up, {uv.z, uv.w}, c};
  const EffectVertex e{centre - right + up, {uv.x, uv.w}, c};
  const EffectVertex quad[6] = {a, b, d, a, d, e};
  out.effectVertices.insert(out.effectVertices.end(), quad, quad + 6);
}

void SceneCollector::AddParticles(const ParticleSystem& system, DrawList& out) {
  if (system.ParticleCount() == 0) return;
  const Surface surface = SurfaceFor(system.GetMaterial(), nullptr);
  const Color tint = system.GetMaterial() != nullptr ? surface.color : Colors::White;
  const Matrix4 toWorld = system.SimulationToWorld();
  const float scale =
      system.Main().simulationSpace == ParticleSimulationSpace::Local ? MaxScale(toWorld) : 1.0f;
  EffectDraw& e = BeginEffect(
      system.GetTransform().Position(),
      system.GetMaterial() != nullptr ? EffectBlend(surface) : BlendMode::Additive, surface.texture,
      surface.texture == nullptr, system.GetMaterial() != nullptr ? surface.glow : 1.0f, out);
  const auto particles = system.Particles();
  for (int i = 0; i < system.ParticleCount(); ++i) {
    const Vector3 at(toWorld * glm::vec4(particles[static_cast<std::size_t>(i)].position, 1.0f));
    const float half = system.SizeOf(i) * scale * 0.5f;
    Quad(at, cameraRight_ * half, cameraUp_ * half, {0, 0, 1, 1}, Multiply(system.ColorOf(i), tint),
         out);
  }
  e.count = static_cast<std::uint32_t>(out.effectVertices.size()) - e.first;
}

void SceneCollector::AddSprite(const ui::SpriteRenderer& renderer, DrawList& out) {
  const ui::Sprite* sprite = renderer.GetSprite();
  if (sprite == nullptr || sprite->Texture() == nullptr) return;
  const Texture* texture = sprite->Texture();
  ImageSize image{0, 0};
  if (auto found = imageSizes_.find(texture); found != imageSizes_.end()) {
    image = found->second;
  } else if (!sizeless_.contains(texture)) {
    if (auto size = ReadImageSize(assets_->Root() / texture->Image())) {
      image = *size;
      imageSizes_.emplace(texture, image);
    } else {
      sizeless_.insert(texture);
      Log::Warning("SpriteRenderer:: The picture \"" + texture->Image() + "\" of \"" +
                   renderer.GetGameObject().Path() + "\" cannot be read; it is not drawn.");
    }
  }
  if (image.width <= 0 || image.height <= 0) return;
  Vector4 region = sprite->Region();
  if (region.z <= 0.0f || region.w <= 0.0f)
    region = {0.0f, 0.0f, static_cast<float>(image.width), static_cast<float>(image.height)};
  const Vector2 size = Vector2(region.z, region.w) / kSpritePixelsPerUnit;
  const Vector2 pivot = sprite->Pivot();
  const Transform& t = renderer.GetTransform();
  const Vector3 right = t.TransformDirection(Axis::Right) * t.LossyScale().x * (size.x * 0.5f);
  const Vector3 up = t.TransformDirection(Axis::Up) * t.LossyScale().y * (size.y * 0.5f);
  const Vector3 centre =
      t.Position() + right * (1.0f - 2.0f * pivot.x) + up * (1.0f - 2.0f * pivot.y);
  const float w = static_cast<float>(image.width);
  const float h = static_cast<float>(image.height);
  // Regions are measured from the picture's lower-left corner, as texture coordinates are.
  const Vector4 uv{region.x / w, region.y / h, (region.x + region.z) / w,
                   (region.y + region.w) / h};
  // Pictures in the world (coins, pickups) shine a little.
  EffectDraw& e = BeginEffect(centre, BlendMode::Transparent, texture, false, kSpriteGlow, out);
  Quad(centre, right, up, uv, renderer.GetColor(), out);
  e.count = static_cast<std::uint32_t>(out.effectVertices.size()) - e.first;
}

}  // namespace engine::render::gl
