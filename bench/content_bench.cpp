// Taking a pooled copy against making and destroying one, on the same ten-component template;
// and loading a scene from its JSON text against parsing that text alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/alloc_counter.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/builder.h"
#include "engine/assets/describe.h"
#include "engine/assets/template.h"
#include "engine/assets/type_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/object_batch.h"
#include "engine/core/world.h"
#include "game/core/pooling/content_types.h"
#include "game/core/pooling/generic_pooler.h"
#include "game/core/pooling/pool_element_base.h"
#include "game/core/pooling/pooling_ext.h"

namespace {

// A small component with a number, a string and a vector. GeneratedScene writes these same field
// names, so a rename must be made in both places.
class BenchPart : public engine::Component {
 public:
  int _power = 0;
  std::string _label;
  engine::Vector3 _offset{0.0f};
  static void Describe(engine::assets::TypeDescription<BenchPart>& d) {
    d.Field("_power", &BenchPart::_power)
        .Field("_label", &BenchPart::_label)
        .Field("_offset", &BenchPart::_offset);
  }
};

// Adds nothing to PoolElement; it gives the template a concrete registered type that Pool can be
// asked for.
class BenchPooled : public Pooling::PoolElement {};

// Runs for every Content, and the benchmark library may call a benchmark function several times,
// so registration has to tolerate being repeated.
void RegisterBenchTypes() {
  Pooling::RegisterContentTypes();
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<BenchPart>("BenchPart");
  registry.AddComponent<BenchPooled>("BenchPooled");
}

// The setup shared by the benchmarks that need a world. Members are destroyed in reverse order, so
// the world and its objects go before the asset database from which their template was loaded.
struct Content {
  Content() {
    RegisterBenchTypes();
    world.MainScene().CreateObject("Poolers").AddComponent<Pooling::GenericPooler>();
    engine::assets::LoadReport report;
    machine = assets.Load<engine::assets::Template>("templates/ten_parts.json", report);
    // Stops with the load problems as text, so no benchmark goes on to dereference a null
    // template.
    if (machine == nullptr) throw std::runtime_error(report.ToString());
  }
  engine::assets::AssetDatabase assets{BENCH_CONTENT_DIR, "bench/"};
  engine::World world;
  const engine::assets::Template* machine = nullptr;
};

void BM_PoolTakeReturn(benchmark::State& state) {
  Content content;
  // Warm: the pool has its copy and every buffer its size.
  for (int i = 0; i < 3; ++i)
    Pooling::PoolingExt::Pool<BenchPooled>(*content.machine)->Decommission();
  // Made after the warm-up, so building the first copy isn't charged to the loop. What it reports
  // is the steady cost of a take and a return.
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    BenchPooled* copy = Pooling::PoolingExt::Pool<BenchPooled>(*content.machine);
    copy->Decommission();
  }
  allocations.Report(state);
}
BENCHMARK(BM_PoolTakeReturn);

// The counterpart of BM_PoolTakeReturn: the same template is built anew in every iteration.
void BM_InstantiateDestroy(benchmark::State& state) {
  Content content;
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    engine::GameObject* copy = engine::assets::Instantiate(*content.machine);
    engine::Destroy(*copy);
    // The step is part of the measured time, so the result includes one frame of the world.
    // Without it the destroyed copies would pile up from one iteration to the next.
    content.world.Step(1.0f / 60.0f);  // destruction happens at the end of the frame
  }
  allocations.Report(state);
}
BENCHMARK(BM_InstantiateDestroy);

// A scene of `count` objects in rows, each with a part whose fields are set.
std::string GeneratedScene(std::int64_t count) {
  nlohmann::json objects = nlohmann::json::array();
  for (std::int64_t i = 0; i < count; ++i) {
    // Ids start at 1. Rows hold 40 objects, so i = 85 lands at {5, 0, 2}. The JSON library reads a
    // braced list made up of name and value pairs as an object and other lists as arrays, so the
    // extra braces around the part keep "components" an array with one entry.
    objects.push_back(
        {{"id", i + 1},
         {"name", "Object " + std::to_string(i)},
         {"position", {i % 40, 0, i / 40}},
         {"components",
          {{{"type", "BenchPart"},
            {"fields", {{"_power", i}, {"_label", "part"}, {"_offset", {0, 1, 0}}}}}}}});
  }
  // An indent of 1 puts every value on its own line, so the whitespace counts in the bytes that
  // both benchmarks below process.
  return nlohmann::json{{"objects", objects}}.dump(1);
}

void BM_ParseOnly(benchmark::State& state) {
  const std::string text = GeneratedScene(state.range(0));
  for (auto _ : state) {
    nlohmann::json document = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(document);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseOnly)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_LoadScene(benchmark::State& state) {
  Content content;
  const std::string text = GeneratedScene(state.range(0));
  for (auto _ : state) {
    auto file = std::make_shared<engine::assets::SourceFile>();
    file->path = "scenes/generated.json";
    file->display = "generated";
    file->text = text;
    file->document = nlohmann::json::parse(file->text);
    engine::assets::Blueprint blueprint;
    engine::assets::LoadReport report;
    engine::assets::ParseBlueprint(file, content.assets, blueprint, report);
    engine::Scene& scene = content.world.CreateScene("generated");
    engine::ObjectBatch batch(scene);
    engine::assets::BuildBlueprint(blueprint, batch, nullptr, content.assets, report);
    batch.Release();
    if (report.HasErrors()) state.SkipWithError(report.ToString().c_str());
    state.PauseTiming();
    content.world.DestroyScene(scene);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_LoadScene)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
