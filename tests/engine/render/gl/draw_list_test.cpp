#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/content_types.h"
#include "engine/render/primitive_meshes.h"
#include "engine/render/gl/scene_collector.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace {

using engine::Vector3;
using namespace engine::render;
using namespace engine::render::gl;

// Boxes are checked as drawn, rounded by a tenth of their size.
Vector3 Drawn(Primitive primitive, const MeshVertex& v) {
  return primitive == Primitive::Box ? RoundedBoxPoint(v, 0.1f) : v.position;
}

TEST(PrimitiveMeshes, EveryTriangleFacesTheWayItsNormalsPointAndTheNormalsFollowTheSurface) {
  for (int i = 0; i < kPrimitiveCount; ++i) {
    const auto primitive = static_cast<Primitive>(i);
    for (int detail = 0; detail < kDetailLevels; ++detail) {
      const Mesh mesh = BuildPrimitive(primitive, detail);
      ASSERT_FALSE(mesh.indices.empty());
      // The finest level bends the normal by less than 10 degrees across a triangle.
      const float agree = detail == kDetailLevels - 1 ? std::cos(glm::radians(10.0f)) : 0.0f;
      for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const MeshVertex* corner[3] = {&mesh.vertices[mesh.indices[t]],
                                       &mesh.vertices[mesh.indices[t + 1]],
                                       &mesh.vertices[mesh.indices[t + 2]]};
        const Vector3 a = Drawn(primitive, *corner[0]);
        const Vector3 face =
            glm::cross(Drawn(primitive, *corner[1]) - a, Drawn(primitive, *corner[2]) - a);
        if (glm::length(face) < 1e-7f) continue;  // the poles' slivers
        for (const MeshVertex* v : corner) {
          EXPECT_NEAR(glm::length(v->normal), 1.0f, 1e-4f);
          EXPECT_GT(glm::dot(glm::normalize(face), v->normal), agree)
              << "primitive " << i << " detail " << detail;
          EXPECT_LE(glm::length(Drawn(primitive, *v)), BoundingRadius(primitive) + 1e-4f);
        }
      }
    }
  }
  EXPECT_EQ(PrimitiveNamed("Capsule"), Primitive::Capsule);
  EXPECT_FALSE(PrimitiveNamed("Humanoid"));
}

// The level of detail chosen for a sphere of a size on screen keeps its outline within three
// quarters of a pixel of a circle, up to a hand wider than a 1080-pixel-wide phone screen.
TEST(PrimitiveMeshes, NoFacetShowsOnTheOutlineAtTheDetailChosenForItsSize) {
  for (const float pixels : {5.0f, 27.0f, 29.0f, 119.0f, 121.0f, 600.0f}) {
    const Mesh mesh = BuildPrimitive(Primitive::Sphere, DetailFor(pixels));
    int around = 0;  // vertices on the equator, the seam counted once
    for (const MeshVertex& v : mesh.vertices)
      around += std::abs(v.position.y) < 1e-6f && v.uv.x < 1.0f ? 1 : 0;
    ASSERT_GT(around, 3);
    const float gap = pixels * (1.0f - std::cos(glm::pi<float>() / static_cast<float>(around)));
    EXPECT_LT(gap, 0.75f) << pixels << " pixels: " << around << " segments";
  }
}

// A camera at the origin looking along +Z, and whatever a test puts in front of it.
class DrawListTest : public ::testing::Test {
 protected:
  DrawListTest() {
    // Needed before the first load below, because the database has to know the material type by
    // then.
    RegisterContentTypes();
    world.MainScene().CreateObject("Camera").AddComponent<Camera>().SetPixelSize(540, 960);
    engine::assets::LoadReport report;
    blue = assets.Load<Material>("config/blue.json", report);
    // An EXPECT, since the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_NE(blue, nullptr) << report.ToString();
  }
  // Returns the renderer so that a test can change it further, for instance disable it.
  MeshRenderer& Mesh(const char* name, const char* mesh, Vector3 at, const Material* m) {
    engine::GameObject& o = world.MainScene().CreateObject(name);
    o.GetTransform().SetPosition(at);
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetMesh(mesh);
    r.SetSharedMaterial(m);
    return r;
  }
  DrawList Collect() {
    DrawList list;
    collector.Collect(world, list);
    return list;
  }

