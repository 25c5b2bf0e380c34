#include "engine/assets/asset_database.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/assets/builder.h"
#include "engine/assets/content_limits.h"
#include "engine/assets/field_codec.h"
#include "engine/assets/json_reader.h"
#include "engine/assets/template.h"
#include "engine/assets/type_registry.h"
#include "engine/core/object_batch.h"
#include "engine/core/world.h"

#ifndef SPELLPATH_ASSETS_DIR
// Used when the build sets no folder; being relative, it depends on the working directory.
#define SPELLPATH_ASSETS_DIR "assets"
#endif

namespace engine::assets {

namespace {

Diagnostic FileProblem(std::string file, std::string message) {
  Diagnostic d;
  d.file = std::move(file);
  d.message = std::move(message);
  return d;
}

}  // namespace

// Returns what is wrong, or an empty string for a usable path.
std::string CheckAssetPath(std::string_view path) {
  if (path.empty()) return "an asset path cannot be empty";
  if (path.front() == '/') return "an asset path is relative to the content folder";
  if (path.find('\\') != std::string_view::npos) return "asset paths use '/' between folders";
  std::string_view rest = path;
  // Takes one folder at a time: "a/../b" passes "a" and stops at "..", and "a//b" stops at the
  // empty part. The `min` keeps the last part, which has no slash after it, from removing too
  // much.
  while (!rest.empty()) {
    const std::string_view part = rest.substr(0, rest.find('/'));
    if (part.empty() || part == "." || part == "..") {
      return "an asset path names each folder once and stays inside the content folder";
    }
    rest.remove_prefix(std::min(rest.size(), part.size() + 1));
  }
  return {};
}

AssetDatabase::AssetDatabase(std::filesystem::path root, std::string display)
    : root_(std::move(root)), display_(std::move(display)) {}

AssetDatabase::~AssetDatabase() = default;

AssetDatabase& AssetDatabase::Default() {
  // Built on the first call, so a later change to the environment variable has no effect.
  static AssetDatabase database([] {
    const char* fromEnvironment = std::getenv("SPELLPATH_ASSETS");
    return std::filesystem::path(fromEnvironment != nullptr && *fromEnvironment != '\0'
                                     ? fromEnvironment
                                     : SPELLPATH_ASSETS_DIR);
  }());
  return database;
}

std::shared_ptr<const SourceFile> AssetDatabase::ReadSource(std::string_view path,
                                                            LoadReport& report) const {
  const std::string display = Display(path);
  if (std::string problem = CheckAssetPath(path); !problem.empty()) {
    report.Add(FileProblem(display, problem));
    return nullptr;
  }
  const std::filesystem::path fullPath = root_ / std::filesystem::path(path);
  std::error_code error;
  const auto status = std::filesystem::status(fullPath, error);
  if (!std::filesystem::exists(status)) {
    report.Add(FileProblem(display, "no such file in " + root_.string()));
    return nullptr;
  }
  if (!std::filesystem::is_regular_file(status)) {
    report.Add(FileProblem(display, "not a regular file"));
    return nullptr;
  }
  const std::uintmax_t size = std::filesystem::file_size(fullPath, error);
  if (!error && size > ContentLimits::MaxFileBytes) {
    report.Add(FileProblem(display, "a file of " + std::to_string(size) +
                                        " bytes, more than the limit of " +
                                        std::to_string(ContentLimits::MaxFileBytes)));
    return nullptr;
  }
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) {
    report.Add(FileProblem(display, "could not be opened"));
    return nullptr;
  }
  auto file = std::make_shared<SourceFile>();
  file->path = std::string(path);
  file->display = display;
  file->text.resize(static_cast<std::size_t>(size));
  in.read(file->text.data(), static_cast<std::streamsize>(file->text.size()));
  if (in.gcount() != static_cast<std::streamsize>(file->text.size()) || in.peek() != EOF) {
    report.Add(FileProblem(display, "changed while it was read"));
    return nullptr;
  }
  std::vector<JsonProblem> problems;
  file->document = ParseContentJson(file->text, problems);
  for (JsonProblem& problem : problems) {
    Diagnostic d = FileProblem(display, std::move(problem.message));
    d.pointer = std::move(problem.pointer);
    d.location = problem.offset ? LocationOfOffset(file->text, *problem.offset)
                                : LocateJsonPointer(file->text, d.pointer);
    report.Add(std::move(d));
  }
  if (!problems.empty()) return nullptr;
  return file;
}

const Asset* AssetDatabase::Load(std::string_view path, LoadReport& report) {
  if (auto it = entries_.find(path); it != entries_.end()) {
    if (it->second.failed) {
      report.Add(FileProblem(Display(path), "this asset failed to load (reported above)"));
    }
    return it->second.asset.get();
  }
  const std::string key(path);
  // In the table before it is read, so that assets may refer to each other.
  entries_[key];
  std::unique_ptr<Asset> asset;
  try {
    asset = Read(key, report);
  } catch (const Json::exception& e) {
    // A reader of a kind of asset that converts a value without checking it first.
    report.Add(FileProblem(Display(path), "cannot be read: " + std::string(e.what())));
  }
  Entry& entry = entries_[key];
  if (asset == nullptr) {
    entry.asset.reset();
    entry.failed = true;
    return nullptr;
  }
  if (entry.asset == nullptr) entry.asset = std::move(asset);
  return entry.asset.get();
}

