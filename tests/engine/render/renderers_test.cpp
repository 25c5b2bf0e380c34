/*
 * Exercises the renderer components on real game objects: materials arriving through a loaded
 * template, per-renderer property overrides, index checks, and the ageing of trail points. Each
 * test builds its own world, attaches components to objects in it and reads the result back
 * through the components. The template test also needs the content types registered and the JSON
 * files under RENDER_CONTENT_DIR, while the others make what they need in code. Time passes only
 * in the trail test, through explicit world steps.
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/content_types.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"

namespace {

using engine::Vector3;
using namespace engine::render;

TEST(Renderers, ATemplateBuildsRenderersWithTheirSharedMaterial) {
  // Done before the load, so that the database knows the render content types the template's
  // material and texture belong to.
  RegisterContentTypes();
  engine::assets::AssetDatabase assets(RENDER_CONTENT_DIR, "data/");
  engine::assets::LoadReport report;
  const auto* statue = assets.Load<engine::assets::Template>("templates/statue.json", report);
  // Fatal, because the template is dereferenced below; the report's text tells why a load failed.
  ASSERT_NE(statue, nullptr) << report.ToString();
  engine::World world;
  engine::GameObject* object = engine::assets::Instantiate(*statue);
  ASSERT_NE(object, nullptr);
  auto& renderer = *object->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(renderer.SharedMaterial(), nullptr);
  EXPECT_EQ(renderer.SharedMaterial()->Shader(), "Ice");
  EXPECT_EQ(renderer.SharedMaterial()->GetTexture("_MainTex")->Image(), "textures/frost.png");
  EXPECT_EQ(renderer.SharedMaterial()->GetVector("_MainTex_ST"), engine::Vector4(2, 1, 0.5f, 0));
  EXPECT_TRUE(renderer.SharedMaterial()->HasProperty("_MainTex_ST"));
  EXPECT_EQ(renderer.ShadowCasting(), ShadowCastingMode::Off);
  EXPECT_EQ(renderer.GetBlendShapeIndex("swell"), 1);
  EXPECT_FALSE(object->GetComponent<ParticleSystem>()->IsPlaying());
}

TEST(Renderers, APropertyBlockOverridesTheMaterialForOneRendererOnly) {
  engine::World world;
  Material shared;
  auto& a = world.MainScene().CreateObject("A").AddComponent<MeshRenderer>();
  auto& b = world.MainScene().CreateObject("B").AddComponent<MeshRenderer>();
  a.SetSharedMaterial(&shared);
  b.SetSharedMaterial(&shared);
  MaterialPropertyBlock block;
  block.SetFloat("_DissolveAmount", 0.3f);
  // Setting a name twice keeps the later value, so 0.7 is expected below and not 0.3.
  block.SetFloat("_DissolveAmount", 0.7f);
  block.SetVector("_MainTex_ST", engine::Vector4(3, 1, -0.25f, 0));
  a.SetPropertyBlock(block);
  EXPECT_FLOAT_EQ(a.EffectiveFloat("_DissolveAmount"), 0.7f);
  EXPECT_EQ(a.PropertyBlock().GetVector("_MainTex_ST"), engine::Vector4(3, 1, -0.25f, 0));
  EXPECT_FALSE(b.PropertyBlock().GetVector("_MainTex_ST").has_value());
  // Neither b's block nor the shared material sets this property, so the second argument comes
  // back as the fallback.
  EXPECT_FLOAT_EQ(b.EffectiveFloat("_DissolveAmount", 1.0f), 1.0f);
  EXPECT_FALSE(b.HasPropertyBlock());
  // Assigning an empty block is how an override is taken off again: the renderer then reports that
  // it has none.
  a.SetPropertyBlock(MaterialPropertyBlock());
  EXPECT_FALSE(a.HasPropertyBlock());
}

TEST(Renderers, BlendShapesAndLinePointsOutsideTheMeshAreRefusedWithAWarning) {
  engine::World world;
  engine::ScopedLogCapture log;
  engine::GameObject& o = world.MainScene().CreateObject("Model");
  auto& skinned = o.AddComponent<SkinnedMeshRenderer>();
  // The renderer was given no mesh, so even index 0 is out of range. The warning must quote the
  // object's name, which is what the count below searches for.
  skinned.SetBlendShapeWeight(0, 50.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"Model\""), 1);
  auto& line = o.AddComponent<LineRenderer>();
  line.SetPositionCount(2);
  line.SetPosition(1, Vector3(0, 1, 0));
  // With a count of 2 the valid indices are 0 and 1. Index 2 is refused with one warning; it
  // neither grows the line nor disturbs point 1.
  line.SetPosition(2, Vector3(0, 2, 0));
  EXPECT_EQ(line.GetPosition(1), Vector3(0, 1, 0));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "LineRenderer::"), 1);
}

TEST(Renderers, ATrailKeepsThePointsOfItsLastSeconds) {
  engine::World world;
  engine::GameObject& o = world.MainScene().CreateObject("Knife");
  auto& trail = o.AddComponent<TrailRenderer>();
  trail.SetTime(0.25f);
  // One point is laid per 0.1 s step, at z = 0 to 9. After the last step the points at z = 7, 8
  // and 9 are 0.2, 0.1 and 0 s old and fit into 0.25 s; z = 6 is 0.3 s old and gone. Index 2 is
  // therefore the newest point.
  for (int i = 0; i < 10; ++i) {
    o.GetTransform().SetPosition(Vector3(0, 0, static_cast<float>(i)));
    world.Step(0.1f);
  }
  ASSERT_EQ(trail.PositionCount(), 3);
  EXPECT_EQ(trail.GetPosition(2), Vector3(0, 0, 9));
  // The point at z = 7 reaches 0.3 s in this step and drops out, leaving two.
  world.Step(0.1f);  // standing still adds nothing
  EXPECT_EQ(trail.PositionCount(), 2);
  trail.Clear();
  EXPECT_EQ(trail.PositionCount(), 0);
}

}  // namespace
