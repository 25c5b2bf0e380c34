#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"

namespace engine::render {

enum class ShadowCastingMode { Off, On };

}  // namespace engine::render

template <>
struct engine::assets::EnumNames<engine::render::ShadowCastingMode> {
  using T = engine::render::ShadowCastingMode;
  static constexpr EnumEntry<T> kEntries[] = {{"Off", T::Off}, {"On", T::On}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};

namespace engine::render {

// Something drawn on its object: a mesh with a shared material and, optionally, a property block
// of its own values. Here it is only state; the window's backend draws every renderer that is
// enabled on an active object, and game logic and tests read and change the same state without a
// window. Disabling the component hides it.
class Renderer : public Component {
 public:
  // Content fields: "mesh" (a primitive such as "Capsule" or a mesh path), "material",
  // "shadowCastingMode", "receiveShadows".
  static void Describe(assets::TypeDescription<Renderer>& d);

  const std::string& Mesh() const noexcept { return mesh_; }
  void SetMesh(std::string mesh) { mesh_ = std::move(mesh); }
  // Geometry made while playing (a piece of a cut mesh), in the object's own space: drawn in
  // place of the named mesh while set, with this renderer's material. Shared, never changed once
  // handed over, so the drawing may keep it as long as it needs.
  const std::shared_ptr<const render::Mesh>& OwnMesh() const noexcept { return ownMesh_; }
  void SetOwnMesh(std::shared_ptr<const render::Mesh> mesh) { ownMesh_ = std::move(mesh); }
  // Shared with every renderer that uses the material; null draws the backend's error look.
  const Material* SharedMaterial() const noexcept { return material_; }
  void SetSharedMaterial(const Material* material) { material_ = material; }

  // Keeps a copy of the block's values; an empty block removes the overrides.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  // Copies this renderer's block into `out` (empty if it has none).
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  const MaterialPropertyBlock& PropertyBlock() const noexcept { return block_; }
  // This renderer's block itself, changed in place: no copy in and out for a value set every
  // frame.
  MaterialPropertyBlock& EditPropertyBlock() noexcept { return block_; }
  bool HasPropertyBlock() const noexcept { return !block_.IsEmpty(); }
  // A float as drawn: the block's value, else the material's, else `fallback`.
  float EffectiveFloat(const std::string& name, float fallback = 0.0f) const;

  ShadowCastingMode ShadowCasting() const noexcept { return shadowCasting_; }
  void SetShadowCasting(ShadowCastingMode mode) { shadowCasting_ = mode; }
  bool ReceiveShadows() const noexcept { return receiveShadows_; }
  void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }

  // Enabled on an active object.
  bool IsVisible() const noexcept { return IsActiveAndEnabled(); }
  // A character's body, deformed by its skeleton (a SkinnedMeshRenderer).
  virtual bool IsSkinned() const noexcept { return false; }

 private:
  std::string mesh_;
  std::shared_ptr<const render::Mesh> ownMesh_;
  const Material* material_ = nullptr;
  MaterialPropertyBlock block_;
  ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
  bool receiveShadows_ = true;
};

class MeshRenderer final : public Renderer {
 public:
  static void Describe(assets::TypeDescription<MeshRenderer>& d) { d.Inherit<Renderer>(); }
};

// A mesh deformed by a skeleton and by blend shapes (named target shapes weighted 0 to 100).
class SkinnedMeshRenderer final : public Renderer {
 public:
  // Content fields: those of every renderer, and "blendShapes" (the shape names, in index order).
  static void Describe(assets::TypeDescription<SkinnedMeshRenderer>& d);

  int BlendShapeCount() const noexcept { return static_cast<int>(shapes_.size()); }
  // The index of the shape of that name, or -1.
  int GetBlendShapeIndex(const std::string& name) const;
  // An index outside the mesh's shapes is ignored (reads 0) with a warning.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);
  bool IsSkinned() const noexcept override { return true; }

 protected:
  void Awake() override;

 private:
  bool ValidIndex(int index, const char* what) const;

  std::vector<std::string> shapes_;
  std::vector<float> weights_;
};

}  // namespace engine::render
