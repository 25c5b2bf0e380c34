#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/color.h"
#include "engine/serialization/error.h"
#include "engine/serialization/nrbf_graph.h"
#include "engine/serialization/nrbf_writer.h"

namespace Profile {

// How a colour goes into the profile's stream, which has no record of its own for one: a class
// record of four single-precision members "r", "g", "b" and "a", in that order. No stored record
// holds a colour today; the surrogate is there for the first one that does.
class ColorSS {
 public:
  static constexpr std::string_view kClassName = "engine.Color";
  static constexpr std::array<std::string_view, 4> kMemberNames = {"r", "g", "b", "a"};

  // Writes `colour` as class record `id` of library `libraryId`. The first colour of a stream
  // writes the member layout; later ones pass the first one's id as `metadataId`.
  void Write(engine::serialization::NrbfWriter& writer, std::int32_t id, std::int32_t libraryId,
             std::optional<std::int32_t> metadataId, const engine::Color& colour) const;

  // The colour a class record of a stream holds; an error names the record's class or the
  // member that does not fit, with its offset.
  engine::serialization::Result<engine::Color> Read(
      const engine::serialization::Graph& graph, const engine::serialization::Object& record) const;
};

// The surrogates a serializer writes and reads in place of the types they stand for, in every
// streaming context (the profile's file is the only one).
class Selector {
 public:
  void AddSurrogate(ColorSS surrogate) { color_ = surrogate; }
  const ColorSS* ColorSurrogate() const { return color_ ? &*color_ : nullptr; }

 private:
  std::optional<ColorSS> color_;
};

}  // namespace Profile