  engine::World world;
  engine::assets::AssetDatabase assets{RENDER_CONTENT_DIR, "data/"};
  // Takes the database by reference, so it has to be declared after it: members are built in the
  // order of their declaration.
  SceneCollector collector{assets};
  const Material* blue = nullptr;
};

TEST_F(DrawListTest, OpaqueMeshesGroupByMeshAndWhatIsOutOfViewIsLeftOut) {
  Mesh("Box A", "Box", {0, 0, 5}, blue);
  Mesh("Sphere", "Sphere", {1, 0, 6}, blue);
  Mesh("Box B", "Box", {-1, 0, 5}, blue);
  Mesh("Behind", "Box", {0, 0, -5}, blue);
  Mesh("Too far", "Box", {0, 0, 5000}, blue);
  Mesh("Hidden", "Box", {0, 0, 5}, blue).SetEnabled(false);
  const DrawList list = Collect();
  ASSERT_TRUE(list.hasCamera);
  ASSERT_EQ(list.opaque.size(), 3u);
  EXPECT_EQ(MeshPrimitive(list.opaque[0].mesh), Primitive::Box);
  EXPECT_EQ(list.opaque[1].mesh, list.opaque[0].mesh) << "boxes side by side";
  EXPECT_EQ(MeshPrimitive(list.opaque[2].mesh), Primitive::Sphere);
}

TEST_F(DrawListTest, ModelsPutTheirPartsOnBonesAndGrowWithBlendShapes) {
  engine::assets::LoadReport report;
  const auto* puppet = assets.Load<engine::assets::Template>("templates/puppet.json", report);
  ASSERT_NE(puppet, nullptr) << report.ToString();
  auto& renderer = *engine::assets::Instantiate(*puppet)->GetComponent<SkinnedMeshRenderer>();
  renderer.SetBlendShapeWeight(renderer.GetBlendShapeIndex("swell"), 50.0f);
  DrawList list = Collect();
  ASSERT_EQ(list.opaque.size() + list.transparent.size(), 3u);
  ASSERT_EQ(list.transparent.size(), 1u) << "the half-transparent tint of the head";
  const MeshDraw& headDraw = list.transparent[0];
  EXPECT_EQ(MeshPrimitive(headDraw.mesh), Primitive::Sphere);
  EXPECT_NEAR(headDraw.instance.model[3].y, 1.0f, 1e-5f) << "on the head bone";
  EXPECT_NEAR(headDraw.instance.model[0].x, 0.3f * 1.5f, 1e-5f) << "swollen by half";
  // Without the named bone a part sits on the renderer's own object.
  bool onRoot = false;
  for (const MeshDraw& d : list.opaque)
    onRoot |=
        MeshPrimitive(d.mesh) == Primitive::Box && std::abs(d.instance.model[3].y - 2.0f) < 1e-5f;
  EXPECT_TRUE(onRoot);
}

TEST_F(DrawListTest, AnUnknownMeshIsReportedOnceAndDrawnAsABox) {
  engine::ScopedLogCapture log;
  Mesh("A", "Teapot", {0, 0, 5}, blue);
  Mesh("B", "Teapot", {0, 0, 6}, blue);
  Collect();
  const DrawList list = Collect();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"Teapot\""), 1);
  ASSERT_EQ(list.opaque.size(), 2u);
  EXPECT_EQ(MeshPrimitive(list.opaque[0].mesh), Primitive::Box);
}

