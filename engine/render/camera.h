#pragma once

#include <span>

#include "engine/assets/describe.h"
#include "engine/assets/layer_mask_field.h"
#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"

namespace engine::render {

// What a camera draws behind the scene: the world's sky, or its background colour.
enum class CameraClearFlags { Skybox, SolidColor };

// Where a camera looks from, as the picture is drawn and projected.
struct CameraPose {
  Vector3 position{0.0f};
  Quaternion rotation = IdentityRotation;
  float fieldOfView = 60.0f;
};

}  // namespace engine::render

template <>
struct engine::assets::EnumNames<engine::render::CameraClearFlags> {
  using T = engine::render::CameraClearFlags;
  static constexpr EnumEntry<T> kEntries[] = {{"Skybox", T::Skybox}, {"SolidColor", T::SolidColor}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};

namespace engine::render {

// A perspective view from its object, looking along its +Z with +Y up. It knows the size of the
// picture it fills in pixels (the window's backend sets it; headless runs keep the default), and
// maps between the world, the viewport ((0, 0) bottom left to (1, 1) top right, z the distance
// in front of the camera) and the screen (the same in pixels).
//
// Several cameras can draw one frame. Each draws only the objects whose layer is in its culling
// mask, into its viewport rectangle. The draw order says when: the main camera (the first with
// a draw order of 0 or below, see `Main`) draws the 3D view under the interface; cameras with a
// draw order above 0 are overlays, drawn after the interface, on top of it, lowest order first,
// each clearing only its own rectangle (a preview stand's camera draws the stand into the
// rectangle its screen leaves for it, see ui::CameraViewport). Other cameras at 0 or below draw
// nothing. Headless runs keep all of it as data.
//
// Overlays draw straight onto the screen after the interface rather than into a texture that an
// interface image shows: the preview keeps the whole picture's look (light, outlines, glow) at
// its rectangle's own resolution, the interface renderer needs no second kind of texture, and
// nothing waits a frame for a picture. The price: an overlay covers whatever of the interface
// lies over its rectangle, so a screen keeps that rectangle free of its own widgets.
//
// The viewport rectangle is normalised: (x, y, width, height) as fractions of the picture the
// backend gives the camera ((0, 0) its bottom left), by default the whole of it. The window
// gives the main camera the 3D view (letterboxed in a landscape window) and every other camera
// the area the interface is drawn over, so that an overlay's rectangle matches the interface's
// rectangle in canvas units divided by the canvas size. Aspect, viewport points and screen
// points below are those of the rectangle.
//
// While a virtual camera is live (see VirtualCamera) the main camera sees from the virtual
// camera's pose instead of its own, blending between the two; every projection below follows
// the pose it sees from (`ViewPose`), so touches aim where the picture shows.
class Camera final : public Component {
 public:
  // Content fields: "fieldOfView" (vertical, degrees), "nearClipPlane", "farClipPlane",
  // "pixelWidth", "pixelHeight", "clearFlags", "backgroundColor", "cullingMask" (a list of
  // layers; all of them when left out), "rect" ([x, y, width, height], normalised), "drawOrder".
  static void Describe(assets::TypeDescription<Camera>& d);

  // The first enabled camera on an active object, in creation order, that is no overlay (its draw
  // order is 0 or below); null if none. The world keeps its enabled cameras in a list, so that
  // asking every frame (every enemy's look does) costs a walk over the cameras, not the scene.
  static Camera* Main();
  // Drawn after the interface, on top of it.
  bool IsOverlay() const noexcept { return drawOrder_ > 0; }

  float FieldOfView() const noexcept { return fieldOfView_; }
  // Kept within (0, 180) degrees.
  void SetFieldOfView(float degrees);
  float NearClipPlane() const noexcept { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float FarClipPlane() const noexcept { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }
  int PixelWidth() const noexcept { return width_; }
  int PixelHeight() const noexcept { return height_; }
  // Sizes below one pixel are raised to one.
  void SetPixelSize(int width, int height);
  // How far the picture's left edge lies from the screen's, in pixels (a letterboxed view):
  // screen points are measured from the screen's edge.
  int PixelLeft() const noexcept { return left_; }
  void SetPixelLeft(int left) { left_ = left; }
  // Of the viewport rectangle.
  float Aspect() const noexcept;
  LayerMask CullingMask() const noexcept { return cullingMask_; }
  void SetCullingMask(LayerMask mask) { cullingMask_ = mask; }
  bool Draws(int layer) const noexcept { return cullingMask_.Contains(layer); }
  // x, y, width, height, as fractions of the camera's picture.
  Vector4 Rect() const noexcept { return rect_; }
  // Clamped into the unit square, at least a thousandth wide and high.
  void SetRect(const Vector4& rect);
  // The viewport rectangle in screen pixels: left, bottom, width, height (at least one each).
  Vector4 PixelRect() const noexcept;
  int DrawOrder() const noexcept { return drawOrder_; }
  void SetDrawOrder(int order) { drawOrder_ = order; }
  CameraClearFlags ClearFlags() const noexcept { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  const Color& BackgroundColor() const noexcept { return background_; }
  void SetBackgroundColor(const Color& color) { background_ = color; }

  // Its own object's pose and field of view.
  CameraPose OwnPose() const;
  // The pose it sees from now: its own, or what the virtual cameras make of it.
  CameraPose ViewPose() const;
  // A nudge of the picture alone (a shake, an ease), in the camera's own frame: the view as drawn
  // moves by it, while every projection below, and so every touch and what the game sees, stays
  // on the view pose.
  void SetPictureNudge(const Vector3& offset, const Quaternion& turn);
  // World to the camera's own frame (+Z ahead), with the picture's nudge, and the perspective
  // projection to clip space (OpenGL's, depth -1 at the near plane to 1 at the far one), as
  // drawn.
  Matrix4 ViewMatrix() const;
  Matrix4 ProjectionMatrix() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // From the near plane through the point, unit length.
  Ray ViewportPointToRay(const Vector2& viewport) const;
  Ray ScreenPointToRay(const Vector2& screen) const;

 protected:
  void Awake() override { SetRect(rect_); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  int width_ = 1080;
  int height_ = 1920;
  int left_ = 0;
  Vector3 nudgeOffset_{0.0f};
  Quaternion nudgeTurn_ = IdentityRotation;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color background_{0.19f, 0.3f, 0.47f, 1.0f};
  LayerMask cullingMask_ = LayerMask::All();
  Vector4 rect_{0.0f, 0.0f, 1.0f, 1.0f};
  int drawOrder_ = 0;
};

}  // namespace engine::render
