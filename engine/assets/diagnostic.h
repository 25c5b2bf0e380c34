#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json_location.h"

namespace engine::assets {

// One problem found while loading content, with everything needed to find and fix it.
struct Diagnostic {
  std::string file;        // as shown: "assets/scenes/level_03.json"
  TextLocation location;   // of the value at `pointer` (or of the syntax error)
  std::string pointer;     // JSON pointer of the place, "" for the whole file
  std::string objectPath;  // "/Path/ControlPoint (2)", if the place is inside an object
  std::string component;   // "ControlPoint", if inside a component
  std::string field;       // "_enemies[1]", if inside a field
  std::string message;     // what was expected and what was found
  std::string hint;        // "did you mean `_enemies`?", if one helps

  // A rule's problem with a field of an object built from `file`; `objectPath` is the object's
  // path in its scene, without the leading "/".
  static Diagnostic AtObject(std::string file, std::string_view objectPath, std::string component,
                             std::string field, std::string message, std::string hint = {});

  // "file:line:column: /Object/Component: field "f": message (at /pointer); hint"
  std::string ToString() const;
};

// Every problem of one load (a file reports all its problems in one pass).
class LoadReport {
 public:
  void Add(Diagnostic diagnostic) { diagnostics_.push_back(std::move(diagnostic)); }
  void Append(const LoadReport& other);
  bool HasErrors() const noexcept { return !diagnostics_.empty(); }
  const std::vector<Diagnostic>& Diagnostics() const noexcept { return diagnostics_; }
  // One line per problem.
  std::string ToString() const;

 private:
  std::vector<Diagnostic> diagnostics_;
};

// The candidate closest to `wanted` by edit distance, if it is close enough to be a likely typo.
std::string ClosestName(std::string_view wanted, const std::vector<std::string>& candidates);
// `did you mean "x"?` for the closest candidate, or nothing.
std::string DidYouMean(std::string_view wanted, const std::vector<std::string>& candidates);

}  // namespace engine::assets