// The sun's shadow map draws the opaque casters that can shade the view, seen or not; characters
// (skinned meshes) and what the camera carries get a rim light and an outline.
TEST_F(DrawListTest, CastersReachOutOfViewAndCharactersAndHandsAreOutlined) {
  engine::assets::LoadReport report;
  const auto* plain = assets.Load<Material>("config/no_outline.json", report);
  ASSERT_NE(plain, nullptr) << report.ToString();
  auto& sun = world.MainScene().CreateObject("Sun");
  sun.GetTransform().SetRotation(engine::Euler({60.0f, 0.0f, 0.0f}));
  sun.AddComponent<Light>();
  Mesh("Prop", "Box", {0, 0, 5}, blue);
  auto& unshaded = Mesh("No shadow", "Box", {1, 0, 5}, blue);
  unshaded.SetShadowCasting(ShadowCastingMode::Off);
  unshaded.SetReceiveShadows(false);
  Mesh("Behind, towards the sun", "Box", {0, 6, -4}, blue);
  Mesh("Far aside", "Box", {500, 0, 5}, blue);
  engine::GameObject& camera = *world.MainScene().RootObjects()[0];
  auto& hand = world.MainScene().CreateObject("Hand", &camera.GetTransform());
  hand.GetTransform().SetLocalPosition(Vector3(0.2f, -0.2f, 0.5f));
  auto& glove = hand.AddComponent<MeshRenderer>();
  glove.SetMesh("Sphere");
  glove.SetSharedMaterial(blue);
  engine::assets::Instantiate(
      *assets.Load<engine::assets::Template>("templates/puppet.json", report));
  Mesh("Quiet hand", "Capsule", {0, 0, 0}, plain)
      .GetTransform()
      .SetParent(&camera.GetTransform(), false);
  const DrawList list = Collect();
  ASSERT_TRUE(list.view.shadow.enabled);
  auto count = [](const std::vector<MeshDraw>& draws, Primitive p) {
    return std::count_if(draws.begin(), draws.end(),
                         [p](const MeshDraw& d) { return MeshPrimitive(d.mesh) == p; });
  };
  EXPECT_EQ(count(list.opaque, Primitive::Box), 3) << "the prop, the one without shadow, the "
                                                      "puppet's box";
  EXPECT_EQ(count(list.casters, Primitive::Box), 3) << "the prop, the one behind, the puppet's";
  for (const MeshDraw& d : list.casters)
    EXPECT_EQ(d.mesh % kDetailLevels, 0) << "the coarsest shape";
  int receiving = 0;
  for (const MeshDraw& d : list.opaque)
    receiving += d.instance.look.y > 0.0f ? 1 : 0;
  EXPECT_EQ(receiving, static_cast<int>(list.opaque.size()) - 1) << "all but the one without";
  // Outlined: the hand and the puppet's opaque parts; not the prop, nor the quiet hand.
  EXPECT_EQ(count(list.outlined, Primitive::Sphere), 1);
  EXPECT_EQ(count(list.outlined, Primitive::Capsule), 1) << "the puppet's body";
  EXPECT_EQ(count(list.outlined, Primitive::Box), 1) << "the puppet's box";
  for (const MeshDraw& d : list.outlined)
    EXPECT_GT(d.instance.look.z, 0.0f) << "with a rim light";
}

// A level's sky carries its location's sun, shadows and fog when the scene has no light.
TEST_F(DrawListTest, TheSkyBringsTheSunShadowsAndFogOfItsPlace) {
  engine::assets::LoadReport report;
  const auto* dusk = assets.Load<Material>("config/dusk_sky.json", report);
  ASSERT_NE(dusk, nullptr) << report.ToString();
  RenderSettings::SetSkybox(dusk);
  const DrawList list = Collect();
  RenderSettings::Reset();
  EXPECT_NEAR(list.view.lightDirection.y, -1.0f, 1e-5f) << "pitched 90 degrees: straight down";
  EXPECT_NEAR(list.view.lightColor.g, 0xaa / 255.0f, 1e-5f);
  EXPECT_FLOAT_EQ(list.view.lightIntensity, 0.8f);
  EXPECT_FLOAT_EQ(list.view.shadow.strength, 0.5f);
  EXPECT_FLOAT_EQ(list.view.fogDensity, 0.02f);
  EXPECT_NEAR(list.view.fogColor.r, 0x80 / 255.0f, 1e-5f);
}

