#include "engine/assets/diagnostic.h"

#include <utility>

#include <algorithm>

namespace engine::assets {

Diagnostic Diagnostic::AtObject(std::string file, std::string_view objectPath,
                                std::string component, std::string field, std::string message,
                                std::string hint) {
  Diagnostic d;
  d.file = std::move(file);
  d.objectPath.reserve(objectPath.size() + 1);
  d.objectPath.push_back('/');
  d.objectPath.append(objectPath);
  d.component = std::move(component);
  d.field = std::move(field);
  d.message = std::move(message);
  d.hint = std::move(hint);
  return d;
}

std::string Diagnostic::ToString() const {
  std::string text =
      file + ":" + std::to_string(location.line) + ":" + std::to_string(location.column) + ": ";
  // The component is appended like a last path element: "/Level/Door" with component "Hinge" reads
  // "/Level/Door/Hinge: ".
  if (!objectPath.empty() || !component.empty()) {
    text += objectPath;
    if (!component.empty()) text += "/" + component;
    text += ": ";
  }
  if (!field.empty()) text += "field \"" + field + "\": ";
  text += message;
  if (!pointer.empty()) text += " (at " + pointer + ")";
  if (!hint.empty()) text += "; " + hint;
  return text;
}

void LoadReport::Append(const LoadReport& other) {
  diagnostics_.insert(diagnostics_.end(), other.diagnostics_.begin(), other.diagnostics_.end());
}

std::string LoadReport::ToString() const {
  std::string text;
  for (const Diagnostic& d : diagnostics_) {
    if (!text.empty()) text += '\n';
    text += d.ToString();
  }
  return text;
}

namespace {
// Levenshtein distance with a single row: before step i, row[j] is the distance from the first i -
// 1 characters of `a` to the first j of `b`.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j)
    row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // The old row[j] is saved before it is overwritten, as the next column needs it as its
      // diagonal.
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}
}  // namespace

std::string ClosestName(std::string_view wanted, const std::vector<std::string>& candidates) {
  std::string best;
  std::size_t bestDistance = 0;
  for (const std::string& candidate : candidates) {
    const std::size_t d = EditDistance(wanted, candidate);
    // The first candidate is taken whatever its distance; on a tie the earlier one stays.
    if (best.empty() || d < bestDistance) {
      best = candidate;
      bestDistance = d;
    }
  }
  // A third of the name may differ and still count as a typo.
  const std::size_t allowed = std::max<std::size_t>(2, wanted.size() / 3);
  // "_enemy" allows 2 edits, so "_enemies", 3 away, is not suggested; a name of 12 characters
  // allows 4.
  return !best.empty() && bestDistance <= allowed ? best : std::string();
}

std::string DidYouMean(std::string_view wanted, const std::vector<std::string>& candidates) {
  const std::string closest = ClosestName(wanted, candidates);
  return closest.empty() ? std::string() : "did you mean \"" + closest + "\"?";
}

}  // namespace engine::assets
