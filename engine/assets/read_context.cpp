/*
 * Tracks the current position in a content file and turns a problem there into a Diagnostic.
 * Nested Place objects extend the pointer and field name on the way into a value and cut them back
 * on the way out, so Error can take its position from this shared state without callers passing
 * it.
 */
#include "engine/assets/read_context.h"

#include <nlohmann/json.hpp>

#include "engine/assets/json_location.h"

namespace engine::assets {

ReadContext::Place::Place(ReadContext& context, std::string_view token,
                          std::string_view fieldSuffix)
    : context_(context), pointerSize_(context.pointer_.size()), fieldSize_(context.field_.size()) {
  context_.pointer_ = AppendPointer(context_.pointer_, token);
  context_.field_ += fieldSuffix;
}

ReadContext::Place::Place(ReadContext& context, std::size_t index)
    : context_(context), pointerSize_(context.pointer_.size()), fieldSize_(context.field_.size()) {
  context_.pointer_ += '/';
  context_.pointer_ += std::to_string(index);
  // An index extends a field name already begun, as in _enemies[1]; with none, it shows only in
  // the pointer.
  if (!context_.field_.empty()) {
    context_.field_ += '[';
    context_.field_ += std::to_string(index);
    context_.field_ += ']';
  }
}

ReadContext::Place::~Place() {
  // Truncating restores the old text only if Places end in reverse order and neither string was
  // replaced through SetPointer or SetField meanwhile.
  context_.pointer_.resize(pointerSize_);
  context_.field_.resize(fieldSize_);
}

void ReadContext::Error(std::string message, std::string hint) {
  // The std::optional codec compares this count before and after a nested read to learn whether it
  // failed.
  ++errors_;
  Diagnostic d;
  d.file = file_;
  d.location = LocateJsonPointer(text_, pointer_);
  d.pointer = pointer_;
  d.objectPath = objectPath_;
  d.component = component_;
  d.field = field_;
  d.message = std::move(message);
  d.hint = std::move(hint);
  report_->Add(std::move(d));
}

void ReadContext::Mismatch(std::string_view expected, const Json& found) {
  Error("expected " + std::string(expected) + ", found " + DescribeJson(found));
}

std::string DescribeJson(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case Json::value_t::string:
      return "the string " + value.dump();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "the number " + value.dump();
    case Json::value_t::array:
      return "an array of " + std::to_string(value.size()) +
             (value.size() == 1 ? " value" : " values");
    case Json::value_t::object:
      return "an object";
    default:
      return "a value of another kind";
  }
}

}  // namespace engine::assets
