#include "engine/assets/json_reader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/content_limits.h"
#include "engine/assets/json_location.h"

namespace engine::assets {

namespace {

// Builds the document as the library's own reader does, and checks the limits and duplicate
// keys on the way, which the library alone cannot: it keeps the last of two equal keys without
// a word, and its tree has no limit on depth or size.
class CheckedBuilder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  explicit CheckedBuilder(std::vector<JsonProblem>& problems) : problems_(problems) {}

  Json& Root() { return root_; }

  bool null() { return Put(Json(nullptr)); }
  bool boolean(bool value) { return Put(Json(value)); }
  bool number_integer(number_integer_t value) { return Put(Json(value)); }
  bool number_unsigned(number_unsigned_t value) { return Put(Json(value)); }
  bool number_float(number_float_t value, const string_t&) { return Put(Json(value)); }
  bool string(string_t& value) {
    if (value.size() > ContentLimits::MaxStringLength) {
      Problem("a string of " + std::to_string(value.size()) +
              " characters, more than the limit of " +
              std::to_string(ContentLimits::MaxStringLength));
    }
    return Put(Json(std::move(value)));
  }
  bool binary(binary_t& value) { return Put(Json(std::move(value))); }

  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(string_t& name) {
    Frame& frame = stack_.back();
    frame.key = name;
    if (frame.value->contains(name)) {
      Problem("the key \"" + name + "\" appears twice in this object; only one can count");
    }
    frame.slot = &(*frame.value)[name];
    return true;
  }

  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& e) {
    const std::string what = e.what();
    if (e.id == 406) {
      // The lexer read a number no double holds; the position is past it.
      const std::size_t start = position >= token.size() ? position - token.size() : 0;
      problems_.push_back({"a number out of range: " + token, start, {}});
      return false;
    }
    const auto at = what.find("syntax error");
    problems_.push_back({"not valid JSON: " + (at == std::string::npos ? what : what.substr(at)),
                         position > 0 ? position - 1 : 0,
                         {}});
    return false;
  }

 private:
  struct Frame {
    Json* value;
    std::string key;       // objects: the member being read
    Json* slot = nullptr;  // objects: where its value goes
  };

  bool Put(Json value) { return Place(std::move(value)) != nullptr; }

  // Stores a value where the reader stands; null when a limit stops the reading.
  Json* Place(Json value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Frame& frame = stack_.back();
    if (frame.value->is_object()) {
      Json* slot = frame.slot;
      *slot = std::move(value);
      if (frame.value->size() > ContentLimits::MaxListLength) return TooMany("members");
      return slot;
    }
    if (frame.value->size() >= ContentLimits::MaxListLength) return TooMany("elements");
    frame.value->push_back(std::move(value));
    return &frame.value->back();
  }

  bool Open(Json empty) {
    if (static_cast<int>(stack_.size()) >= ContentLimits::MaxNestingDepth) {
      Problem("lists and objects nest more than " + std::to_string(ContentLimits::MaxNestingDepth) +
              " deep here");
      return false;
    }
    Json* value = Place(std::move(empty));
    if (value == nullptr) return false;
    stack_.push_back({value, {}, nullptr});
    return true;
  }

  bool Close() {
    stack_.pop_back();
    return true;
  }

  Json* TooMany(std::string_view what) {
    Problem("more than " + std::to_string(ContentLimits::MaxListLength) + " " + std::string(what) +
            ", the limit");
    return nullptr;
  }

  // A problem at the place being read: its pointer names it.
  void Problem(std::string message) {
    std::string pointer;
    for (std::size_t i = 0; i < stack_.size(); ++i) {
      const Frame& frame = stack_[i];
      if (frame.value->is_object()) {
        pointer = AppendPointer(pointer, frame.key);
      } else {
        // Inside the last element of an outer list; at the next one of the innermost.
        const std::size_t size = frame.value->size();
        pointer = AppendPointer(pointer, i + 1 < stack_.size() && size > 0 ? size - 1 : size);
      }
    }
    problems_.push_back({std::move(message), std::nullopt, std::move(pointer)});
  }

  std::vector<JsonProblem>& problems_;
  std::vector<Frame> stack_;
  Json root_;
};

}  // namespace

Json ParseContentJson(std::string_view text, std::vector<JsonProblem>& problems) {
  CheckedBuilder builder(problems);
  const std::size_t before = problems.size();
  Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true, false);
  if (problems.size() != before) return Json();
  return std::move(builder.Root());
}

}  // namespace engine::assets
