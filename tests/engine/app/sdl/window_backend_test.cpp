#include "engine/app/sdl/window_backend.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/meshcut/blade.h"
#include "engine/meshcut/cuttable.h"
#include "engine/render/camera.h"
#include "engine/render/content_types.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::app::sdl::WindowBackend;
using engine::render::gl::Image;

struct Rgb {
  int r, g, b;
};

// Pixels are four bytes each, row after row from the top: in a picture 200 wide, (20, 20) starts
// at byte (20 * 200 + 20) * 4 = 16080. The fourth byte is dropped. Nothing checks the range, so x
// and y must lie inside the picture.
Rgb PixelAt(const Image& image, int x, int yFromTop) {
  const std::uint8_t* p =
      &image.pixels[static_cast<std::size_t>((yFromTop * image.size.width + x) * 4)];
  return {p[0], p[1], p[2]};
}

// A 200 x 200 window; the test is skipped where no OpenGL context can be made (CI runs it under
// Xvfb with Mesa's software renderer, so it runs there).
class WindowBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::render::RegisterContentTypes();
    engine::app::sdl::WindowSettings settings;
    settings.width = 200;
    settings.height = 200;
    settings.vsync = false;
    settings.acceptInvisible = true;  // the pictures are read back, never shown
    auto opened = WindowBackend::Open(settings);
    if (!opened) GTEST_SKIP() << "no OpenGL context can be made here: " << opened.Error();
    backend = std::move(opened).Value();
    const Vector2 pixels = backend->Window().PixelSize();
    if (pixels != Vector2(200, 200)) GTEST_SKIP() << "the window is not 200 x 200 pixels here";
    world.MainScene().CreateObject("Camera").AddComponent<engine::render::Camera>();
    engine::assets::LoadReport report;
    red = assets.Load<engine::render::Material>("config/red.json", report);
    blue = assets.Load<engine::render::Material>("config/blue.json", report);
    ASSERT_TRUE(red != nullptr && blue != nullptr) << report.ToString();
  }
  engine::render::MeshRenderer& Mesh(const char* mesh, Vector3 at,
                                     const engine::render::Material* material) {
    engine::GameObject& o = world.MainScene().CreateObject(mesh);
    o.GetTransform().SetPosition(at);
    auto& r = o.AddComponent<engine::render::MeshRenderer>();
    r.SetMesh(mesh);
    r.SetSharedMaterial(material);
    return r;
  }
  engine::GameObject& Canvas() {
    engine::GameObject& c = world.MainScene().CreateObject("Canvas");
    c.AddComponent<engine::ui::RectTransform>();
    c.AddComponent<engine::ui::Canvas>();
    return c;
  }
  engine::GameObject& Box(engine::GameObject& parent, Vector2 corner, Vector2 size,
                          engine::Color color) {
    engine::GameObject& o = world.MainScene().CreateObject("Box", &parent.GetTransform());
    auto& rect = o.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(corner);
    rect.SetSizeDelta(size);
    o.AddComponent<engine::ui::Image>().SetColor(color);
    return o;
  }
  Image Picture() {
    backend->SyncScreen(world);
    world.Step(1.0f / 60.0f);
    figures = backend->Draw(world);
    return backend->ReadPixels();
  }

  engine::World world;
  engine::assets::AssetDatabase assets{WINDOW_TEST_DATA, "data/"};
  std::unique_ptr<WindowBackend> backend;
  const engine::render::Material* red = nullptr;
  const engine::render::Material* blue = nullptr;
  engine::app::FrameFigures figures;
};

TEST_F(WindowBackendTest, ThePictureShowsTheWorldAsTheCameraSeesItAndTheInterfaceOnTop) {
  Mesh("Box", {-1.5f, 0, 6}, red);
  Mesh("Sphere", {1.5f, 0, 6}, blue);
  Box(Canvas(), {0, 150}, {50, 50}, {0, 1, 0, 1});  // the upper-left corner
  const Image image = Picture();
  ASSERT_EQ(image.size.width, 200);
  // Columns 58 and 142 lie 42 pixels to either side of the middle, as the two meshes lie 1.5 to
  // either side of the camera's axis.
  const Rgb left = PixelAt(image, 58, 100);
  const Rgb right = PixelAt(image, 142, 100);
  const Rgb corner = PixelAt(image, 20, 20);
  EXPECT_GT(left.r, 200);
  EXPECT_LT(left.b, 60);
  EXPECT_GT(right.b, 200);
  EXPECT_LT(right.r, 60);
  EXPECT_GT(corner.g, 200);
  EXPECT_LT(corner.r, 60);
  const Rgb sky = PixelAt(image, 100, 20);
  EXPECT_GT(sky.b, sky.r) << "the sky above, bluer than it is red";
}

