/*
 * Reads a layer mask as a field of a described type, the way content objects are read, and checks
 * the value and the error text for good and bad input. The helper wraps each value in a small
 * object, reads it into a fresh struct and returns the mask with any errors, so no case sees the
 * result of another.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/describe.h"
#include "engine/physics/layer_mask_field.h"

namespace {

struct Masked {
  // No accepted input below gives layer 4 alone, so finding it afterwards shows that the field was
  // left untouched.
  engine::physics::LayerMask layers = engine::physics::LayerMask::Of(4);
  static void Describe(engine::assets::TypeDescription<Masked>& d) {
    d.Field("layers", &Masked::layers);
  }
};

// The mask read from {"layers": <value>}, and the report's text ("" when it is clean).
std::pair<engine::physics::LayerMask, std::string> Read(const char* value) {
  engine::assets::LoadReport report;
  // The value is pasted in as raw JSON, so a caller who wants a string must write its quotes too.
  const nlohmann::json fields = nlohmann::json::parse(std::string("{\"layers\": ") + value + "}");
  const std::string text = fields.dump();
  engine::assets::ReadContext context(report, "masked.json", text, nullptr);
  Masked masked;
  engine::assets::DescriptionOf<Masked>().ReadFields(&masked, fields, context, false);
  return {masked.layers, report.HasErrors() ? report.ToString() : std::string()};
}

TEST(LayerMaskField, ReadsAListOfLayersOrTheBitsAndRejectsLayersOutOfRange) {
  using engine::physics::LayerMask;
  EXPECT_EQ(Read("[0, 9]").first, LayerMask::Of(0).With(9));
  EXPECT_EQ(Read("[]").first, LayerMask::None());
  // 2^32 - 1 has all 32 bits set, one for each layer.
  EXPECT_EQ(Read("4294967295").first, LayerMask::All());
  // 513 is 512 + 1, that is bits 9 and 0.
  EXPECT_EQ(Read("513").first, LayerMask::Of(0).With(9));

  const auto [kept, message] = Read("[9, 32, -1]");
  EXPECT_EQ(kept, LayerMask::Of(9)) << "the bad layers are left out";
  EXPECT_NE(message.find("layer 32 is not one of 0 to 31"), std::string::npos) << message;
  EXPECT_NE(message.find("layer -1"), std::string::npos) << message;

  // 4294967296 is 2^32, one more than 32 bits can hold, and 1.5 is not a whole number.
  for (const char* wrong : {"\"Default\"", "4294967296", "1.5"}) {
    const auto [mask, error] = Read(wrong);
    EXPECT_FALSE(error.empty()) << wrong;
    EXPECT_EQ(mask, LayerMask::Of(4)) << wrong << ": a value that is not a mask changes nothing";
  }
  EXPECT_FALSE(Read("[\"9\"]").second.empty());
}

}  // namespace
