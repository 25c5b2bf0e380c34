#pragma once

#include "engine/assets/describe.h"
#include "engine/assets/template.h"

namespace Pooling {

enum class PoolType { None = 0, GenericPooler = 1, AutoPooler = 2 };

// One line of a pre-warm list: how many copies of a template to keep ready, and in which pooler.
struct PoolData {
  const engine::assets::Template* Template = nullptr;
  int NumberOfObjects = 0;
  Pooling::PoolType PoolType = PoolType::None;

  static void Describe(engine::assets::TypeDescription<PoolData>& d);
  // Content limit: each copy is built when the scene starts, so the count is bounded.
  static constexpr int MaxNumberOfObjects = 10'000;
};

}  // namespace Pooling

template <>
struct engine::assets::EnumNames<Pooling::PoolType> {
  static constexpr EnumEntry<Pooling::PoolType> kEntries[] = {
      {"None", Pooling::PoolType::None},
      {"GenericPooler", Pooling::PoolType::GenericPooler},
      {"AutoPooler", Pooling::PoolType::AutoPooler}};
  static std::span<const EnumEntry<Pooling::PoolType>> Entries() { return kEntries; }
};