TEST_F(WindowBackendTest, ManyCopiesOfAMeshAreOneDrawCall) {
  for (int i = 0; i < 300; ++i)
    Mesh(i % 3 == 0 ? "Sphere" : "Box",
         {static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) - 7.0f, 30.0f}, red);
  backend->SetRenderFeatures({.shadows = false, .bloom = false, .outlines = false});
  Picture();
  EXPECT_EQ(backend->LastDrawList().opaque.size(), 300u);
  EXPECT_EQ(figures.drawCalls, 4) << "the sky, the boxes, the spheres, the picture on the screen";
  // The shadow map draws the boxes and the spheres again; bloom halves and doubles the glow.
  backend->SetRenderFeatures({});
  Picture();
  EXPECT_LE(figures.drawCalls, 4 + 2 + 2 * engine::render::gl::FrameTargets::kBloomLevels - 1);
}

TEST_F(WindowBackendTest, ACutMeshIsDrawnAsItsTwoPieces) {
  engine::render::MeshRenderer& capsule = Mesh("Capsule", {0, 0, 6}, red);
  capsule.GetGameObject().AddComponent<engine::meshcut::Cuttable>();
  auto& blade = world.MainScene().CreateObject("Blade").AddComponent<engine::meshcut::Blade>();
  blade.GetTransform().SetPosition({0, 0, 5.6f});
  ASSERT_EQ(blade.BeginNewCut(), 1);
  // Parted by a hand's breadth: the sky shows between the halves, each half is drawn whole.
  for (engine::GameObject* root : world.MainScene().RootObjects()) {
    if (root->Name() != "Capsule piece") continue;
    engine::Transform& t = root->GetTransform();
    t.SetPosition(t.Position() + Vector3(t.Position().x > 0.0f ? 0.4f : -0.4f, 0, 0));
  }
  backend->SetRenderFeatures({.shadows = false, .bloom = false, .outlines = false});
  const Image image = Picture();
  EXPECT_EQ(backend->LastDrawList().ownMeshes.size(), 2u);
  // A metre is some 30 pixels there: the halves reach from 0.4 to 0.9 m each side of the middle,
  // where whole capsules in their place would reach from 0.15 to 1.15 m.
  for (const int x : {69, 93, 100, 107, 131}) {
    const Rgb sky = PixelAt(image, x, 100);
    EXPECT_GT(sky.b, sky.r) << "the sky beside the pieces at " << x;
  }
  for (const int x : {82, 118}) {
    const Rgb piece = PixelAt(image, x, 100);
    EXPECT_GT(piece.r, 150) << x;
    EXPECT_LT(piece.b, 80) << x;
  }
}

TEST_F(WindowBackendTest, AMaskClipsWhatIsBelowItAndTextsPutLettersInTheirRectangle) {
  engine::GameObject& canvas = Canvas();
  engine::GameObject& mask = Box(canvas, {0, 0}, {100, 100}, {0, 0, 0, 1});
  mask.AddComponent<engine::ui::RectMask>();
  Box(mask, {50, 50}, {150, 150}, {1, 0, 0, 1});  // reaches past the mask
  engine::GameObject& label = world.MainScene().CreateObject("Label", &canvas.GetTransform());
  auto& rect = label.AddComponent<engine::ui::RectTransform>();
  rect.SetAnchoredPosition({0, 50});  // centred, in the upper half
  rect.SetSizeDelta({200, 60});
  auto& text = label.AddComponent<engine::ui::Text>();
  text.SetText("WWWW");
  text.SetFontSize(40);
  const Image image = Picture();
  // Row 125 from the top is about 75 from the bottom. The red box covers 50 to 200 both ways and
  // the mask 0 to 100, so (75, 75) stays red while x = 150 is cut off.
  EXPECT_GT(PixelAt(image, 75, 125).r, 200) << "inside the mask";
  EXPECT_LT(PixelAt(image, 150, 125).r, 200) << "beside the mask: cut off";
  int bright = 0;
  // The label's centre is 50 above the middle, 150 from the bottom, and it is 60 high: 120 to 180
  // from the bottom, which are rows 20 to 79 here.
  for (int y = 20; y < 80; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Rgb p = PixelAt(image, x, y);
      bright += p.r > 230 && p.g > 230 && p.b > 230 ? 1 : 0;
    }
  }
  EXPECT_GT(bright, 200) << "white letters";
}

}  // namespace