// A material, model or light whose numbers cannot be drawn draws with the defaults of those
// numbers, and says so once.
TEST_F(DrawListTest, ValuesThatCannotBeDrawnAreDrawnAsTheirDefaultsAndReportedOnce) {
  engine::ScopedLogCapture log;
  engine::assets::LoadReport report;
  const auto* paint = assets.Load<Material>("config/bad_paint.json", report);
  ASSERT_NE(paint, nullptr) << report.ToString();
  Mesh("Painted", "Box", {0, 0, 5}, paint);
  Mesh("Bent", "Bent", {1, 0, 6}, blue);
  Mesh("Bent too", "Bent", {-1, 0, 6}, blue);
  auto& sun = world.MainScene().CreateObject("Sun").AddComponent<Light>();
  sun.SetShadowDistance(0.0f);
  sun.SetIntensity(-2.0f);
  Collect();
  const DrawList list = Collect();
  ASSERT_EQ(list.opaque.size(), 3u);
  for (const MeshDraw& d : list.opaque) {
    if (MeshPrimitive(d.mesh) == Primitive::Box) {
      EXPECT_EQ(d.instance.color, engine::Vector4(1.0f)) << "white, the material's default";
      EXPECT_FLOAT_EQ(d.instance.params.x, 0.2f) << "the usual gloss";
    } else {
      EXPECT_NEAR(d.instance.model[1].y, 1.0f, 1e-5f) << "the part at its default size";
    }
  }
  EXPECT_FLOAT_EQ(list.view.lightIntensity, 1.0f);
  EXPECT_TRUE(list.view.shadow.enabled);
  EXPECT_FLOAT_EQ(list.view.shadow.distance, Light::kDefaultShadowDistance);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "config/bad_paint.json"), 2) << "colour, gloss";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "parts[0].scale"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"shadowDistance\""), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"intensity\""), 1);
}

TEST_F(DrawListTest, LinesAndParticlesBecomeOneRunOfEffectsWhenTheyLookAlike) {
  engine::GameObject& beam = world.MainScene().CreateObject("Beam");
  auto& line = beam.AddComponent<LineRenderer>();
  // Three points make two segments of two triangles, 12 vertices in all. The 15 particles take 6
  // each, which is 90, so the shared array must hold 102.
  line.SetPositions(std::vector<Vector3>{{0, 0, 4}, {0, 1, 6}, {0, 2, 8}});
  line.SetStartWidth(0.2f);
  line.SetEndWidth(0.0f);
  engine::GameObject& sparks = world.MainScene().CreateObject("Sparks");
  sparks.GetTransform().SetPosition(Vector3(0, 0, 5));
  auto& particles = sparks.AddComponent<ParticleSystem>();
  particles.Emit(10);
  engine::GameObject& more = world.MainScene().CreateObject("More sparks");
  more.GetTransform().SetPosition(Vector3(0, 0, 6));
  more.AddComponent<ParticleSystem>().Emit(5);
  const DrawList list = Collect();
  // The line has no material: it draws in the error look; the particles with the soft dot.
  ASSERT_EQ(list.effects.size(), 2u);
  std::uint32_t lineVertices = 0;
  std::uint32_t particleVertices = 0;
  // Sums by look, so the test holds whichever of the two runs comes first.
  for (const EffectDraw& e : list.effects)
    (e.softDot ? particleVertices : lineVertices) += e.count;
  EXPECT_EQ(lineVertices, 2u * 6u) << "two segments, two triangles each";
  EXPECT_EQ(particleVertices, 15u * 6u) << "both systems in one run";
  EXPECT_EQ(list.effectVertices.size(), lineVertices + particleVertices);
  // The line narrows to nothing at its end.
  const auto& v = list.effectVertices;
  const EffectDraw& lineDraw = list.effects[0].softDot ? list.effects[1] : list.effects[0];
  // A run's first is an offset into the shared array. At zero width both corners of the line's end
  // fall on the same point, so its last two vertices must coincide.
  const auto& last = v[lineDraw.first + lineDraw.count - 1];
  const auto& beforeLast = v[lineDraw.first + lineDraw.count - 2];
  EXPECT_NEAR(glm::distance(last.position, beforeLast.position), 0.0f, 1e-5f);
}

}  // namespace