std::unique_ptr<Asset> AssetDatabase::Read(const std::string& path, LoadReport& report) {
  std::shared_ptr<const SourceFile> file = ReadSource(path, report);
  if (file == nullptr) return nullptr;
  ReadContext context(report, file->display, file->text, this);
  // Compared with later counts to tell whether this read, including assets it loaded on the way,
  // added a problem. Those already in the report do not count against it.
  const std::size_t before = report.Diagnostics().size();
  const Json& doc = file->document;
  if (doc.is_object() && doc.contains("root")) {
    auto made = std::make_unique<Template>();
    made->path_ = path;
    made->database_ = this;
    // Stays usable after the pointer is moved into the table and out again, as the object keeps
    // its address.
    Template& loading = *made;
    // Visible to the templates it places, which may not place it again.
    entries_[path].asset = std::move(made);
    ParseBlueprint(file, *this, loading.blueprint_, report);
    if (report.Diagnostics().size() == before && loading.blueprint_.objects.empty()) {
      context.Error("a template needs a root object");
    }
    // Skipped when parsing found problems, since building would start from a broken blueprint.
    if (report.Diagnostics().size() == before) {
      // A trial copy, never woken, checks every field value once.
      std::optional<World> scratchWorld;
      // A scene needs a world; a temporary one is made only when none is current, as in a load
      // outside a running game.
      if (World::Current() == nullptr) scratchWorld.emplace();
      Scene scratch(*World::Current(), "template check");
      ObjectBatch batch(scratch);
      BuildBlueprint(loading.blueprint_, batch, nullptr, *this, report);
      batch.Discard();
    }
    // Taken out before the check, so a failed template is freed on return and leaves its entry
    // empty.
    std::unique_ptr<Asset> result = std::move(entries_[path].asset);
    if (report.Diagnostics().size() != before) return nullptr;
    // Set last, once parsing and the trial build have both gone without a problem.
    loading.ready_ = true;
    return result;
  }
  if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string()) {
    context.Error(
        "an asset file is {\"type\": ..., \"fields\": {...}} or a template {\"root\": ...}");
    return nullptr;
  }
  const auto& typeName = doc["type"].get_ref<const std::string&>();
  const AssetType* type = TypeRegistry::Global().FindAsset(typeName);
  if (type == nullptr) {
    ReadContext::Place place(context, "type", "");
    context.Error("unknown asset type \"" + typeName + "\"",
                  DidYouMean(typeName, TypeRegistry::Global().AssetNames()));
    return nullptr;
  }
  // Reading goes on after an unknown member, so one load can report several mistakes; the count at
  // the end still fails the asset.
  for (const auto& [key, value] : doc.items()) {
    if (key == "type" || key == "fields") continue;
    ReadContext::Place place(context, key, "");
    context.Error("unknown asset member \"" + key + "\"", DidYouMean(key, {"type", "fields"}));
  }
  void* described = nullptr;
  std::unique_ptr<Asset> asset = type->create(described);
  asset->path_ = path;
  // In the table before its fields are read: if A names B and B names A, B gets a pointer to the A
  // still being filled.
  entries_[path].asset = std::move(asset);
  if (doc.contains("fields")) {
    ReadContext::Place place(context, "fields", "");
    type->fields->ReadFields(described, doc["fields"], context, false);
  }
  std::unique_ptr<Asset> result = std::move(entries_[path].asset);
  if (report.Diagnostics().size() != before) return nullptr;
  return result;
}

// Paths come back relative to the root, not to `folder`, in the form `Load` takes. A missing
// folder gives an empty list, and an empty extension matches every regular file.
std::vector<std::string> AssetDatabase::ListFiles(std::string_view folder,
                                                  std::string_view extension) const {
  std::vector<std::string> files;
  const std::filesystem::path start = root_ / std::filesystem::path(folder);
  std::error_code error;
  if (!std::filesystem::is_directory(start, error)) return files;
  for (const auto& item : std::filesystem::recursive_directory_iterator(start, error)) {
    if (!item.is_regular_file()) continue;
    const std::string relative = item.path().lexically_relative(root_).generic_string();
    // The length is tested first because a name shorter than the extension would make the
    // subtraction wrap around.
    if (relative.size() >= extension.size() &&
        relative.compare(relative.size() - extension.size(), extension.size(), extension) == 0) {
      files.push_back(relative);
    }
  }
  // Directories are walked in no set order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

// Resolves a field that names another asset. Each failure is also reported through the field's own
// context, so the file holding the reference fails along with the asset it names.
const Asset* LoadAssetForField(ReadContext& context, const std::string& path,
                               const std::function<bool(const Asset&)>& isWanted,
                               const std::string& wantedName) {
  AssetDatabase* assets = context.Assets();
  if (assets == nullptr) {
    context.Error("assets cannot be loaded here");
    return nullptr;
  }
  if (std::string problem = CheckAssetPath(path); !problem.empty()) {
    context.Error(problem + ": \"" + path + "\"");
    return nullptr;
  }
  const Asset* asset = assets->Load(path, context.Report());
  if (asset == nullptr) {
    context.Error("the asset \"" + path + "\" could not be loaded");
    return nullptr;
  }
  // `Load` accepts any kind of asset, so the type is checked here; `typeid` on the object gives
  // its actual class for the message.
  if (!isWanted(*asset)) {
    context.Error("\"" + path + "\" is a " + TypeName(typeid(*asset)) + ", not a " + wantedName);
    return nullptr;
  }
  return asset;
}

}  // namespace engine::assets
